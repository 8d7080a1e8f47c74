// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/throw/throw_window.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/history.h"
#include "app/throw_it.h"
#include "ui/dialog_look.h"
#include "ui/throw/throw_view.h"
#include "ui/throw/throw_window_texts.h"
#include "ui/throw/throw_worker.h"
#include "ui/language/language.h"

namespace vanu {

namespace {

namespace wt = throw_window_texts;

constexpr double Default_Height = 1.8;  // m: a hand at shoulder height
constexpr int Tick_Ms = 15;
constexpr double Quarter_Rate = 0.25;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QDoubleSpinBox* Number_Box(QWidget* parent, const char* name, double low, double high, int decimals, double step,
                           const QString& unit) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setSuffix(unit);
    box->setKeyboardTracking(false);
    return box;
}

bool Same_Launch(const Throw_Launch& a, const Throw_Launch& b) {
    return a.Height == b.Height && a.Angle == b.Angle && a.Speed == b.Speed;
}

}  // namespace

frmThrow::frmThrow(State& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), asked_(std::make_unique<Throw_Request>()) {
    setObjectName("frmThrow");
    setWindowTitle(Tr(wt::Title));
    auto* column = new QVBoxLayout(this);
    Keep_Wrapped_Texts_Whole(this);

    view_ = new Throw_View(this);
    column->addWidget(view_, 1);

    auto* controls = new QHBoxLayout;
    angle_ = Number_Box(this, "txtAngle", Window_Angle_Min, Window_Angle_Max, 1, 1, Tr(wt::Degrees));
    speed_ = Number_Box(this, "txtSpeed", Launch_Speed_Min, Launch_Speed_Max, 1, 1, Tr(wt::Kmh));
    height_ = Number_Box(this, "txtHeight", Launch_Height_Min, Launch_Height_Max, 2, 0.1, Tr(wt::Metres));
    height_->setValue(Default_Height);
    height_m_ = Default_Height;
    for (auto [label_text, box] : {std::pair{Tr(wt::Angle_Label), angle_}, std::pair{Tr(wt::Speed_Label), speed_},
                                   std::pair{Tr(wt::Height_Label), height_}}) {
        auto* label = new QLabel(label_text, this);
        label->setBuddy(box);
        controls->addWidget(label);
        controls->addWidget(box);
        controls->addSpacing(8);
    }
    controls->addStretch(1);
    auto* replay_label = new QLabel(Tr(wt::Replay_Label), this);
    replay_ = new QComboBox(this);
    replay_->setObjectName("cmbReplay");
    replay_->addItem(Tr(wt::Real_Time));
    replay_->addItem(Tr(wt::Quarter));
    replay_label->setBuddy(replay_);
    animate_ = new QPushButton(Tr(wt::Animate), this);
    animate_->setObjectName("cmdAnimate");
    controls->addWidget(replay_label);
    controls->addWidget(replay_);
    controls->addWidget(animate_);
    column->addLayout(controls);

    // the readouts, as vanu-cli fly prints them
    auto* grid = new QGridLayout;
    const std::vector<Throw_Row> rows = Throw_Rows(Throw_Analysis{});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* label = new QLabel(Caption_Of(Tr(rows[i].Label)), this);
        auto* value = new QLabel(this);
        value->setObjectName(QString("lblThrow%1").arg(i));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
        grid->addWidget(label, static_cast<int>(i), 0, Qt::AlignTop);
        grid->addWidget(value, static_cast<int>(i), 1);
        labels_.push_back(label);
        values_.push_back(value);
    }
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    note_ = new QLabel(this);
    note_->setObjectName("lblThrowNote");
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->hide();
    column->addWidget(note_);

    auto* bottom = new QHBoxLayout;
    auto* close_button = new QPushButton(Tr(wt::Close), this);
    close_button->setObjectName("cmdClose");
    bottom->addStretch(1);
    bottom->addWidget(close_button);
    column->addLayout(bottom);

    connect(angle_, &QDoubleSpinBox::valueChanged, this, [this] { Follow(); });
    connect(height_, &QDoubleSpinBox::valueChanged, this, [this](double shown) {
        height_m_ = To_Kept(shown, Quantity::Metres, units_);
        Follow();
    });
    connect(speed_, &QDoubleSpinBox::valueChanged, this, [this](double shown) {
        speed_kmh_ = To_Kept(shown, Quantity::Speed, units_);
        speed_chosen_ = true;
        Follow();
    });
    connect(animate_, &QPushButton::clicked, this, [this] { Toggle_Animation(); });
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    worker_ = std::make_unique<Throw_Worker>(
        this, [this](std::shared_ptr<const Throw_Result> result) { Arrived(std::move(result)); });
    Show_Design_Speed();
    resize(860, 560);
}

frmThrow::~frmThrow() = default;

Throw_Launch frmThrow::Launch() const {
    Throw_Launch launch;
    launch.Angle = angle_->value();
    launch.Height = height_m_;
    // until the builder chooses a speed, the throw is at the design's throwing velocity
    launch.Speed = speed_chosen_ ? Launch_Speed_Of_Kmh(speed_kmh_) : 0;
    return launch;
}

void frmThrow::Show_Design_Speed() {
    if (speed_chosen_) return;
    const QSignalBlocker quiet(speed_);
    speed_->setValue(To_Shown(state_.Design.Velocity, Quantity::Speed, units_));
}

// The boxes in the units shown, their values and limits the same speed and height.
void frmThrow::Show_Units() {
    const Units units = state_.Display_Units;
    if (units == units_) return;
    const bool imperial = units == Units::Imperial;
    const double speed = speed_chosen_ ? speed_kmh_ : state_.Design.Velocity;
    const double height = height_m_;
    units_ = units;
    view_->Set_Units(units);
    const QSignalBlocker quiet_speed(speed_), quiet_height(height_);
    speed_->setSuffix(imperial ? Tr(wt::Mph) : Tr(wt::Kmh));
    speed_->setRange(To_Shown(Launch_Speed_Min, Quantity::Speed, units), To_Shown(Launch_Speed_Max, Quantity::Speed, units));
    speed_->setValue(To_Shown(speed, Quantity::Speed, units));
    height_->setSuffix(imperial ? Tr(wt::Feet) : Tr(wt::Metres));
    height_->setRange(To_Shown(Launch_Height_Min, Quantity::Metres, units),
                      To_Shown(Launch_Height_Max, Quantity::Metres, units));
    height_->setValue(To_Shown(height, Quantity::Metres, units));
    // the figures shown again in the new units
    if (view_->Result()) Show_Rows(view_->Result()->Analysis);
}

void frmThrow::Follow() {
    Show_Units();
    Show_Design_Speed();
    const Throw_Launch launch = Launch();
    if (asked_any_ && Same_Design(asked_->Design, state_.Design) && Same_Launch(asked_->Launch, launch) &&
        asked_->Section_Stall_Angle == state_.Section_Stall_Angle)
        return;
    Ask();
}

void frmThrow::Ask() {
    asked_any_ = true;
    asked_->Ticket = ++ticket_;
    asked_->Design = state_.Design;
    asked_->Section_Stall_Angle = state_.Section_Stall_Angle;
    asked_->Launch = Launch();
    current_ = false;
    // the readouts never show the figures of a design already left behind
    for (QLabel* value : values_) value->setText(Tr(wt::Computing));
    worker_->Ask(*asked_);
}

void frmThrow::Arrived(std::shared_ptr<const Throw_Result> result) {
    // an answer for a design or launch left behind since is dropped; its successor is coming
    if (result->Request.Ticket != ticket_) return;
    const Throw_Analysis& a = result->Analysis;
    Show_Rows(a);
    // a design without a flight says why in its sentence already
    const std::string note = a.Model.Trimmed ? Throw_Note(a) : std::string();
    note_->setText(Text(note));
    note_->setVisible(!note.empty());
    animate_->setEnabled(!a.Flight.Samples.empty());
    view_->Show(std::move(result));
    current_ = true;
    emit Shown();
}

void frmThrow::Show_Rows(const Throw_Analysis& a) {
    const std::vector<Throw_Row> rows = Throw_Rows(a, units_);
    for (std::size_t i = 0; i < rows.size() && i < values_.size(); ++i) values_[i]->setText(Text(rows[i].Value));
}

void frmThrow::Toggle_Animation() {
    if (timer_.isActive()) {
        timer_.stop();
        animate_->setText(Tr(wt::Animate));
        view_->Set_Time(std::nullopt);
        return;
    }
    if (!view_->Result() || view_->Result()->Analysis.Flight.Samples.empty()) return;
    animate_->setText(Tr(wt::Stop));
    clock_.start();
    view_->Set_Time(0.0);
    timer_.start(Tick_Ms);
}

void frmThrow::Tick() {
    const Throw_Result* result = view_->Result();
    const double rate = replay_->currentIndex() == 1 ? Quarter_Rate : 1.0;
    const double t = static_cast<double>(clock_.nsecsElapsed()) * 1e-9 * rate;
    if (!result || t >= result->Analysis.Flight.Time) {
        // the replay ends with the glider where it landed, and the whole flight behind it
        timer_.stop();
        animate_->setText(Tr(wt::Animate));
        view_->Set_Time(result ? std::optional<double>(result->Analysis.Flight.Time) : std::nullopt);
        return;
    }
    view_->Set_Time(t);
}

}  // namespace vanu
