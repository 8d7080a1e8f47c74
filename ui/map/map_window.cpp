// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/map/map_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <cstring>

#include "app/history.h"
#include "analysis/map_fields.h"
#include "plans/map_picture.h"
#include "ui/dialog_look.h"
#include "ui/main/window_texts.h"
#include "ui/map/map_texts.h"
#include "ui/map/map_view.h"
#include "ui/map/map_worker.h"
#include "ui/language/language.h"

namespace vanu {

namespace {

namespace mt = map_texts;

// The hint wraps to two lines where the window is narrow; a cell's verdict takes one or two,
// and each of the two axes that the sweep type computes a line more.
constexpr int Readout_Lines = 4;

bool Same_Limits(const DesignLimits& a, const DesignLimits& b) {
    return std::memcmp(a.v, b.v, sizeof a.v) == 0;
}

// A value by the caption of its own bar, as the main window labels it; a bar of a surface's
// page is named with its page ("Wing: Span (cm)").
QString Chooser_Caption(Map_Axis bar, Units units = Units::Metric) {
    const auto& labels = units == Units::Imperial ? window_texts::Bar_Labels_Imperial : window_texts::Bar_Labels;
    const QString label = Tr(labels[bar.Tab][bar.Row]);
    if (bar.Tab == MainTab) return label;
    return Tr(window_texts::Tab_Captions[bar.Tab]) + Tr(mt::Page_Separator) + label;
}

int Index_Of(Map_Axis bar) {
    const std::vector<Design_Field>& fields = Design_Fields();
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (fields[k].Bar == bar) return static_cast<int>(k);
    return 0;
}

}  // namespace

frmMap::frmMap(State& state, std::function<void()> changed, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), changed_(std::move(changed)) {
    setObjectName("frmMap");
    setWindowTitle(Tr(mt::Title));
    auto* column = new QVBoxLayout(this);
    Keep_Wrapped_Texts_Whole(this);

    auto* choosers = new QHBoxLayout;
    for (bool across : {true, false}) {
        auto* label = new QLabel(across ? Tr(mt::Across_Label) : Tr(mt::Up_Label), this);
        auto* box = new QComboBox(this);
        box->setObjectName(across ? "cmbAcross" : "cmbUp");
        for (const Design_Field& f : Design_Fields()) box->addItem(Chooser_Caption(f.Bar));
        label->setBuddy(box);
        choosers->addWidget(label);
        choosers->addWidget(box, 1);
        (across ? across_ : up_) = box;
        connect(box, &QComboBox::activated, this, [this, across](int index) { Choose(across, index); });
    }
    column->addLayout(choosers);

    view_ = new Map_View(this);
    column->addWidget(view_, 1);

    auto* bottom = new QHBoxLayout;
    cell_ = new QLabel(Tr(mt::Hint), this);
    cell_->setObjectName("lblCell");
    cell_->setWordWrap(true);
    cell_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cell_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The readout has room for its longest text and keeps it whatever it says, so pointing at
    // a cell never makes the map itself larger or smaller under the pointer.
    cell_->setFixedHeight(Readout_Lines * cell_->fontMetrics().lineSpacing() + 2 * cell_->margin() + 2);
    cell_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* close_button = new QPushButton(Tr(mt::Close), this);
    close_button->setObjectName("cmdClose");
    bottom->addWidget(cell_, 1);
    bottom->addWidget(close_button);
    column->addLayout(bottom);

    view_->Pointed = [this](int i, int j) { Point(i, j); };
    view_->Left = [this] { cell_->setText(Tr(mt::Hint)); };
    view_->Chosen = [this](int i, int j) { Choose_Cell(i, j); };
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    worker_ = std::make_unique<Map_Worker>(
        this, [this](std::shared_ptr<const Flyability_Map> map) { Arrived(std::move(map)); });
    Show_Boxes();
    resize(Map_Picture_Width + 24, Map_Picture_Height + 110);
}

frmMap::~frmMap() = default;

void frmMap::Show_Boxes() {
    const std::vector<Design_Field>& fields = Design_Fields();
    for (QComboBox* box : {across_, up_}) {
        const QSignalBlocker quiet(box);
        if (auto* model = qobject_cast<QStandardItemModel*>(box->model()))
            for (std::size_t k = 0; k < fields.size(); ++k)
                if (QStandardItem* item = model->item(static_cast<int>(k))) {
                    item->setEnabled(Bar_Enabled(state_, fields[k].Bar));
                    item->setText(Chooser_Caption(fields[k].Bar, state_.Display_Units));
                }
    }
    {
        const QSignalBlocker quiet(across_);
        across_->setCurrentIndex(Index_Of(axes_.X));
    }
    const QSignalBlocker quiet(up_);
    up_->setCurrentIndex(Index_Of(axes_.Y));
}

void frmMap::Choose(bool across, int index) {
    const std::vector<Design_Field>& fields = Design_Fields();
    if (index < 0 || index >= static_cast<int>(fields.size())) return;
    Cmd_Choose_Map_Axis(axes_, across, fields[static_cast<std::size_t>(index)].Bar);
    Show_Boxes();
    Follow();
}

void frmMap::Follow() {
    Show_Boxes();
    view_->Set_Current(state_.Design);
    view_->Set_Units(state_.Display_Units);
    if (asked_any_ && asked_axes_.X == axes_.X && asked_axes_.Y == axes_.Y &&
        asked_stall_ == state_.Section_Stall_Angle && Same_Limits(asked_limits_, state_.Limits) &&
        Same_Design(asked_, state_.Design))
        return;
    asked_any_ = true;
    asked_ = state_.Design;
    asked_limits_ = state_.Limits;
    asked_axes_ = axes_;
    asked_stall_ = state_.Section_Stall_Angle;
    worker_->Ask({state_.Design, state_.Limits, axes_, Map_Default_Size, state_.Section_Stall_Angle});
}

void frmMap::Arrived(std::shared_ptr<const Flyability_Map> map) {
    ++shown_;
    view_->Show(std::move(map), state_.Design);
}

void frmMap::Point(int i, int j) {
    const Flyability_Map* map = view_->Map();
    if (!map) return;
    QString text = QString::fromStdString(Cell_Description(*map, i, j, state_.Display_Units));
    for (Map_Axis bar : {map->X_Axis, map->Y_Axis})
        if (!Bar_Enabled(state_, bar))
            text += "\n" + Tr(mt::Computed_Value).arg(QString::fromStdString(Field_Caption(Field_Of(bar))));
    cell_->setText(text);
}

void frmMap::Choose_Cell(int i, int j) {
    const Flyability_Map* map = view_->Map();
    if (!map || !Cmd_Map_Click(state_, *map, i, j)) return;
    if (changed_) changed_();
    Follow();
}

}  // namespace vanu
