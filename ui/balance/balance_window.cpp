// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/balance/balance_window.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/balance.h"
#include "model/units.h"
#include "app/balance_texts.h"
#include "analysis/flight_evaluation.h"
#include "app/history.h"
#include "app/throw_it.h"
#include "model/format.h"
#include "ui/balance/balance_texts.h"
#include "ui/balance/lattice_figures.h"
#include "ui/dialog_look.h"
#include "ui/language/language.h"

namespace vanu {

namespace {

namespace bt = balance_texts;

constexpr double Incidence_Limit = 5;  // degrees: the analysis refuses steeper stabilizers

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmBalance::frmBalance(State& state, std::function<void()> changed, QWidget* parent, Lattice_Solver lattice)
    : QWidget(parent, Qt::Window), state_(state), changed_(std::move(changed)) {
    setObjectName("frmBalance");
    setWindowTitle(Tr(bt::Title));
    auto* column = new QVBoxLayout(this);
    Keep_Wrapped_Texts_Whole(this);

    auto* margin_row = new QHBoxLayout;
    auto* margin_label = new QLabel(Tr(bt::Margin_Label), this);
    margin_ = new QDoubleSpinBox(this);
    margin_->setObjectName("txtMargin");
    margin_->setRange(-Margin_Limit, Margin_Limit);
    margin_->setDecimals(3);
    margin_->setSingleStep(0.01);
    margin_->setValue(Default_Margin);
    margin_label->setBuddy(margin_);
    margin_row->addWidget(margin_label);
    margin_row->addWidget(margin_);
    margin_row->addWidget(new QLabel(Tr(bt::Margin_Band), this));
    margin_row->addStretch(1);
    column->addLayout(margin_row);

    // One row per figure after the margin itself, which the box above shows; the lattice's
    // neutral point and margin come right after the formula's.
    auto* grid = new QGridLayout;
    const std::vector<Balance_Row> rows = Balance_Rows(state_, Balance_Advice{});
    int grid_row = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        auto* label = new QLabel(Caption_Of(Tr(rows[i].Label)), this);
        auto* value = new QLabel(this);
        value->setObjectName(QString("lblValue%1").arg(i - 1));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(label, grid_row, 0);
        grid->addWidget(value, grid_row, 1);
        ++grid_row;
        labels_.push_back(label);
        values_.push_back(value);
        if (rows[i].Label == texts::Balance_Margin_Now) {
            lattice_ = new Lattice_Figures(this, grid, grid_row, std::move(lattice));
            grid_row += Lattice_Figures::Rows;
        }
    }
    column->addLayout(grid);

    note_ = new QLabel(this);
    note_->setObjectName("lblNote");
    note_->setWordWrap(true);
    column->addWidget(note_);

    disagree_ = new QLabel(this);
    disagree_->setObjectName("lblDisagree");
    disagree_->setWordWrap(true);
    disagree_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    disagree_->hide();
    column->addWidget(disagree_);

    auto* glide_row = new QHBoxLayout;
    auto* incidence_label = new QLabel(Tr(bt::Incidence_Label), this);
    incidence_ = new QDoubleSpinBox(this);
    incidence_->setObjectName("txtIncidence");
    incidence_->setRange(-Incidence_Limit, Incidence_Limit);
    incidence_->setDecimals(2);
    incidence_->setSingleStep(0.05);
    incidence_->setSuffix(Tr(bt::Incidence_Unit));
    incidence_label->setBuddy(incidence_);
    glide_ = new QLabel(this);
    glide_->setObjectName("lblGlideSpeed");
    glide_row->addWidget(incidence_label);
    glide_row->addWidget(incidence_);
    glide_row->addWidget(new QLabel(":", this));
    glide_row->addWidget(glide_);
    glide_row->addStretch(1);
    column->addLayout(glide_row);

    auto* buttons = new QHBoxLayout;
    apply_mass_ = new QPushButton(Tr(bt::Apply_Nose_Mass), this);
    apply_mass_->setObjectName("cmdApplyNoseMass");
    apply_wing_ = new QPushButton(Tr(bt::Apply_Wing_Location), this);
    apply_wing_->setObjectName("cmdApplyWingLocation");
    auto* close_button = new QPushButton(Tr(bt::Close), this);
    close_button->setObjectName("cmdClose");
    buttons->addWidget(apply_mass_);
    buttons->addWidget(apply_wing_);
    buttons->addStretch(1);
    buttons->addWidget(close_button);
    column->addLayout(buttons);

    if (lattice_) connect(lattice_, &Lattice_Figures::Shown, this, [this] { Show_Disagreement(); });
    connect(margin_, &QDoubleSpinBox::valueChanged, this, [this] { Refresh(); });
    connect(incidence_, &QDoubleSpinBox::valueChanged, this, [this] {
        incidence_chosen_ = true;
        Show_Glide_Speed();
    });
    connect(apply_mass_, &QPushButton::clicked, this, [this] {
        if (Cmd_Apply_Nose_Mass(state_, Margin()) && changed_) changed_();
    });
    connect(apply_wing_, &QPushButton::clicked, this, [this] {
        if (Cmd_Apply_Wing_Location(state_, Margin()) && changed_) changed_();
    });
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    Refresh();
}

double frmBalance::Margin() const { return margin_->value(); }

void frmBalance::Follow() {
    if (shown_any_ && shown_margin_ == Margin() && shown_units_ == state_.Display_Units &&
        Same_Design(shown_, state_.Design) &&
        shown_.Glider_File == state_.Design.Glider_File)
        return;
    Refresh();
}

void frmBalance::Refresh() {
    shown_ = state_.Design;
    shown_margin_ = Margin();
    shown_units_ = state_.Display_Units;
    shown_any_ = true;
    const Balance_Advice advice = Advise_Balance(state_.Design, state_.Section_Stall_Angle, Margin());
    const std::vector<Balance_Row> rows = Balance_Rows(state_, advice);
    for (std::size_t i = 1; i < rows.size() && i - 1 < values_.size(); ++i)
        values_[i - 1]->setText(Text(rows[i].Value));
    const std::string note = Balance_Note(state_, advice);
    note_->setText(Text(note));
    note_->setVisible(!note.empty());
    apply_mass_->setEnabled(advice.Nose_Mass.has_value());
    apply_wing_->setEnabled(advice.Wing_Location.has_value());
    // until the builder chooses one, the incidence is the design's own trim
    if (!incidence_chosen_ && advice.Stab_Angle) {
        const QSignalBlocker quiet(incidence_);
        incidence_->setValue(*advice.Stab_Angle);
    }
    Show_Glide_Speed();
    // the simulation's verdict comes at once, the lattice's when it has been solved
    const GliderDesign& d = state_.Design;
    const Flight_Evaluation e = Evaluate_Flight(d, d.Configuration, state_.Section_Stall_Angle);
    flies_ = e.Flyable && e.Reached >= Flight_Stage::Neutral_Point;
    formula_margin_ = e.SM;
    divergent_ = flies_ ? Divergent_Root(d, d.Configuration, state_.Section_Stall_Angle) : std::nullopt;
    if (lattice_) lattice_->Follow(state_);
    Show_Disagreement();
}

void frmBalance::Show_Disagreement() {
    const std::optional<double> lattice = lattice_ && lattice_->Current() ? lattice_->Static_Margin() : std::nullopt;
    const std::string line = Disagreement_Line(flies_, formula_margin_, divergent_, lattice);
    disagree_->setText(Text(line));
    disagree_->setVisible(!line.empty());
}

void frmBalance::Show_Glide_Speed() {
    const std::optional<double> speed = vanu::Glide_Speed(state_.Design, state_.Section_Stall_Angle, incidence_->value());
    glide_->setText(speed ? Text(Figure_Text(*speed, Quantity::Speed, state_.Display_Units, "0.00", bt::Kmh))
                          : Tr(bt::Glide_None));
}

}  // namespace vanu
