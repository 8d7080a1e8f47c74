// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fix/fix_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "analysis/make_it_fly.h"
#include "app/history.h"
#include "app/make_it_fly.h"
#include "app/make_it_fly_texts.h"
#include "ui/dialog_look.h"
#include "ui/fix/fix_worker.h"

#include "ui/language/language.h"

namespace vanu {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

constexpr int Least_Text_Width = 48;  // average characters

}  // namespace

frmFix::frmFix(State& state, std::function<void()> changed, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), changed_(std::move(changed)),
      result_(std::make_unique<Fix_Result>()) {
    static_assert(Rows == Fix_Alternatives, "a row for each alternative");
    setObjectName("frmFix");
    setWindowTitle(Tr(texts::Fix_Window_Title));
    auto* column = new QVBoxLayout(this);
    // the window grows with the rows of an answer, never cutting one off
    Keep_Wrapped_Texts_Whole(this);
    verdict_ = new QLabel(this);
    verdict_->setObjectName("lblVerdict");
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(verdict_);
    for (int k = 0; k < Fix_Alternatives; ++k) {
        auto* row = new QHBoxLayout;
        rows_[k] = new QLabel(this);
        rows_[k]->setObjectName(QString("lblAlternative%1").arg(k + 1));
        rows_[k]->setWordWrap(true);
        rows_[k]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rows_[k]->setFrameShape(QFrame::StyledPanel);
        rows_[k]->setMargin(4);
        apply_[k] = new QPushButton(Tr(texts::Fix_Apply).arg(k + 1), this);
        apply_[k]->setObjectName(QString("cmdApply%1").arg(k + 1));
        row->addWidget(rows_[k], 1);
        row->addWidget(apply_[k], 0, Qt::AlignTop);
        column->addLayout(row);
        connect(apply_[k], &QPushButton::clicked, this, [this, k] { Apply(k); });
    }
    blocked_ = new QLabel(this);
    blocked_->setObjectName("lblBlocked");
    blocked_->setWordWrap(true);
    column->addWidget(blocked_);
    // a narrowed window keeps its texts some words wide, so its least size stays on the screen
    for (QLabel* text : findChildren<QLabel*>()) text->setMinimumWidth(Least_Text_Width * fontMetrics().averageCharWidth());
    column->addStretch(1);
    auto* bottom = new QHBoxLayout;
    auto* close_button = new QPushButton(Tr(texts::Fix_Close), this);
    close_button->setObjectName("cmdClose");
    bottom->addStretch(1);
    bottom->addWidget(close_button);
    column->addLayout(bottom);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    worker_ = std::make_unique<Fix_Worker>(
        this, [this](std::shared_ptr<const Fix_Answer> answer) { Arrived(std::move(answer)); });
    Show_Result();
    resize(720, sizeHint().height());
}

frmFix::~frmFix() = default;

void frmFix::Follow() {
    if (shown_units_ != state_.Display_Units) {
        shown_units_ = state_.Display_Units;
        Show_Result();
    }
    if (asked_any_ && asked_stall_ == state_.Section_Stall_Angle && Same_Design(asked_, state_.Design)) return;
    asked_any_ = true;
    asked_ = state_.Design;
    asked_stall_ = state_.Section_Stall_Angle;
    shown_ = false;  // the answer shown was for another design
    Show_Result();
    worker_->Ask({state_.Design, state_.Section_Stall_Angle, Fix_Options{}, ++number_});
}

void frmFix::Arrived(std::shared_ptr<const Fix_Answer> answer) {
    if (answer->Number != number_) return;  // for a design left behind since
    ++answers_;
    *result_ = answer->Result;
    shown_ = true;
    Show_Result();
}

void frmFix::Show_Result() {
    const Fix_Options options;
    verdict_->setText(shown_ ? Q(Fix_Verdict_Text(*result_, options)) : Tr(texts::Fix_Computing));
    for (int k = 0; k < Fix_Alternatives; ++k) {
        const bool has = shown_ && k < static_cast<int>(result_->Alternatives.size());
        rows_[k]->setVisible(has);
        apply_[k]->setVisible(has);
        if (!has) continue;
        const Fix_Alternative& a = result_->Alternatives[static_cast<std::size_t>(k)];
        std::string text = Fix_Title_Text(k + 1, a) + Said(texts::Fix_Title_Separator) + Fix_Figures_Text(a);
        for (const Fix_Change& c : a.Changes) text += "\n    " + Fix_Change_Text(c, shown_units_);
        rows_[k]->setText(Q(text));
    }
    const std::string blocked = shown_ ? Fix_Blocked_Text(*result_, options) : std::string();
    blocked_->setText(Q(blocked));
    blocked_->setVisible(!blocked.empty());
}

void frmFix::Apply(int k) {
    if (!shown_ || k >= static_cast<int>(result_->Alternatives.size())) return;
    if (!Cmd_Apply_Fix(state_, result_->Alternatives[static_cast<std::size_t>(k)])) return;
    if (changed_) changed_();
    Follow();
}

}  // namespace vanu
