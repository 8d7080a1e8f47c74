// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing is cut off or overlaps in any language: the window at its default and its least size,
// its menus, the Balance, Flyability Map, Throw It, Make It Fly and manual windows, the
// configuration, Open Configuration, About, template options, input and entry boxes, and the
// message boxes of the commands, each measured as it is shown on the least screen the program
// is made for, with the checks of layout_checks.h.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/commands.h"
#include "app/history.h"
#include "app/plan_output.h"
#include "layout_checks.h"
#include "model/limits.h"
#include "model/text_mark.h"
#include "modal_answers.h"
#include "qt_main.h"
#include "ui/config/config_editor.h"
#include "ui/enter/entry_box.h"
#include "ui/fix/fix_window.h"
#include "ui/help/manual_window.h"
#include "ui/language/language.h"
#include "ui/main/file_dialog.h"
#include "ui/main/main_window.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "ui/open/open_config.h"
#include "ui/print/template_options.h"
#include "ui/splash/splash_box.h"
#include "ui/throw/throw_window.h"

namespace vanu {
namespace {

using namespace test;

// Each check finds the fault it is for, in a window made to have it.
TEST(LayoutChecks, EachFindsItsFault) {
    QWidget window;
    // The checks begin each fault with the window's name, which is why the access key message
    // expected below starts with "frmFaulty:".
    window.setObjectName("frmFaulty");
    window.resize(300, 200);
    auto* narrow = new QLabel("Schwerpunkt des Rumpfes", &window);
    narrow->setObjectName("lblNarrow");
    // 40 px is far too narrow for this text, and the label does not wrap, so the loss is in its
    // width.
    narrow->setGeometry(10, 10, 40, 20);
    auto* low =
        new QLabel("Der Schwerpunkt liegt hinter dem Neutralpunkt, und das Modell wird nicht fliegen.", &window);
    low->setObjectName("lblLow");
    low->setWordWrap(true);
    // With word wrap the text breaks within 120 px into several lines, while 16 px of height hold
    // about one. The fault is one of height, which Cut_Short has to find and Cut_Off must leave
    // alone.
    low->setGeometry(10, 40, 120, 16);
    auto* under = new QLabel("Neutralpunkt", &window);
    under->setObjectName("lblUnder");
    under->setGeometry(160, 10, 120, 20);
    auto* over = new QLabel("Höhenleitwerk", &window);
    over->setObjectName("lblOver");
    // The label above covers y 10 to 30 and this one y 14 to 34 over the same columns, so they
    // share a band 16 px high. The pair is expected under the name of the first label only.
    over->setGeometry(160, 14, 120, 20);
    auto* beyond = new QPushButton("OK", &window);
    beyond->setObjectName("cmdBeyond");
    // The right edge falls at 250 + 80 = 330, past the window's 300, while the bottom at 170 + 24
    // = 194 is still within its 200.
    beyond->setGeometry(250, 170, 80, 24);
    auto* figure = new QLineEdit("0.3937008", &window);
    figure->setObjectName("txtFigure");
    figure->setGeometry(10, 100, 40, 22);
    auto* choice = new QComboBox(&window);
    choice->setObjectName("cboChoice");
    // The first item added becomes the current one, so the box shows the short "A4". The fault
    // lies in the longer item, which has to be found although it is not chosen.
    choice->addItems({"A4", "Lage der Tragfläche"});
    choice->setGeometry(10, 130, 60, 22);
    // Throw It's "Launch &angle:" and "&Replay at:" as they once were in German
    auto* angle = new QLabel("Ab&wurfwinkel:", &window);
    // Qt reads & in a label as an access key only when the label has a buddy. Without this line
    // the clash on w would not exist.
    angle->setBuddy(figure);
    angle->setGeometry(160, 60, 120, 20);
    // The first & makes W the key, and the doubled && stands for a plain ampersand. W therefore
    // clashes with the w of "Ab&wurfwinkel:", whatever the case of the letters.
    auto* replay = new QPushButton("&Wiedergabe && Pause", &window);
    replay->setGeometry(160, 90, 130, 24);
    // The key here is S, after a literal ampersand. It clashes with nothing, so a check that
    // misread the && would add a fault that is not expected below.
    auto* shown_and = new QPushButton("Wing && &Stab", &window);
    shown_and->setGeometry(160, 120, 130, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto names = [](const QStringList& faults) {
        QStringList found;
        // A fault reads "window: widget ...", so the second word, at index 1, is the widget's
        // name.
        for (const QString& fault : faults) found << fault.section(' ', 1, 1);
        // One widget may be reported more than once by a check, and only which widgets are named
        // matters here.
        found.removeDuplicates();
        return found;
    };
    // The lists are compared in order as well as in content, so the names stand in the order in
    // which the widgets were made.
    EXPECT_EQ(names(Cut_Off(&window)), (QStringList{"lblNarrow", "txtFigure", "cboChoice"}));
    EXPECT_EQ(names(Cut_Short(&window)), QStringList{"lblLow"});
    EXPECT_EQ(names(Overlapping(&window)), QStringList{"lblUnder"});
    EXPECT_EQ(names(Outside(&window)), QStringList{"cmdBeyond"});
    EXPECT_EQ(Access_Key_Clashes(&window),
              QStringList{"frmFaulty: \"Ab&wurfwinkel:\" and \"&Wiedergabe && Pause\" share the access key w"});
    // Only the width grows and the height stays at 200, so exactly one fault is due.
    window.resize(1100, 200);
    EXPECT_EQ(Beyond_Screen(&window).size(), 1);
}

// The map's texts, as its painter sets them: each inside the picture, none over another.
QStringList Map_Picture_Faults(const Map_Picture& picture) {
    QStringList faults;
    std::vector<std::pair<QString, QRectF>> texts;
    for (const Picture_Text& t : picture.Texts) {
        QFont font("Liberation Sans");
        // Adding 0.5 before the cut to an integer rounds to the nearest pixel: 9.6 gives 10 and
        // 9.4 gives 9. The floor of 1 is there because Qt does not accept a pixel size of 0 or
        // less.
        font.setPixelSize(std::max(1, static_cast<int>(t.Size + 0.5)));
        const QFontMetricsF metrics(font);
        const QString text = QString::fromStdString(t.Text);
        const double width = metrics.horizontalAdvance(text), height = metrics.ascent() + metrics.descent();
        // This is the offset from the anchor to the start of the text: for a width of 60 it is 0,
        // -30 or -60. For upward text it is subtracted from Y, because y grows downward: a left
        // anchor at Y = 100 gives a span of y 40 to 100, a centred one 70 to 130 and the remaining
        // case 100 to 160.
        const double along = t.Anchor == Map_Text_Anchor::Left ? 0 : t.Anchor == Map_Text_Anchor::Centre ? -width / 2 : -width;
        // a text turned upward runs from its anchor toward the top
        const QRectF area = t.Upward ? QRectF(t.X - height / 2, t.Y - along - width, height, width)
                                     : QRectF(t.X + along, t.Y - height / 2, width, height);
        texts.emplace_back(text, area);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A text that just touches the border still counts as inside, since contains compares the
        // edges inclusively.
        if (!QRectF(0, 0, picture.Width, picture.Height).contains(texts[i].second))
            faults << QString("picMap: \"%1\" runs off the %2x%3 picture")
                          .arg(texts[i].first)
                          .arg(picture.Width)
                          .arg(picture.Height);
        // Starting at i + 1 tests each pair once and no text against itself. Areas that merely
        // share an edge do not intersect.
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].second.intersects(texts[j].second))
                faults << QString("picMap: \"%1\" overlaps \"%2\"").arg(texts[i].first, texts[j].first);
    }
    return faults;
}

// The report's lines of a figure after its label each stay on one line of the box, so that the
// figures stand in their column beside their labels.
QStringList Report_Faults(QPlainTextEdit* box) {
    QStringList faults;
    const QFontMetricsF metrics(box->font());
    // The viewport leaves out the frame and any scroll bar, and the document keeps its margin free
    // on both the left and the right, hence twice.
    const double room = box->viewport()->width() - 2 * box->document()->documentMargin();
    for (const QString& line : box->toPlainText().split('\n')) {
        // Only a line with a tab holds a figure beside a label. Other lines are prose, which may
        // wrap.
        if (!line.contains('\t')) continue;
        // The tabs have to be expanded at the box's own tab stops. Counted as ordinary characters
        // they would give a width that has nothing to do with where the figure ends.
        const double needs = metrics.size(Qt::TextExpandTabs, line, static_cast<int>(box->tabStopDistance())).width();
        if (needs > room) faults << QString("txtInfo: \"%1\" needs %2 px, has %3").arg(line).arg(needs).arg(room);
    }
    return faults;
}

// The body is empty because what the tests use, such as dir_, is inherited. Each TEST_P of this
// class runs once for each language listed at the end of the file.
class LayoutTest : public InLanguage {};

// The least size a user can give a window.
void To_Least_Size(QWidget* window) {
    // expandedTo takes the larger value in each direction: a hint of 300x500 and a set minimum of
    // 400x200 give 400x500. A widget without a layout has an invalid hint of -1x-1, and then the
    // set minimum alone counts.
    window->resize(window->minimumSizeHint().expandedTo(window->minimumSize()));
    // The layout settles while events are handled, so a measurement taken before this could still
    // see the old positions.
    QCoreApplication::processEvents();
}

// Measures the modal dialog named `name` that `open` brings up, at its first size and at its
// least, then closes it.
void Measure_Modal(const QString& name, QStringList& faults, const std::function<void()>& open) {
    // The handler has to be registered before open() runs, because a modal dialog holds that call
    // in its own event loop until something closes it.
    test::When_Modal(name, [&faults](QWidget* dialog) {
        QCoreApplication::processEvents();
        faults << All_Faults(dialog);
        To_Least_Size(dialog);
        faults << All_Faults(dialog) << Beyond_Screen(dialog);
        // Rejecting ends the dialog's loop, so that open() below returns, and it leaves without
        // accepting what the dialog offers.
        static_cast<QDialog*>(dialog)->reject();
    });
    open();
}

TEST_P(LayoutTest, NothingIsCutOffOrOverlapsAtTheDefaultAndTheLeastSize) {
    struct Pass {
        bool least, imperial;
        bool nose_light;  // a design that does not fly, so the windows offer their remedies
    };
    // both sizes also in imperial units, whose captions differ
    for (const Pass pass : {Pass{false, false, false}, Pass{true, false, false}, Pass{false, true, false},
                            Pass{true, true, false}, Pass{false, false, true}, Pass{true, true, true}}) {
        // Made inside the loop, so each pass has a watchdog of its own instead of all six sharing
        // one.
        test::Watchdog watchdog(60000);
        const bool least = pass.least, imperial = pass.imperial;
        // Declared before the window, so it is destroyed after it. The window and the dialogs
        // below work on this state to the end of the pass.
        State state;
        auto window = std::make_unique<frmMain>(state);
        window->Start(dir_.path().toStdString());
        if (imperial) window->Action("mnuImperial")->trigger();
        if (pass.nose_light) {
            // The value is written straight into the state and not through the bar, so the window
            // has to be rendered afterwards to show it.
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
            // Only the page of the current tab is visible and laid out, so each page is brought to
            // the front and its events handled before it is measured.
            window->Tabs()->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            faults << All_Faults(window.get()) << Status_Help_Faults(window.get());
        }
        faults << Report_Faults(window->Info_Box());
        faults << Beyond_Screen(window.get());
        // a build without the manual says so in a box of its own
        if (Manual_Index().isEmpty())
            test::When_Modal_Where([](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
                                   [&faults](QWidget* modal) {
                                       // The answer is registered before the menu items are
                                       // triggered. The message box would otherwise hold the
                                       // trigger of mnuManual with nobody to close it.
                                       faults << Box_Faults(static_cast<QMessageBox*>(modal));
                                       static_cast<QMessageBox*>(modal)->accept();
                                   },
                                   "the manual's absence");
        // These windows are left open side by side, so that the walk over the top-level widgets
        // further down meets them together.
        for (const char* item : {"mnuBalance", "mnuMap", "mnuThrow", "mnuMakeItFly", "mnuManual"}) {
            window->Action(item)->trigger();
            QCoreApplication::processEvents();
        }
        // the figures' sentences once they have been worked out, and a cell of the map pointed at
        const auto worked_out = [&] {
            // The map, the remedies and the throw are not ready when their windows open. Measured
            // too early, the windows would be checked without the texts that their results bring.
            return window->Map_Window()->Maps_Shown() > 0 && window->Fix_Window()->Shown() &&
                   window->Throw_Window()->Current();
        };
        // EXPECT and not ASSERT: if the results do not come within 20 seconds the test fails, but
        // the windows are still measured and their faults reported.
        EXPECT_TRUE(QTest::qWaitFor(worked_out, 20000));
        Map_View* map = window->Map_Window()->View();
        // The event carries the centre of cell 64, 64 twice, once in the map's own coordinates and
        // once in the screen's. Sent directly, it does not depend on where the real pointer is.
        QMouseEvent point(QEvent::MouseMove, map->Cell_Centre(64, 64), map->mapToGlobal(map->Cell_Centre(64, 64)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(map, &point);
        // The three dialogs are children of the window but live on the stack. Being declared after
        // the window they are destroyed first and leave its list of children. In the opposite
        // order the window would delete them itself.
        ConfigEditor config(window.get(), state);
        OpenConfig open(window.get(), state);
        SplashBox about(window.get());
        for (QDialog* dialog : std::initializer_list<QDialog*>{&config, &open, &about}) {
            // Shown without being modal, the dialogs do not block one another and can all be open
            // during one walk.
            dialog->setModal(false);
            dialog->show();
        }
        QCoreApplication::processEvents();
        // The main window is left out because its pages were measured one by one above, and
        // To_Least_Size is applied to the others only in the passes for the least size.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != window.get()) {
                if (least) To_Least_Size(top);
                faults << All_Faults(top) << Beyond_Screen(top);
            }
        // The map's texts are painted and are not widgets, so the walk above cannot see them.
        // Their places come from the picture instead.
        faults << Map_Picture_Faults(map->Picture());
        // why O&K refused a box, beside the boxes
        config.txtConfig_Filename->setText("no");
        config.cmdOK->click();
        faults << All_Faults(&config);
        // The file name refused above is replaced first, so that the figure typed next is what the
        // dialog has to answer for.
        config.txtConfig_Filename->setText("light.cfg");
        // One figure is negative, one lies above the largest float of about 3.4E+38, and one lies
        // below the smallest of about 1.4E-45.
        for (const char* typed : {"-1", "1E+39", "1E-46"}) {
            config.Number_Box[3]->setText(typed);
            config.cmdOK->click();
            faults << All_Faults(&config);
        }
        // the input box of the density calculators, and the template options
        config.setModal(true);
        // Each click opens a modal box and returns only once Measure_Modal has rejected it, so the
        // two boxes come up one after the other.
        for (QPushButton* calculator : {config.cmdWing, config.cmdFuse})
            Measure_Modal("InputBox", faults, [calculator] { calculator->click(); });
        state.Template_Margin = 0;  // with its warning
        Measure_Modal("frmTemplateOptions", faults, [&] { Run_Template_Options(window.get(), state, "A4", "Letter"); });
        // The configuration is measured several times in a pass, and a fault that stays would
        // otherwise be listed each time.
        faults.removeDuplicates();
        // The heading tells which of the passes failed, as in "de, least size, imperial, no nose
        // mass:", followed by one fault on each line.
        EXPECT_TRUE(faults.isEmpty()) << Language().toStdString() << (least ? ", least size" : ", default size")
                                      << (imperial ? ", imperial" : "")
                                      << (pass.nose_light ? ", no nose mass:\n" : ":\n")
                                      << faults.join('\n').toStdString();
        // A window that outlived this pass while still visible would be measured again in the next
        // one, under the wrong heading.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != window.get()) top->hide();
    }
}

// Asks the commands' questions in the window's own message boxes, measures each box as it comes
// up and answers it so that the command goes on (Yes, else OK); a file dialog is answered with
// `File`.
class MeasuredPrompts : public Prompts {
public:
    // Both arguments are kept as references, so the window's prompts and the list of faults must
    // outlive this object.
    MeasuredPrompts(QtPrompts& window, QStringList& faults) : window_(window), faults_(faults) {}
    Answer Message_Box(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override {
        // The tests set this count back to 0 and read it afterwards, to tell a command that showed
        // a clean box from one that showed none.
        ++Asked;
        test::When_Modal_Where([](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
                               [this](QWidget* modal) {
                                   auto* box = static_cast<QMessageBox*>(modal);
                                   faults_ << Box_Faults(box);
                                   // button() returns null when the box has no Yes, and OK is then
                                   // pressed instead.
                                   QAbstractButton* yes = box->button(QMessageBox::Yes);
                                   test::Click_Later(yes ? yes : box->button(QMessageBox::Ok));
                               },
                               "message box");
        // The real box of the window is shown and its answer handed back, so the command goes on
        // from the button that was pressed. This call blocks, which is why the handler is
        // registered first.
        return window_.Message_Box(text, buttons, icon, title);
    }
    // File is read at the moment a command asks, so a case sets it before it runs the command. It
    // keeps its value until another case changes it.
    std::optional<std::string> Open_File(const FileDialog&) override { return File; }
    std::optional<std::string> Save_File(const FileDialog&) override { return File; }
    std::string Input_Box(const std::string&, const std::string&) override { return {}; }
    // Answered at once without a dialog, since the template options are measured in the test of
    // the windows.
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
    // The returned text is the error, so each save and export here fails without touching the
    // disk.
    std::optional<std::string> Save_Plans(const State&, const std::string& path) override { return Refused(path); }
    PrintReport Print_Templates(const State&) override { return Report(); }
    std::optional<std::string> Save_Templates(const State&, const std::string& path) override { return Refused(path); }
    double Template_Sheets(const State&) override { return 240; }
    std::optional<std::string> Export_Outlines(const State&, const std::string& path) override { return Refused(path); }
    std::optional<std::string> Export_Aero(const State&, const std::string& path) override { return Refused(path); }

    // Switches the two print calls from a failed job, which has an error text, to the outcome
    // without a printer, whose text is empty.
    bool No_Printer = false;

private:
    PrintReport Report() const {
        if (No_Printer) return {PrintOutcome::NoPrinter, ""};
        return {PrintOutcome::Failed, "The printer \"Office LaserJet 4250\" stopped the job: out of paper in tray 2"};
    }
    // The whole path goes into the message, so a long path also tests how the box copes with long
    // words.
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
    // The folder does not exist, so writing there fails, and its name makes the path in the
    // messages longer.
    const std::string nowhere = dir + "/a folder nobody made/Dart";
    struct Case {
        // Each case gets a State freshly started, so a name or a verdict set by one does not reach
        // the next. The prompts and the output, however, are shared by all of them.
        const char* name;
        std::function<void(State&)> run;
    };
    const Case cases[] = {
        {"New Design", [&](State& s) { Cmd_New_Design(s, prompts); }},
        {"Open Design of a damaged file",
         [&](State& s) {
             QFile damaged(dir_.filePath("damaged.vn"));
             // Inside the lambda a failed ASSERT leaves only the lambda. The command then does not
             // run, and the count of messages fails the case as well.
             ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
             damaged.write("\"Dart\",\"default.cfg\"\r\nnot a number\r\n");
             // Closing writes out what is still buffered, so the command reads the complete file.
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
             // With a name but no run of Will it Fly?, the command gets past the objection of the
             // case before and meets the next one.
             s.Design.Glider_Name = "Dart";
             Cmd_Print_Plans(s, prompts, output);
         }},
        {"Print Plans on a failing printer",
         [&](State& s) {
             s.Design.Glider_Name = "Dart";
             // The name and the verdict are both in place, so the command gets as far as the
             // output, whose failure is what is to be shown.
             Cmd_Will_It_Fly(s);
             prompts.File = nowhere + ".pdf";
             Cmd_Print_Plans(s, prompts, output);
             output.No_Printer = true;
             Cmd_Print_Plans(s, prompts, output);
             // The output is shared with the cases that follow, so the switch is put back.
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
             // A folder of its own keeps the damaged file away from dir_, from which the other
             // cases start. It is removed when the lambda ends.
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
        // Set back after Start_Up, which uses the same prompts, so that only messages of the
        // command itself are counted.
        prompts.Asked = 0;
        c.run(state);
        // An empty list of faults proves nothing if no box came up, so each case must have asked
        // at least once.
        EXPECT_GT(prompts.Asked, 0) << c.name << " showed no message";
    }
    // the file dialog's own questions, for a name with quotes in it that it reads itself
    QFile existing(dir_.filePath("my \"best\" glider.vn"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    // Opening names a file that does not exist and saving names the one made above, so the first
    // pass brings the question of a missing file and the second that of an existing one.
    for (const bool save : {false, true}) {
        FileDialogBox files(&window, "Vanu", dir_.path(), "Glider Files (*.vn)");
        files.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        files.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // fileNameEdit is the object name of the name box in the file dialog that Qt draws itself.
        // Setting its text stands for typing the name.
        files.findChild<QLineEdit*>("fileNameEdit")->setText(save ? "my \"best\" glider.vn" : "my \"worst\" glider.vn");
        // kept by the answer itself, which outlives this pass when no question comes
        auto said = std::make_shared<QString>();
        test::When_Modal_Where([](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
                               [&faults, said](QWidget* modal) {
                                   auto* box = static_cast<QMessageBox*>(modal);
                                   faults << Box_Faults(box);
                                   *said = box->text();
                                   // Rejecting declines the question, so the existing file is not
                                   // agreed to.
                                   box->reject();
                               },
                               "file dialog's question");
        files.accept();
        const QString english = save ? "already exists" : "File not found";
        // The English words must appear when the language is English and must not appear in any
        // other, which catches a question left untranslated as well as a wrong one.
        EXPECT_EQ(said->contains(english), Language() == "en") << said->toStdString();
    }
    // the new language's word, from the window itself
    for (QAction* language : window.findChild<QMenu*>("mnuLanguage")->actions()) {
        test::When_Modal_Where([](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
                               [&faults](QWidget* modal) {
                                   faults << Box_Faults(static_cast<QMessageBox*>(modal));
                                   static_cast<QMessageBox*>(modal)->accept();
                               },
                               "language message");
        // The language in use is already checked and is passed over, since choosing it would
        // change nothing.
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
            // Takes the first & that is followed by another character and lowers that character's
            // case, since access keys ignore case: "&File" gives f. An item without one, such as a
            // separator, adds nothing.
            const QRegularExpressionMatch key = QRegularExpression("&([^&])").match(action->text());
            if (key.hasMatch()) keys << key.captured(1).toLower();
        }
        return keys;
    };
    // The bar is a group of its own beside the menus. The same key may serve in two menus, but not
    // twice within one group.
    std::vector<QList<QAction*>> menus{window.menuBar()->actions()};
    for (QMenu* menu : Menus_Of(window.menuBar()->actions())) menus.push_back(menu->actions());
    for (const QList<QAction*>& actions : menus) {
        const QStringList keys = keys_of(actions);
        QStringList unique = keys;
        // removeDuplicates changes the list itself, so it works on a copy. Keys f, e, f leave 2 of
        // 3, and the sizes differ.
        unique.removeDuplicates();
        EXPECT_EQ(keys.size(), unique.size()) << keys.join(' ').toStdString();
    }
}

// In each window and dialog every access key leads to one control.
TEST_P(LayoutTest, AccessKeysAreOnePerControlInEachWindow) {
    test::Watchdog watchdog(60000);
    State state;
    frmMain window(state);
    window.Start(dir_.path().toStdString());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const char* item : {"mnuBalance", "mnuMap", "mnuThrow", "mnuMakeItFly", "mnuManual"})
        window.Action(item)->trigger();
    ConfigEditor config(&window, state);
    OpenConfig open(&window, state);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&config, &open}) {
        // Modal dialogs would block the other windows, and here all of them have to be visible for
        // the walk below.
        dialog->setModal(false);
        dialog->show();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Fix_Window()->Shown(); }, 20000));  // its Apply buttons
    QStringList faults;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            faults << Access_Key_Clashes(top);
    // Registered before Run_Template_Options, which does not return until the dialog is closed.
    // That dialog is therefore not among the windows of the walk above.
    test::When_Modal("frmTemplateOptions", [&faults](QWidget* dialog) {
        QCoreApplication::processEvents();
        faults << Access_Key_Clashes(dialog);
        static_cast<QDialog*>(dialog)->reject();
    });
    Run_Template_Options(&window, state, "A4", "Letter");
    EXPECT_TRUE(faults.isEmpty()) << Language().toStdString() << ":\n" << faults.join('\n').toStdString();
}

// Undo and Redo name the step they take back or bring back: the Edit menu shows each whole.
TEST_P(LayoutTest, TheEditMenuShowsEveryStepItNamesWhole) {
    State state;
    frmMain window(state);
    window.Start(dir_.path().toStdString());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList faults;
    int named = 0;
    for (int tab = 0; tab < 4; ++tab)
        for (int row = 0; row < Bar_Rows; ++row) {
            // Not every row of a tab has a bar, so Bar is tested before the state is read, and a
            // disabled bar cannot be dragged.
            if (!window.Bar(tab, row) || !state.View.Bars[tab][row].Enabled) continue;
            // a drag of the bar, taken back: Undo names the step before, Redo this one
            Bar_Mouse_Down(state, window.prompts(), tab, row, MouseButton::Left);
            Bar_Mouse_Move(state, tab, row, 40);
            // Letting go ends the drag, so that the move becomes one step that Undo can name.
            Bar_Mouse_Up(state);
            // The drag went to the state and not through the window, so the menu takes up the new
            // step's name only when rendered.
            window.Render();
            faults << Menu_Faults(&window);
            Cmd_Undo(state);
            window.Render();
            faults << Menu_Faults(&window);
            // The bool adds 1 when there is a step to redo and 0 when the drag left none.
            named += !Redo_Step_Name(state).empty();
        }
    // Guards against a loop that named next to nothing, in which case an empty list of faults
    // would mean little.
    EXPECT_GT(named, 10);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << Language().toStdString() << ":\n" << faults.join('\n').toStdString();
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
                // Kept so that it can be put back after the limits have been tried, and the next
                // bar again starts from the design as it was.
                const float as_designed = Bar_Value(state, tab, row);
                for (const float value :
                     {as_designed, state.Limits(tab, row, Limit_Min), state.Limits(tab, row, Limit_Max)}) {
                    Bar_Value(state, tab, row) = value;
                    // Registered anew for each value, before Type_Value brings up the box and
                    // waits for its end.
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
                        // Leaves the box without taking over a value, so only the assignments in
                        // this loop change the bar.
                        static_cast<QDialog*>(box)->reject();
                    });
                    Type_Value(state, window.prompts(), tab, row);
                }
                Bar_Value(state, tab, row) = as_designed;
            }
    }
    // Each bar is shown six times, with three values in two units, so more than 30 boxes means at
    // least six bars were reached.
    EXPECT_GT(shown, 30);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The empty parameter is the run in English. It is named "en" in the test's name, since a name
// there may not be empty.
INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest, ::testing::Values("", "de", "fr", "es"),
                         [](const auto& info) { return std::string(*info.param ? info.param : "en"); });

}  // namespace
}  // namespace vanu

// The program has a main of its own in place of the one gtest supplies, and its result is the exit
// status.
int main(int argc, char** argv) { return vanu::test::Least_Screen_Main(argc, argv); }
