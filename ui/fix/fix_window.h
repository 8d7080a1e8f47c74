// SPDX-License-Identifier: GPL-3.0-or-later
// frmFix: Make It Fly for the design in the main window, kept up to date while the design
// changes; "Apply" beside an alternative puts it into the design as one edit. Not modal: the
// main window stays usable. The search runs in a worker thread; the window shows the answer
// for the design as it is now, and "searching..." until it has come.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "model/state.h"

class QLabel;
class QPushButton;

namespace vanu {

struct Fix_Answer;
struct Fix_Result;
class Fix_Worker;

class frmFix : public QWidget {
    Q_OBJECT
public:
    // `changed` runs after Apply has changed the design, so the main window shows it.
    frmFix(State& state, std::function<void()> changed, QWidget* parent);
    ~frmFix() override;

    // Asks for the answer for the design as it is now, unless the last one asked was for it.
    void Follow();

    QLabel* Verdict_Label() const { return verdict_; }
    QLabel* Alternative_Label(int k) const { return rows_[k]; }
    QPushButton* Apply_Button(int k) const { return apply_[k]; }
    // The answer shown, when it is for the design as it is now.
    const Fix_Result* Shown() const { return shown_ ? result_.get() : nullptr; }
    long Answers_Shown() const { return answers_; }

private:
    void Arrived(std::shared_ptr<const Fix_Answer> answer);
    void Show_Result();
    void Apply(int k);

    State& state_;
    std::function<void()> changed_;
    QLabel* verdict_ = nullptr;
    static constexpr int Rows = 3;  // the most alternatives the search offers
    QLabel* rows_[Rows] = {};
    QPushButton* apply_[Rows] = {};
    QLabel* blocked_ = nullptr;
    bool asked_any_ = false;
    GliderDesign asked_;
    float asked_stall_ = 0;
    long number_ = 0;  // of the latest request
    bool shown_ = false;
    Units shown_units_ = Units::Metric;  // the units the answer is shown in
    std::unique_ptr<Fix_Result> result_;
    long answers_ = 0;
    std::unique_ptr<Fix_Worker> worker_;  // last, so it stops before the widgets go
};

}  // namespace vanu
