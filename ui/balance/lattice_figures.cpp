// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/balance/lattice_figures.h"

#include <QGridLayout>
#include <QLabel>
#include <cmath>
#include <string>

#include "app/history.h"
#include "model/format.h"
#include "model/units.h"
#include "ui/balance/lattice_texts.h"
#include "ui/language/language.h"

namespace vanu {

namespace {

namespace lt = lattice_texts;

QString Centimetres(double value, Units units) {
    return QString::fromStdString(Figure_Text(value, Quantity::Length, units, "0.00", lt::Cm));
}

// The name is no part of the lattice: typing it does not send the figures back to "computing...".
bool Same_For_Lattice(const GliderDesign& a, GliderDesign b) {
    b.Glider_Name = a.Glider_Name;
    return Same_Design(a, b);
}

QString Lattices_Text(const Lattice_Opinion& opinion, Units units) {
    if (opinion.Coarsest.Strips <= 0 || opinion.Coarse.Strips <= 0 || opinion.Fine.Strips <= 0)
        return {};
    QString text = Tr(lt::From_Lattices);
    for (const Lattice_Level* l : {&opinion.Coarsest, &opinion.Coarse, &opinion.Fine})
        text = text.arg(QString::number(l->Strips), QString::number(l->Chordwise), Centimetres(l->Neutral_Point, units));
    return text;
}

}  // namespace

Lattice_Figures::Lattice_Figures(QWidget* window, QGridLayout* grid, int row, Lattice_Solver solver)
    : QObject(window) {
    auto value_label = [window](const char* name) {
        auto* label = new QLabel(window);
        label->setObjectName(name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    neutral_point_ = value_label("lblLatticeNeutralPoint");
    margin_ = value_label("lblLatticeMargin");
    which_ = new QLabel(Tr(lt::Which_Is_Which), window);
    which_->setObjectName("lblLatticeWhich");
    which_->setWordWrap(true);
    grid->addWidget(new QLabel(Caption_Of(Tr(lt::Neutral_Point)), window), row, 0);
    grid->addWidget(neutral_point_, row, 1);
    grid->addWidget(new QLabel(Caption_Of(Tr(lt::Margin)), window), row + 1, 0);
    grid->addWidget(margin_, row + 1, 1);
    grid->addWidget(which_, row + 2, 0, 1, 2);

    settle_.setSingleShot(true);
    settle_.setInterval(Lattice_Settle_Ms);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (input_) worker_->Ask(ticket_, *input_);
    });
    Start_Worker(std::move(solver));
}

Lattice_Figures::~Lattice_Figures() = default;

void Lattice_Figures::Start_Worker(Lattice_Solver solver) {
    worker_.reset();  // the old one finishes its solve first; its answer is dropped
    worker_ = std::make_unique<Lattice_Worker>(
        this, std::move(solver), [this](long ticket, const Lattice_Opinion& opinion) { Take(ticket, opinion); });
}

void Lattice_Figures::Follow(const State& state) {
    if (state.Display_Units != units_) {
        units_ = state.Display_Units;
        if (current_ && shown_) Show(*shown_);
    }
    // only the design goes to the worker, whatever else the program keeps in its state
    if (input_ && Same_For_Lattice(*input_, state.Design)) return;
    input_ = state.Design;
    Wait_Again();
}

void Lattice_Figures::Use_Solver(Lattice_Solver solver) {
    Start_Worker(std::move(solver));
    if (input_) Wait_Again();
}

void Lattice_Figures::Wait_Again() {
    ++ticket_;  // whatever is under way is for a design left behind
    current_ = false;
    shown_margin_.reset();
    neutral_point_->setText(Tr(lt::Computing));
    neutral_point_->setToolTip({});
    margin_->setText(Tr(lt::Computing));
    shown_.reset();
    settle_.start();  // a change during the wait starts it again
}

void Lattice_Figures::Take(long ticket, const Lattice_Opinion& opinion) {
    if (ticket != ticket_) return;
    shown_ = opinion;
    Show(opinion);
    current_ = true;
    emit Shown();
}

void Lattice_Figures::Show(const Lattice_Opinion& opinion) {
    const bool finite = std::isfinite(opinion.Neutral_Point) && std::isfinite(opinion.Static_Margin);
    if (opinion.Computed && finite) {
        neutral_point_->setText(Centimetres(opinion.Neutral_Point, units_));
        neutral_point_->setToolTip(Lattices_Text(opinion, units_));
        margin_->setText(QString::fromStdString(Format(opinion.Static_Margin, "0.000")));
        shown_margin_ = opinion.Static_Margin;
    } else {
        const QString why = opinion.Computed ? Tr(lt::No_Finite_Figure)
                            : opinion.Why_Not.empty() ? Tr(lt::Solve_Failed)
                                                      : Tr(opinion.Why_Not);
        neutral_point_->setText(Tr(lt::Cannot_Because).arg(why));
        neutral_point_->setToolTip({});
        margin_->setText(Tr(lt::Cannot));
    }
}

}  // namespace vanu
