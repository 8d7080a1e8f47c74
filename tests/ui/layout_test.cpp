// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing is cut off or overlaps in any language: the window at its default and its least size,
// its menus, the Balance, Flyability Map, Throw It, Make It Fly and manual windows, the
// configuration, Open Configuration, About, template options, input and entry boxes, and the
// message boxes of the commands, each measured as it is shown on the least screen the program
// is made for. Each kind of fault has its own check: a text wider than its room, a text taller
// than its room, a text over a neighbour, a widget beyond its window.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/commands.h"
#include "app/plan_output.h"
#include "model/limits.h"
#include "model/text_mark.h"
#include "modal_answers.h"
#include "qt_main.h"
#include "ui/balance/balance_window.h"
#include "ui/config/config_editor.h"
#include "ui/enter/entry_box.h"
#include "ui/fix/fix_window.h"
#include "ui/help/manual_window.h"
#include "ui/language/language.h"
#include "ui/main/file_dialog.h"
#include "ui/main/main_window.h"
#include "ui/main/stats_pane.h"
#include "ui/main/value_bar.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "ui/open/open_config.h"
#include "ui/print/template_options.h"
#include "ui/splash/splash_box.h"
#include "ui/throw/throw_window.h"

namespace vanu {
namespace {

// The least screen the program is made for: a menu or a message box must fit on it whole.
const QSize Least_Screen(1024, 768);

// The text as drawn: an access key's "&" is not shown, "&&" is one "&".
QString Shown(QString text, bool mnemonic) {
    if (mnemonic) text.replace(QRegularExpression("&(.)"), "\\1");
    return text;
}

int Widest_Line(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString Where(const QWidget* window) {
    return window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
}

QString Name(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString(widget->metaObject()->className()) : widget->objectName();
}

// A label drawn as plain text: its text as shown, or nothing for a picture, rich text or no text.
QString Label_Text(const QLabel* label) {
    if (label->text().isEmpty() || Qt::mightBeRichText(label->text()) || !label->pixmap().isNull()) return {};
    return Shown(label->text(), label->buddy() != nullptr || label->text().contains('&'));
}

// The widgets of `window` a user sees, not those of a page behind another or of a window of
// their own.
QList<QWidget*> Seen_In(QWidget* window) {
    QList<QWidget*> seen;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (!widget->isWindow() && widget->isVisibleTo(window) && widget->window() == window) seen << widget;
    return seen;
}

// "window: widget "text" needs N px, has M"
struct Faults {
    QString where;
    QStringList lines;
    void Add(const QWidget* widget, const QString& text, const QString& what) {
        lines << QString("%1: %2 \"%3\" %4").arg(where, Name(widget), text, what);
    }
    void Needs(const QWidget* widget, const QString& text, double needs, double has, const char* way = "") {
        Add(widget, text, QString("needs %1 px%2, has %3").arg(needs).arg(way).arg(has));
    }
};

// Texts wider than the room their widget gives them.
QStringList Cut_Off(QWidget* window) {
    Faults faults{Where(window), {}};
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = Label_Text(label);
        if (!label->isVisibleTo(window) || label->wordWrap() || text.isEmpty()) continue;
        const int needs = Widest_Line(label->fontMetrics(), text);
        const int has = label->contentsRect().width() - 2 * std::max(label->indent(), 0);
        if (needs > has) faults.Needs(label, text, needs, has);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty() || qobject_cast<QTabBar*>(button->parent()))
            continue;
        const QString text = Shown(button->text(), true);
        // a push button's frame and a check box's or radio button's indicator take their share
        const int frame = qobject_cast<QPushButton*>(button)
                              ? 6
                              : button->sizeHint().width() - button->fontMetrics().horizontalAdvance(text);
        const int needs = Widest_Line(button->fontMetrics(), text) + frame;
        if (needs > button->contentsRect().width()) faults.Needs(button, text, needs, button->contentsRect().width());
    }
    // a value bar's label on the left and its value on the right, a space apart at least
    for (ValueBar* bar : window->findChildren<ValueBar*>()) {
        if (!bar->isVisibleTo(window)) continue;
        const QFontMetrics metrics(bar->font());
        const int needs = metrics.horizontalAdvance(bar->Label() + " " + bar->Value_Text()) + 2 * 6 + 2;
        if (needs > bar->width()) faults.Needs(bar, bar->Label() + " " + bar->Value_Text(), needs, bar->width());
    }
    // a statistics pane's label ends before the tab stop its figures line up at
    for (StatsPane* pane : window->findChildren<StatsPane*>()) {
        const QFontMetricsF metrics(pane->font());
        const double stop = metrics.averageCharWidth() * 14;
        for (const QString& line : pane->Text().split("\r\n")) {
            const QString label = line.section('\t', 0, 0);
            if (metrics.horizontalAdvance(label) >= stop)
                faults.Needs(pane, label, metrics.horizontalAdvance(label), stop);
        }
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(window)) continue;
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = Shown(bar->tabText(i), true);
            const int needs = bar->fontMetrics().horizontalAdvance(text);
            if (needs > bar->tabRect(i).width()) faults.Needs(bar, text, needs, bar->tabRect(i).width());
        }
    }
    return faults.lines;
}

// Texts taller than their widget: a wrapped label lower than its wrapped lines need, a line of
// text in a lower label, button or bar.
QStringList Cut_Short(QWidget* window) {
    Faults faults{Where(window), {}};
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull()) continue;
        if (label->wordWrap() || Qt::mightBeRichText(label->text())) {
            const int needs = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            if (needs > label->height()) faults.Needs(label, label->text(), needs, label->height(), " high");
            continue;
        }
        const QString text = Label_Text(label);
        const QFontMetrics metrics = label->fontMetrics();
        const int needs = metrics.height() + int(text.count('\n')) * metrics.lineSpacing();
        const int has = label->contentsRect().height() - 2 * label->margin();
        if (needs > has) faults.Needs(label, text, needs, has, " high");
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty() || qobject_cast<QTabBar*>(button->parent()))
            continue;
        const QString text = Shown(button->text(), true);
        const int needs = button->fontMetrics().height() * int(text.count('\n') + 1);
        if (needs > button->contentsRect().height())
            faults.Needs(button, text, needs, button->contentsRect().height(), " high");
    }
    for (ValueBar* bar : window->findChildren<ValueBar*>())
        if (bar->isVisibleTo(window) && QFontMetrics(bar->font()).height() > bar->height())
            faults.Needs(bar, bar->Label(), QFontMetrics(bar->font()).height(), bar->height(), " high");
    return faults.lines;
}

// Where a widget draws its text, in its parent's coordinates: a plain label's text where its
// alignment puts it, any other widget all over.
QRect Text_Area(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    const QString text = label ? Label_Text(label) : QString();
    if (text.isEmpty() || label->wordWrap()) return widget->geometry();
    const QFontMetrics metrics = label->fontMetrics();
    const QSize size(Widest_Line(metrics, text), metrics.height() + int(text.count('\n')) * metrics.lineSpacing());
    const QRect inside =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    // what runs past the label is clipped there, a fault of its width, not a neighbour's
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, inside).translated(label->pos()) &
           label->geometry();
}

bool Has_Text(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty() && label->pixmap().isNull();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return !button->text().isEmpty() && !qobject_cast<QTabBar*>(button->parent());
    return qobject_cast<const ValueBar*>(widget) || qobject_cast<const QTabBar*>(widget);
}

// A text over a neighbour: a widget with text whose text area meets a sibling's.
QStringList Overlapping(QWidget* window) {
    Faults faults{Where(window), {}};
    const QList<QWidget*> seen = Seen_In(window);
    for (QWidget* widget : seen) {
        if (!Has_Text(widget)) continue;
        const QRect area = Text_Area(widget);
        const QObjectList& siblings = widget->parent()->children();
        const int at = siblings.indexOf(widget);
        for (int i = 0; i < siblings.size(); ++i) {
            auto* sibling = qobject_cast<QWidget*>(siblings[i]);
            // each pair of texts once
            if (i == at || !sibling || !seen.contains(sibling) || (i < at && Has_Text(sibling))) continue;
            if (area.intersects(Text_Area(sibling)))
                faults.Add(widget, Shown(widget->property("text").toString(), true), "overlaps " + Name(sibling));
        }
    }
    return faults.lines;
}

// A widget reaching beyond its parent, so that part of it is never drawn (the contents of a
// scrolled area aside, which scroll into view).
QStringList Outside(QWidget* window) {
    Faults faults{Where(window), {}};
    for (QWidget* widget : Seen_In(window)) {
        QWidget* parent = widget->parentWidget();
        if (auto* area = qobject_cast<QAbstractScrollArea*>(parent->parentWidget()); area && area->viewport() == parent)
            continue;
        if (!parent->rect().contains(widget->geometry()))
            faults.Add(widget, Shown(widget->property("text").toString(), true),
                       QString("lies at %1,%2 %3x%4 outside %5 of %6x%7")
                           .arg(widget->x())
                           .arg(widget->y())
                           .arg(widget->width())
                           .arg(widget->height())
                           .arg(Name(parent))
                           .arg(parent->width())
                           .arg(parent->height()));
    }
    return faults.lines;
}

QStringList All_Faults(QWidget* window) {
    return Cut_Off(window) + Cut_Short(window) + Overlapping(window) + Outside(window);
}

// The help the status pane gives for each control the pointer rests on, and for each tab, fits
// the pane.
QStringList Status_Help_Faults(frmMain* window) {
    QStringList faults;
    QLabel* pane = window->Info_Status();
    auto point_at = [&](QWidget* widget, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        const QString text = pane->text();
        const int needs = pane->fontMetrics().horizontalAdvance(text);
        const int has = pane->contentsRect().width() - 2 * std::max(pane->indent(), 0);
        if (needs > has)
            faults << QString("%1: %2 \"%3\" needs %4 px, has %5 (pointing at %6)")
                          .arg(Where(window), Name(pane), text)
                          .arg(needs)
                          .arg(has)
                          .arg(Name(widget));
    };
    for (QWidget* widget : Seen_In(window)) point_at(widget, widget->rect().center());
    QTabBar* tabs = window->Tabs()->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab) point_at(tabs, tabs->tabRect(tab).center());
    return faults;
}

// Every menu of the bar, and the menus within them.
QList<QMenu*> Menus_Of(const QList<QAction*>& actions) {
    QList<QMenu*> menus;
    for (QAction* action : actions)
        if (QMenu* menu = action->menu()) menus << menu << Menus_Of(menu->actions());
    return menus;
}

// A menu bar shows every menu's title; each menu shows every item's text and shortcut whole
// and fits on the least screen.
QStringList Menu_Faults(QMainWindow* window) {
    Faults faults{Where(window), {}};
    QMenuBar* bar = window->menuBar();
    for (QAction* action : bar->actions())
        if (action->isVisible() && !bar->rect().contains(bar->actionGeometry(action)))
            faults.Add(bar, Shown(action->text(), true), "is not on the menu bar");
    if (auto* more = bar->findChild<QToolButton*>(); more && more->isVisibleTo(bar))
        faults.Add(bar, "", "hides menus behind its extension button");
    for (QMenu* menu : Menus_Of(bar->actions())) {
        menu->ensurePolished();
        const QSize size = menu->sizeHint();
        if (size.width() > Least_Screen.width() || size.height() > Least_Screen.height())
            faults.Add(menu, Shown(menu->title(), true),
                       QString("is %1x%2, more than the screen").arg(size.width()).arg(size.height()));
        const QFontMetrics metrics(menu->font());
        QSet<int> columns;
        for (QAction* action : menu->actions()) {
            if (!action->isVisible()) continue;
            columns << menu->actionGeometry(action).left();
            if (action->isSeparator()) continue;
            const QString text = Shown(action->text(), true);
            const QString keys = action->shortcut().toString(QKeySequence::NativeText);
            const int needs =
                metrics.horizontalAdvance(text) + (keys.isEmpty() ? 0 : metrics.horizontalAdvance("  " + keys));
            if (needs > menu->actionGeometry(action).width())
                faults.Needs(menu, text + (keys.isEmpty() ? "" : "\t" + keys), needs,
                             menu->actionGeometry(action).width());
        }
        // a menu too tall for the screen runs on in further columns
        if (columns.size() > 1)
            faults.Add(menu, Shown(menu->title(), true), QString("takes %1 columns").arg(columns.size()));
    }
    return faults.lines;
}

// A window, or a message box, fits on the least screen, its frame included.
QStringList Beyond_Screen(QWidget* window) {
    const QSize outer = window->frameGeometry().size();
    if (outer.width() <= Least_Screen.width() && outer.height() <= Least_Screen.height()) return {};
    return {QString("%1 is %2x%3, more than the screen").arg(Where(window)).arg(outer.width()).arg(outer.height())};
}

// A message box fits on the least screen, and its text is shown whole.
QStringList Box_Faults(QMessageBox* box) {
    QStringList faults = All_Faults(box);
    if (!Beyond_Screen(box).isEmpty()) faults << Beyond_Screen(box).front() + ": \"" + box->text() + "\"";
    return faults;
}

// Each check finds the fault it is for, in a window made to have it.
TEST(LayoutChecks, EachFindsItsFault) {
    QWidget window;
    window.setObjectName("frmFaulty");
    window.resize(300, 200);
    auto* narrow = new QLabel("Schwerpunkt des Rumpfes", &window);
    narrow->setObjectName("lblNarrow");
    narrow->setGeometry(10, 10, 40, 20);
    auto* low =
        new QLabel("Der Schwerpunkt liegt hinter dem Neutralpunkt, und das Modell wird nicht fliegen.", &window);
    low->setObjectName("lblLow");
    low->setWordWrap(true);
    low->setGeometry(10, 40, 120, 16);
    auto* under = new QLabel("Neutralpunkt", &window);
    under->setObjectName("lblUnder");
    under->setGeometry(160, 10, 120, 20);
    auto* over = new QLabel("Höhenleitwerk", &window);
    over->setObjectName("lblOver");
    over->setGeometry(160, 14, 120, 20);
    auto* beyond = new QPushButton("OK", &window);
    beyond->setObjectName("cmdBeyond");
    beyond->setGeometry(250, 170, 80, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto names = [](const QStringList& faults) {
        QStringList found;
        for (const QString& fault : faults) found << fault.section(' ', 1, 1);
        found.removeDuplicates();
        return found;
    };
    EXPECT_EQ(names(Cut_Off(&window)), QStringList{"lblNarrow"});
    EXPECT_EQ(names(Cut_Short(&window)), QStringList{"lblLow"});
    EXPECT_EQ(names(Overlapping(&window)), QStringList{"lblUnder"});
    EXPECT_EQ(names(Outside(&window)), QStringList{"cmdBeyond"});
    window.resize(1100, 200);
    EXPECT_EQ(Beyond_Screen(&window).size(), 1);
}

// The window's language as the program installs it: its own texts, Qt's for the standard
// buttons, and the lookup for the texts the core composes.
class LayoutTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const QDir data(VANU_SOURCE_DATA);
        for (const QString& name : data.entryList({"*.cfg"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(data.filePath(name), dir_.filePath(name)));
        const QString code = GetParam();
        if (!code.isEmpty()) {
            ASSERT_TRUE(own_.load(":/i18n/vanu_" + code + ".qm"));
            QCoreApplication::installTranslator(&own_);
            ASSERT_TRUE(qt_.load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
            QCoreApplication::installTranslator(&qt_);
            Set_Text_Lookup([](std::string_view english) { return Tr(english).toStdString(); });
        }
    }
    void TearDown() override {
        Set_Text_Lookup(nullptr);
        QCoreApplication::removeTranslator(&own_);
        QCoreApplication::removeTranslator(&qt_);
        for (QWidget* top : QApplication::topLevelWidgets()) top->hide();
    }

    QString Language() const { return *GetParam() ? GetParam() : "en"; }

    QTemporaryDir dir_;
    QTranslator own_, qt_;
};

// The least size a user can give a window.
void To_Least_Size(QWidget* window) {
    window->resize(window->minimumSizeHint().expandedTo(window->minimumSize()));
    QCoreApplication::processEvents();
}

// Runs `measure` on the modal dialog named `name` that `open` brings up, at its first size and
// at its least, then closes it.
void Measure_Modal(const QString& name, QStringList& faults, const std::function<void()>& open) {
    test::When_Modal(name, [&faults](QWidget* dialog) {
        QCoreApplication::processEvents();
        faults << All_Faults(dialog);
        To_Least_Size(dialog);
        faults << All_Faults(dialog) << Beyond_Screen(dialog);
        static_cast<QDialog*>(dialog)->reject();
    });
    open();
}

TEST_P(LayoutTest, NothingIsCutOffOrOverlapsAtTheDefaultAndTheLeastSize) {
    test::Watchdog watchdog(60000);
    struct Pass {
        bool least, imperial;
        bool nose_light;  // a design that does not fly, so the windows offer their remedies
    };
    // the least size also in imperial units, whose captions differ
    for (const Pass pass : {Pass{false, false, false}, Pass{true, false, false}, Pass{true, true, false},
                            Pass{false, false, true}, Pass{true, true, true}}) {
        const bool least = pass.least, imperial = pass.imperial;
        State state;
        auto window = std::make_unique<frmMain>(state);
        window->Start(dir_.path().toStdString());
        if (imperial) window->Action("mnuImperial")->trigger();
        if (pass.nose_light) {
            Bar_Value(state, MainTab, NoseMassBar) = state.Limits(MainTab, NoseMassBar, Limit_Min);
            window->Render();
        }
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        if (least) window->resize(window->minimumSize().expandedTo(window->minimumSizeHint()));
        window->Action("mnuUpdate")->trigger();  // the statistics panes filled
        window->Action("mnuFly")->trigger();     // and the report of Will it Fly?
        QStringList faults = Menu_Faults(window.get());
        for (int tab = 0; tab < 5; ++tab) {
            window->Tabs()->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            faults << All_Faults(window.get()) << Status_Help_Faults(window.get());
        }
        faults << Beyond_Screen(window.get());
        for (const char* item : {"mnuBalance", "mnuMap", "mnuThrow", "mnuMakeItFly", "mnuManual"}) {
            window->Action(item)->trigger();
            QCoreApplication::processEvents();
        }
        // the figures' sentences once they have been worked out, and a cell of the map pointed at
        const auto worked_out = [&] {
            return window->Map_Window()->Maps_Shown() > 0 && window->Fix_Window()->Shown() &&
                   window->Throw_Window()->Current();
        };
        EXPECT_TRUE(QTest::qWaitFor(worked_out, 20000));
        Map_View* map = window->Map_Window()->View();
        QMouseEvent point(QEvent::MouseMove, map->Cell_Centre(64, 64), map->mapToGlobal(map->Cell_Centre(64, 64)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(map, &point);
        ConfigEditor config(window.get(), state);
        OpenConfig open(window.get(), state);
        SplashBox about(window.get());
        for (QDialog* dialog : std::initializer_list<QDialog*>{&config, &open, &about}) {
            dialog->setModal(false);
            dialog->show();
        }
        QCoreApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != window.get()) {
                if (least) To_Least_Size(top);
                faults << All_Faults(top) << Beyond_Screen(top);
            }
        // why O&K refused a box, beside the boxes
        config.txtConfig_Filename->setText("no");
        config.cmdOK->click();
        faults << All_Faults(&config);
        config.txtConfig_Filename->setText("light.cfg");
        for (const char* typed : {"-1", "1E+39", "1E-46"}) {
            config.Number_Box[3]->setText(typed);
            config.cmdOK->click();
            faults << All_Faults(&config);
        }
        // the input box of the density calculators, and the template options
        config.setModal(true);
        for (QPushButton* calculator : {config.cmdWing, config.cmdFuse})
            Measure_Modal("InputBox", faults, [calculator] { calculator->click(); });
        state.Template_Margin = 0;  // with its warning
        Measure_Modal("frmTemplateOptions", faults, [&] { Run_Template_Options(window.get(), state, "A4", "Letter"); });
        faults.removeDuplicates();
        EXPECT_TRUE(faults.isEmpty()) << Language().toStdString() << (least ? ", least size" : ", default size")
                                      << (imperial ? ", imperial" : "")
                                      << (pass.nose_light ? ", no nose mass:\n" : ":\n")
                                      << faults.join('\n').toStdString();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != window.get()) top->hide();
    }
}

// Asks the commands' questions in the window's own message boxes, measures each box as it comes
// up and answers it so that the command goes on (Yes, else OK); a file dialog is answered with
// `File`.
class MeasuredPrompts : public Prompts {
public:
    MeasuredPrompts(QtPrompts& window, QStringList& faults) : window_(window), faults_(faults) {}
    Answer Message_Box(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override {
        ++Asked;
        test::When_Modal_Where([](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
                               [this](QWidget* modal) {
                                   auto* box = static_cast<QMessageBox*>(modal);
                                   faults_ << Box_Faults(box);
                                   QAbstractButton* yes = box->button(QMessageBox::Yes);
                                   test::Click_Later(yes ? yes : box->button(QMessageBox::Ok));
                               },
                               "message box");
        return window_.Message_Box(text, buttons, icon, title);
    }
    std::optional<std::string> Open_File(const FileDialog&) override { return File; }
    std::optional<std::string> Save_File(const FileDialog&) override { return File; }
    std::string Input_Box(const std::string&, const std::string&) override { return {}; }
    Answer Show_Template_Options(State&) override { return Answer::OK; }

    std::string File;
    int Asked = 0;

private:
    QtPrompts& window_;
    QStringList& faults_;
};

// A printer that fails and files that cannot be written, with errors as the system words them.
class FailingOutput : public PlanOutput {
public:
    PrintReport Print_Pages(const State&) override { return Report(); }
    std::optional<std::string> Save_Plans(const State&, const std::string& path) override { return Refused(path); }
    PrintReport Print_Templates(const State&) override { return Report(); }
    std::optional<std::string> Save_Templates(const State&, const std::string& path) override { return Refused(path); }
    double Template_Sheets(const State&) override { return 240; }
    std::optional<std::string> Export_Outlines(const State&, const std::string& path) override { return Refused(path); }
    std::optional<std::string> Export_Aero(const State&, const std::string& path) override { return Refused(path); }

    bool No_Printer = false;

private:
    PrintReport Report() const {
        if (No_Printer) return {PrintOutcome::NoPrinter, ""};
        return {PrintOutcome::Failed, "The printer \"Office LaserJet 4250\" stopped the job: out of paper in tray 2"};
    }
    static std::string Refused(const std::string& path) { return "cannot write " + path + ": Permission denied"; }
};

// Every message box of the commands, in the window's language, on the least screen.
TEST_P(LayoutTest, EveryMessageBoxFitsTheScreenAndShowsItsTextWhole) {
    test::Watchdog watchdog(60000);
    State window_state;
    frmMain window(window_state);
    window.Start(dir_.path().toStdString());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList faults;
    MeasuredPrompts prompts(window.prompts(), faults);
    FailingOutput output;
    const std::string dir = dir_.path().toStdString();
    const std::string nowhere = dir + "/a folder nobody made/Dart";
    struct Case {
        const char* name;
        std::function<void(State&)> run;
    };
    const Case cases[] = {
        {"New Design", [&](State& s) { Cmd_New_Design(s, prompts); }},
        {"Open Design of a damaged file",
         [&](State& s) {
             QFile damaged(dir_.filePath("damaged.vn"));
             ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
             damaged.write("\"Dart\",\"default.cfg\"\r\nnot a number\r\n");
             damaged.close();
             prompts.File = damaged.fileName().toStdString();
             Cmd_Open_Design(s, prompts);
         }},
        {"Save Design into no folder",
         [&](State& s) {
             prompts.File = nowhere + ".vn";
             Cmd_Save_Design(s, prompts);
         }},
        {"Save Configuration into no folder",
         [&](State& s) {
             prompts.File = nowhere + ".cfg";
             Cmd_Save_Config(s, prompts);
         }},
        {"Print Plans of an untitled design", [&](State& s) { Cmd_Print_Plans(s, prompts, output); }},
        {"Print Plans before Will it Fly?",
         [&](State& s) {
             s.Design.Glider_Name = "Dart";
             Cmd_Print_Plans(s, prompts, output);
         }},
        {"Print Plans on a failing printer",
         [&](State& s) {
             s.Design.Glider_Name = "Dart";
             Cmd_Will_It_Fly(s);
             prompts.File = nowhere + ".pdf";
             Cmd_Print_Plans(s, prompts, output);
             output.No_Printer = true;
             Cmd_Print_Plans(s, prompts, output);
             output.No_Printer = false;
         }},
        {"Print Full-Size Templates",
         [&](State& s) {
             s.Design.Glider_Name = "Dart";
             Cmd_Will_It_Fly(s);
             prompts.File = nowhere + " templates.pdf";
             Cmd_Print_Templates(s, prompts, output);
         }},
        {"Export Outlines and Export for AVL / XFLR5",
         [&](State& s) {
             s.Design.Glider_Name = "Dart";
             Cmd_Will_It_Fly(s);
             prompts.File = nowhere + ".dxf";
             Cmd_Export_Outlines(s, prompts, output);
             prompts.File = nowhere + ".avl";
             Cmd_Export_Aero(s, prompts, output);
         }},
        {"Exit", [&](State& s) { Cmd_Exit(s, prompts); }},
        {"start with a damaged default.cfg",
         [&](State& s) {
             QTemporaryDir damaged;
             QFile config(damaged.filePath("default.cfg"));
             ASSERT_TRUE(config.open(QIODevice::WriteOnly));
             config.write("\"Light\"\r\n");
             config.close();
             Start_Up(s, prompts, damaged.path().toStdString());
         }},
    };
    for (const Case& c : cases) {
        State state;
        Start_Up(state, prompts, dir);
        prompts.Asked = 0;
        c.run(state);
        EXPECT_GT(prompts.Asked, 0) << c.name << " showed no message";
    }
    // the file dialog's own questions, for a name with quotes in it that it reads itself
    QFile existing(dir_.filePath("my \"best\" glider.vn"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    for (const bool save : {false, true}) {
        FileDialogBox files(&window, "Vanu", dir_.path(), "Glider Files (*.vn)");
        files.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        files.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        files.findChild<QLineEdit*>("fileNameEdit")->setText(save ? "my \"best\" glider.vn" : "my \"worst\" glider.vn");
        QString said;
        test::When_Modal_Where([](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
                               [&](QWidget* modal) {
                                   auto* box = static_cast<QMessageBox*>(modal);
                                   faults << Box_Faults(box);
                                   said = box->text();
                                   box->reject();
                               },
                               "file dialog's question");
        files.accept();
        const QString english = save ? "already exists" : "File not found";
        EXPECT_EQ(said.contains(english), Language() == "en") << said.toStdString();
    }
    // the new language's word, from the window itself
    for (QAction* language : window.findChild<QMenu*>("mnuLanguage")->actions()) {
        test::When_Modal_Where([](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
                               [&faults](QWidget* modal) {
                                   faults << Box_Faults(static_cast<QMessageBox*>(modal));
                                   static_cast<QMessageBox*>(modal)->accept();
                               },
                               "language message");
        if (!language->isChecked()) language->trigger();
        QCoreApplication::processEvents();
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << Language().toStdString() << ":\n" << faults.join('\n').toStdString();
}

// In each menu, and in the menu bar, every access key leads to one item.
TEST_P(LayoutTest, AccessKeysAreOnePerItemInEachMenu) {
    State state;
    frmMain window(state);
    window.Start(dir_.path().toStdString());
    auto keys_of = [](const QList<QAction*>& actions) {
        QStringList keys;
        for (QAction* action : actions) {
            const QRegularExpressionMatch key = QRegularExpression("&([^&])").match(action->text());
            if (key.hasMatch()) keys << key.captured(1).toLower();
        }
        return keys;
    };
    std::vector<QList<QAction*>> menus{window.menuBar()->actions()};
    for (QMenu* menu : Menus_Of(window.menuBar()->actions())) menus.push_back(menu->actions());
    for (const QList<QAction*>& actions : menus) {
        const QStringList keys = keys_of(actions);
        QStringList unique = keys;
        unique.removeDuplicates();
        EXPECT_EQ(keys.size(), unique.size()) << keys.join(' ').toStdString();
    }
}

// The entry box shows the value it offers whole: each bar's value as the design has it and at
// its two limits, in either units.
TEST(EntryBox, ShowsTheValueItOffersWhole) {
    test::Watchdog watchdog(60000);
    QTemporaryDir dir;
    const QDir data(VANU_SOURCE_DATA);
    for (const QString& name : data.entryList({"*.cfg"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(data.filePath(name), dir.filePath(name)));
    State state;
    frmMain window(state);
    window.Start(dir.path().toStdString());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList faults;
    int shown = 0;
    for (const char* units : {"mnuMetric", "mnuImperial"}) {
        window.Action(units)->trigger();
        for (int tab = 0; tab < 4; ++tab)
            for (int row = 0; row < Bar_Rows; ++row) {
                if (!window.Bar(tab, row) || !state.View.Bars[tab][row].Enabled) continue;
                const float as_designed = Bar_Value(state, tab, row);
                for (const float value :
                     {as_designed, state.Limits(tab, row, Limit_Min), state.Limits(tab, row, Limit_Max)}) {
                    Bar_Value(state, tab, row) = value;
                    test::When_Modal("frmEnter", [&](QWidget* box) {
                        ++shown;
                        QLineEdit* entry = static_cast<EntryBox*>(box)->txtEnter;
                        const int frame = entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, entry);
                        // the line edit keeps 2 px beside its text and 1 for the caret
                        const int needs = entry->fontMetrics().horizontalAdvance(entry->text()) + 2 * (frame + 2) + 1;
                        if (needs > entry->width())
                            faults << QString("frmEnter: %1 \"%2\" needs %3 px, has %4 (%5)")
                                          .arg(Name(entry), entry->text())
                                          .arg(needs)
                                          .arg(entry->width())
                                          .arg(units);
                        static_cast<QDialog*>(box)->reject();
                    });
                    Type_Value(state, window.prompts(), tab, row);
                }
                Bar_Value(state, tab, row) = as_designed;
            }
    }
    EXPECT_GT(shown, 30);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest, ::testing::Values("", "de", "fr", "es"),
                         [](const auto& info) { return std::string(*info.param ? info.param : "en"); });

}  // namespace
}  // namespace vanu

// The tests run on an offscreen screen of the least size the program is made for.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath("screen.json");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(QString(R"({"screens": [{"name": "least", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                           .arg(vanu::Least_Screen.width())
                           .arg(vanu::Least_Screen.height())
                           .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    }
    return vanu::test::Qt_Main(argc, argv);
}
