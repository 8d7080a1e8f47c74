// SPDX-License-Identifier: GPL-3.0-or-later
// frmMain at work: start-up and placement, rendering the view data, events to commands.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/commands.h"
#include "ui/language/language.h"
#include "ui/art/art.h"
#include "app/history.h"
#include "app/recent_designs.h"
#include "model/placement.h"
#include "ui/balance/balance_window.h"
#include "ui/map/map_window.h"
#include "ui/throw/throw_window.h"
#include "ui/fix/fix_window.h"
#include "ui/main/glider_view.h"
#include "ui/main/main_window.h"
#include "ui/main/stats_pane.h"
#include "ui/main/twips.h"
#include "ui/main/value_bar.h"
#include "ui/main/window_texts.h"
#include "analysis/report.h"
#include "model/legacy_text.h"
#include "model/text_mark.h"

namespace vanu {

namespace {

QString Shown(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

// The report as the information box shows it: in another language than English its figures
// lined up again by the widths of the translated labels in the box's font.
QString Report_Shown(const std::string& report, const QFontMetricsF& metrics, qreal stop) {
    if (!Has_Text_Lookup() || stop <= 0) return Shown(report);
    return Shown(Figures_Lined_Up(report, [&](std::string_view label) {
        return static_cast<int>(metrics.horizontalAdvance(QString::fromUtf8(label.data(), static_cast<int>(label.size()))) /
                                stop) + 1;
    }));
}

MouseButton Button_Of(Qt::MouseButton button) {
    if (button == Qt::RightButton) return MouseButton::Right;
    if (button == Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton::Left;
}

}  // namespace

void frmMain::Start(const std::string& program_dir) {
    // The window starts at the screen's top-left corner; the settings may move it.
    move(0, 0);
    Remove_Leftover_Saves(program_dir);
    Start_Up(state_, prompts_, program_dir);
    state_.Recent.Samples_Folder =
        Find_Samples_Folder(QCoreApplication::applicationFilePath().toStdString(), program_dir);
    Load_Recent_Designs(state_);
    Fill_Recent_Menu();
    Apply_Placement();
    Render();
}

void frmMain::Apply_Placement() {
    // Whatever vanu.ini holds, the window system gets coordinates it can take, and the
    // window comes up wholly on a screen's available area (the frame, once there is one,
    // counted in).
    static constexpr int Largest_Coordinate = 30000;
    auto position = [](int twips) {
        return std::clamp(Twips_To_Pixels(twips), -Largest_Coordinate, Largest_Coordinate);
    };
    auto extent = [](int twips) {
        return std::clamp(Twips_To_Pixels(twips), 1, Largest_Coordinate);
    };
    WindowPlacement& w = state_.Window;
    const QSize frame = frameGeometry().size() - size();
    const PixelRect asked{position(w.Left), position(w.Top), extent(w.Width) + frame.width(),
                          extent(w.Height) + frame.height()};
    const QSize least = Least_Size() + frame;
    const PixelRect placed = Place_On_Screen(asked, Screen_Areas(), least.width(), least.height());
    move(placed.Left, placed.Top);
    resize(placed.Width - frame.width(), placed.Height - frame.height());
    // What is written back at exit is the placement the window was given.
    if (placed != asked) {
        w.Left = Pixels_To_Twips(placed.Left);
        w.Top = Pixels_To_Twips(placed.Top);
        w.Width = Pixels_To_Twips(width());
        w.Height = Pixels_To_Twips(height());
    }
}

std::vector<PixelRect> frmMain::Screen_Areas() const {
    std::vector<PixelRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        areas.push_back(PixelRect{a.x(), a.y(), a.width(), a.height()});
    }
    return areas;
}

QSize frmMain::Least_Size() const {
    // Before the window is first shown its layout has not yet set the minimum it will hold
    // the window to; its hint already says it.
    return minimumSize().expandedTo(minimumSizeHint());
}

void frmMain::Keep_Frame_On_Screen() {
    if (frame_fitted_ || !isVisible() || windowState() != Qt::WindowNoState) return;
    const QRect outer = frameGeometry();
    const QSize frame = outer.size() - size();
    if (frame.width() <= 0 && frame.height() <= 0) return;  // no frame yet
    frame_fitted_ = true;
    const PixelRect shown{outer.x(), outer.y(), outer.width(), outer.height()};
    const QSize least = Least_Size() + frame;
    const PixelRect placed = Place_On_Screen(shown, Screen_Areas(), least.width(), least.height());
    if (placed == shown) return;
    move(placed.Left, placed.Top);
    resize(placed.Width - frame.width(), placed.Height - frame.height());
}

bool frmMain::event(QEvent* event) {
    const bool done = QMainWindow::event(event);
    // the frame arrives with the window system's first word on where the shown window is
    if (!frame_fitted_ && (event->type() == QEvent::Show || event->type() == QEvent::Move ||
                           event->type() == QEvent::Resize || event->type() == QEvent::Expose))
        Keep_Frame_On_Screen();
    return done;
}

void frmMain::Show_As_Placed() {
    switch (state_.Window.WindowState) {
        case WindowMode::Minimized: showMinimized(); break;
        case WindowMode::Maximized: showMaximized(); break;
        case WindowMode::Normal: show(); break;
    }
}

void frmMain::Store_Placement() {
    WindowPlacement& w = state_.Window;
    w.WindowState = isMinimized()   ? WindowMode::Minimized
                    : isMaximized() ? WindowMode::Maximized
                                    : WindowMode::Normal;
    const QRect frame = frameGeometry();
    w.Top = Pixels_To_Twips(frame.top());
    w.Left = Pixels_To_Twips(frame.left());
    w.Width = Pixels_To_Twips(width());
    w.Height = Pixels_To_Twips(height());
}

void frmMain::Render_Information() {
    if (!name_box_) return;  // built with the view's texts when first shown
    const ViewData& view = state_.View;
    const QString info = Report_Shown(view.Info_Text, QFontMetricsF(info_box_->font()), info_box_->tabStopDistance());
    if (info_box_->toPlainText() != info) info_box_->setPlainText(info);
    const QString name = QString::fromStdString(Text_As_Utf8(view.Name_Text));
    if (name_box_->text() != name) name_box_->setText(name);
}

void frmMain::Render() {
    rendering_ = true;
    const ViewData& view = state_.View;
    for (int tab = MainTab; tab <= VerticalTailTab; ++tab) {
        for (int row = 0; row < 5; ++row) {
            ValueBar* bar = bars_[tab][row];
            if (!bar) continue;
            const BarView& b = view.Bars[tab][row];
            bar->Set_Value(QString::fromStdString(b.Caption), b.Fill);
            bar->setEnabled(b.Enabled);
        }
        stats_[tab]->Set_Text(Tr_Pane(view.Tab_Right[tab]));
        if (QPushButton* sweep = sweep_buttons_[tab]) {
            const QString caption = Tr(view.Sweep_Caption[tab]);
            if (sweep->text() != caption) sweep->setText(caption);
        }
    }
    rendered_ = true;
    Render_Information();
    // "[*]" in a glider's name is text, not Qt's placeholder for a modified mark; Qt shows
    // a doubled one as one.
    const QString title = QString::fromStdString(Text_As_Utf8(view.Title)).replace("[*]", "[*][*]");
    if (windowTitle() != title) setWindowTitle(title);
    info_status_->setText(Tr(view.Info_Status));
    {
        // a path of a file just written may be longer than the pane: its middle gives way,
        // and the whole of it is the pane's tip
        const QString full = Tr_Status(view.Temp_Status);
        const int room = temp_status_->contentsRect().width() - 2 * temp_status_->indent() - 2;
        const QString shown = temp_status_->fontMetrics().elidedText(full, Qt::ElideMiddle, std::max(room, 1));
        temp_status_->setText(shown);
        temp_status_->setToolTip(shown == full ? QString() : full);
    }
    if (view.Current_Tab >= MainTab && view.Current_Tab <= InformationTab &&
        tabs_->currentIndex() != view.Current_Tab)
        tabs_->setCurrentIndex(view.Current_Tab);
    wood_->setChecked(state_.Design.OnePiece);
    scale_->setChecked(state_.OneToOne);
    band_->setChecked(state_.Show_Balance_Band);
    const bool imperial = state_.Display_Units == Units::Imperial;
    metric_->setChecked(!imperial);
    imperial_->setChecked(imperial);
    // the bars were built with the metric labels
    if (labels_units_ != state_.Display_Units) {
        labels_units_ = state_.Display_Units;
        Show_Bar_Labels(imperial);
    }
    if (balance_ && balance_->isVisible()) balance_->Follow();
    if (map_ && map_->isVisible()) map_->Follow();
    if (throw_ && throw_->isVisible()) throw_->Follow();
    if (fix_ && fix_->isVisible()) fix_->Follow();
    undo_->setEnabled(Can_Undo(state_));
    redo_->setEnabled(Can_Redo(state_));
    // the items name the step they take back or bring back: "Undo Wing Span"
    auto named = [](const char* caption, const char* with_step, const std::string& step) {
        return step.empty() ? Tr(caption) : Tr(with_step).arg(Tr(step));
    };
    const QString undo_text = named(window_texts::Menu_Undo, window_texts::Menu_Undo_Step, Undo_Step_Name(state_));
    const QString redo_text = named(window_texts::Menu_Redo, window_texts::Menu_Redo_Step, Redo_Step_Name(state_));
    if (undo_->text() != undo_text) undo_->setText(undo_text);
    if (redo_->text() != redo_text) redo_->setText(redo_text);
    if (view.Draw_Count != drawn_count_) {
        drawn_count_ = view.Draw_Count;
        picture_->Redraw();
    }
    rendering_ = false;
}

void frmMain::Show_Progress() {
    Render();
    info_status_->repaint();
    temp_status_->repaint();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A close while a dialog is up (the exit question itself, say) waits for that dialog.
    if (QApplication::activeModalWidget()) {
        event->ignore();
        return;
    }
    // Save_Settings writes the placement the window has now.
    Store_Placement();
    const bool leave = Cmd_Exit(state_, prompts_);
    Render();
    if (!leave) {
        event->ignore();
        return;
    }
    event->accept();
    emit Leaving();
}

void frmMain::Connect_Bar(ValueBar* bar, int tab, int row) {
    connect(bar, &ValueBar::Pressed, this,
            Rendering<Qt::MouseButton, QPoint>(
                [tab, row](State& state, QtPrompts& prompts, Qt::MouseButton button, QPoint at) {
                    prompts.Set_Entry_Position(at);
                    Bar_Mouse_Down(state, prompts, tab, row, Button_Of(button));
                }));
    connect(bar, &ValueBar::Moved, this,
            Rendering<float, bool>([tab, row](State& state, float percentage, bool held) {
                // A release that went to a dialog (a right-click's entry box opened during a
                // drag) never reached a bar: a pointer moved with no button down ends that
                // drag, so passing over a bar cannot change its value.
                if (!held && state.Dragging) Bar_Mouse_Up(state);
                Bar_Mouse_Move(state, tab, row, percentage);
            }));
    connect(bar, &ValueBar::Released, this, Rendering(Bar_Mouse_Up));
    connect(bar, &ValueBar::Key_Pressed, this,
            Rendering<BarKey>([tab, row](State& state, BarKey key) { Bar_Key(state, tab, row, key); }));
    connect(bar, &ValueBar::Entry_Asked, this,
            Rendering<QPoint>([tab, row](State& state, QtPrompts& prompts, QPoint at) {
                prompts.Set_Entry_Position(at);
                Type_Value(state, prompts, tab, row);
            }));
    connect(bar, &ValueBar::Focused, this, [this, tab, row] {
        Bar_Focused(state_, tab, row);
        info_status_->setText(Tr(state_.View.Info_Status));
    });
}

void frmMain::Register_Help(QWidget* widget, Help kind, const char* text) {
    help_.insert(widget, HelpEntry{kind, text});
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Drawing the icon at its sizes can wait until the first frame is on the screen: the
    // timer runs once this paint and its flush are done.
    if (!icon_asked_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        icon_asked_ = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(Program_Icon()); });
    }
    if (event->type() == QEvent::MouseMove && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (widget->window() == this && mouse->buttons() == Qt::NoButton)
            Show_Help_At(widget, mouse->position());
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::Show_Help_At(QWidget* receiver, QPointF pos) {
    // The deepest control under the pointer decides, whichever ancestor the event reached.
    QWidget* target = receiver->childAt(pos.toPoint());
    if (!target) target = receiver;
    const QPointF global = receiver->mapToGlobal(pos);
    for (QWidget* w = target; w && w != this; w = w->parentWidget()) {
        auto found = help_.constFind(w);
        if (found == help_.constEnd()) continue;
        switch (found->kind) {
            case Help::Bar:
                // A disabled bar takes no mouse input: the pane under it answers.
                if (!w->isEnabled()) continue;
                return;  // the bar's own move handler shows its help
            case Help::Unchanged:
                return;
            case Help::Text:
                state_.View.Info_Status = found->text;
                break;
            case Help::Tabs: {
                QTabBar* strip = tabs_->tabBar();
                int tab = strip->tabAt(strip->mapFromGlobal(global).toPoint());
                if (tab < 0) tab = tabs_->currentIndex();
                if (tab >= 0 && tab <= InformationTab)
                    state_.View.Info_Status = window_texts::Tab_Help[tab];
                break;
            }
        }
        info_status_->setText(Tr(state_.View.Info_Status));
        return;
    }
}

void frmMain::Show_Bar_Labels(bool imperial) {
    for (int tab = MainTab; tab <= VerticalTailTab; ++tab)
        for (int row = 0; row < Bar_Rows; ++row) {
            const char* label = (imperial ? window_texts::Bar_Labels_Imperial : window_texts::Bar_Labels)[tab][row];
            if (!bars_[tab][row] || !label) continue;
            bars_[tab][row]->Set_Label(label);
            // a screen reader names the page too, in the units shown
            const QString name = tab == MainTab ? QString(label) : QString("%1 %2").arg(window_texts::Tab_Captions[tab], label);
            if (bars_[tab][row]->accessibleName() != name) bars_[tab][row]->setAccessibleName(name);
        }
}

}  // namespace vanu
