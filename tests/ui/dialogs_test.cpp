// SPDX-License-Identifier: GPL-3.0-or-later
// Center_Dialog, the entry box, the open-configuration dialog, the introduction box and the
// program's pictures.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "modal_answers.h"
#include "qt_main.h"
#include "ui/art/art.h"
#include "ui/dialogs.h"
#include "ui/enter/entry_box.h"
#include "ui/open/open_config.h"
#include "ui/print/template_options.h"
#include "ui/splash/splash_box.h"

namespace vanu {
namespace {

using test::Click_Later;
using test::When_Modal;

// ---- Center_Dialog ----

struct CenterCase {
    // Printed with a failing comparison, so a broken row of the table can be told from the others.
    const char* what;
    QRect owner;
    QSize dialog;
    // The area a dialog may use. It need not start at (0, 0): a panel or a second monitor shifts
    // its origin, so its right and bottom limits are origin plus size.
    QRect screen;
    // Top left corner of the dialog. Its coordinates may be negative.
    QPoint expected;
};

// Centring adds half the difference of the sizes to the owner's corner, then each axis is pulled
// back on its own if the dialog would pass the far edge. For the bottom edge row, y is 800 + (400
// - 300) / 2 = 850, and 850 + 300 passes 1024, so y becomes 1024 - 300 = 724, while x stays at
// 200. Nothing pulls a dialog back at the left or top, so one larger than the screen gets 1280 -
// 1400 = -120.
TEST(CenterDialog, CentresOverTheOwnerAndPullsBackAtTheRightAndBottomEdges) {
    const QRect screen(0, 0, 1280, 1024);
    const CenterCase cases[] = {
        {"centred", {100, 100, 800, 600}, {200, 100}, screen, {400, 350}},
        {"odd difference rounds towards the owner's left", {0, 0, 301, 201}, {100, 100}, screen, {100, 50}},
        {"right edge meets the screen's", {1000, 100, 600, 400}, {400, 200}, screen, {880, 200}},
        {"exactly at the right edge stays", {880, 0, 400, 200}, {400, 200}, screen, {880, 0}},
        {"bottom edge meets the screen's", {100, 800, 400, 400}, {200, 300}, screen, {200, 724}},
        {"both edges", {1100, 900, 400, 400}, {300, 300}, screen, {980, 724}},
        {"bigger than the screen ends negative", {0, 0, 1280, 1024}, {1400, 1100}, screen, {-120, -76}},
        {"owner off the left and top edge is not corrected", {-500, -400, 400, 300}, {200, 100}, screen,
         {-400, -300}},
        {"available area below a top panel", {0, 700, 400, 400}, {200, 300}, {0, 100, 1280, 900},
         {100, 700}},
        {"second screen to the right", {1800, 0, 400, 400}, {600, 200}, {1280, 0, 800, 600}, {1480, 100}},
    };
    for (const CenterCase& c : cases)
        EXPECT_EQ(Centered_Position(c.owner, c.dialog, c.screen), c.expected) << c.what;
}

TEST(CenterDialog, KeepsTheIntroductionBoxOnTheScreenNearItsCorner) {
    QWidget owner;
    const QRect available = owner.screen()->availableGeometry();
    // Only about 100 pixels of the owner lie on the screen in each direction, so a box centred
    // over it would run past both edges and has to be pulled back on both axes.
    owner.setGeometry(available.right() - 100, available.bottom() - 100, 400, 300);
    owner.show();
    QRect placed;
    // The handler has to be in place before Run_Splash, which does not return until the box is
    // closed. The geometry is copied out here and compared afterwards.
    When_Modal("frmSplash", [&](QWidget* box) {
        placed = box->frameGeometry();
        Click_Later(box->findChild<QPushButton*>("cmdOK"));
    });
    test::Watchdog watchdog;
    EXPECT_TRUE(Run_Splash(&owner));
    // QRect::right() and bottom() name the last pixel inside the rectangle, on both sides of the
    // comparison, so equality means the frame ends flush with the available area.
    EXPECT_EQ(placed.right(), available.right());
    EXPECT_EQ(placed.bottom(), available.bottom());
}

// ---- the entry box ----

struct EntryCase {
    const char* what;
    std::string before;
    // Played in order. Each list ends with Return or Escape, because nothing else in the test
    // closes the modal box.
    QStringList keys;  // texts typed, or the names "Backspace", "Return", "Escape"
    std::string after;
};

// The three key names are reserved: a text equal to one of them is sent as that key, and any other
// string is typed character by character.
void Press(QLineEdit* box, const QString& key) {
    if (key == "Backspace") QTest::keyClick(box, Qt::Key_Backspace);
    else if (key == "Return") QTest::keyClick(box, Qt::Key_Return);
    else if (key == "Escape") QTest::keyClick(box, Qt::Key_Escape);
    else QTest::keyClicks(box, key);
}

TEST(EntryBox, ReturnTakesTheTypedTextAndEscapeKeepsTheValueBefore) {
    // The caret starts behind the text, so "1" turns "65" into "651", and two Backspaces empty the
    // box before a new text is typed. The rows with letters and inner blanks show that the box
    // hands back what was typed without checking that it is a number.
    const EntryCase cases[] = {
        {"Return on the value as it was", "65", {"Return"}, "65"},
        {"typing appends at the caret", "65", {"1", "Return"}, "651"},
        {"leading blanks are gone from the box", "  65", {"Return"}, "65"},
        {"letters after a number", "65", {"Backspace", "Backspace", "12abc", "Return"}, "12abc"},
        {"a blank inside", "65", {"Backspace", "Backspace", "1 2", "Return"}, "1 2"},
        {"letters only", "65", {"Backspace", "Backspace", "abc", "Return"}, "abc"},
        {"Escape after typing", "65", {"99", "Escape"}, "65"},
        {"Escape keeps the blanks of the text before", "  65", {"Escape"}, "  65"},
        {"an empty box", "", {"Return"}, ""},
    };
    for (const EntryCase& c : cases) {
        // A new State for each row, so no text carries over from the row before.
        State state;
        state.Entry_Text = c.before;
        When_Modal("frmEnter", [&](QWidget* box) {
            auto* edit = box->findChild<QLineEdit*>("txtEnter");
            for (const QString& key : c.keys) Press(edit, key);
        });
        test::Watchdog watchdog;
        // The result is true for the Escape rows as well, so it does not tell the two keys apart;
        // only Entry_Text does. With "  65" before, Return leaves "65" and Escape leaves "  65".
        EXPECT_TRUE(Run_Entry_Box(nullptr, state, QPoint(40, 30))) << c.what;
        EXPECT_EQ(state.Entry_Text, c.after) << c.what;
    }
}

TEST(EntryBox, OpensAtThePointerWithTheCaretAfterTheTextAndNothingSelected) {
    State state;
    state.Entry_Text = "   37.46";
    When_Modal("frmEnter", [&](QWidget* box) {
        auto* edit = box->findChild<QLineEdit*>("txtEnter");
        EXPECT_EQ(box->pos(), QPoint(120, 90));
        EXPECT_EQ(box->size(), QSize(77, 28));
        // Without a frame, pos() and size() describe the whole visible box, so the position
        // compared above is exactly the point passed in.
        EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(edit->text(), "37.46");
        // The three leading blanks are dropped, which leaves the five characters of "37.46";
        // position 5 is behind the last one.
        EXPECT_EQ(edit->cursorPosition(), 5);
        EXPECT_FALSE(edit->hasSelectedText());
        // focusWidget() gives the child that holds the focus within the box, which does not depend
        // on the window being the active one on the desktop.
        EXPECT_EQ(box->focusWidget(), edit);
        // Closes the box; without it Run_Entry_Box would not return.
        QTest::keyClick(edit, Qt::Key_Return);
    });
    test::Watchdog watchdog;
    Run_Entry_Box(nullptr, state, QPoint(120, 90));
    EXPECT_EQ(state.Entry_Text, "37.46");
}

// ---- the open-configuration dialog ----

class OpenConfigTest : public ::testing::Test {
protected:
    // Sets up the folder the tests share: five configuration files in mixed case, and three
    // entries that must stay out of the list, namely a text file, a backup whose name merely
    // contains ".cfg", and a directory called folder.cfg. A failed assertion here keeps the test
    // body from running.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The quoted first line is the name the dialog shows in lblName.
        Write("DEFAULT.CFG", "\"Default Balsa\"\r\n\"maximum wing span (cm)\",100\r\n");
        Write("light.cfg", "\"Light Contest\"\r\n");
        Write("Big.Cfg", "\"Big Sheet\"\r\n");
        Write("zeta.CFG", "\"Zeta\"\r\n");
        // With no first line there is no name to show, yet the file still belongs in the list.
        Write("broken.cfg", "");
        Write("notes.txt", "\"Not a configuration\"\r\n");
        Write("light.cfg.bak", "\"Old\"\r\n");
        QDir(folder.path()).mkdir("folder.cfg");
        state.Program_Dir = folder.path().toStdString();
        // Spelled differently from DEFAULT.CFG on disk on purpose, so selecting the current file
        // depends on a match that ignores case.
        state.Design.Configuration.Config_Filename = "default.cfg";
    }
    // Replaces a file that already exists. The assertion leaves only this function when it fails,
    // and the calling test goes on with a recorded failure. The file is flushed and closed when
    // `file` goes out of scope.
    void Write(const QString& name, const QByteArray& content) {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Reads the selection and not the current item, because clearSelection() leaves the current
    // row in place. An empty string means that nothing is selected.
    static QString Selected(const OpenConfig& dialog) {
        const auto items = dialog.File->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }

    // Made anew for each test and deleted with its contents afterwards, so files added by one test
    // are not seen by another.
    QTemporaryDir folder;
    State state;
};

TEST_F(OpenConfigTest, ListsTheConfigurationFilesInAnyCaseSortedWithoutRegardToCase) {
    // The row numbers used in the tests below come from this order: 0 Big.Cfg, 1 broken.cfg, 2
    // DEFAULT.CFG, 3 light.cfg, 4 zeta.CFG. Adding a file to SetUp shifts them.
    EXPECT_EQ(Config_Files(folder.path()),
              QStringList({"Big.Cfg", "broken.cfg", "DEFAULT.CFG", "light.cfg", "zeta.CFG"}));
}

TEST_F(OpenConfigTest, SelectsTheCurrentConfigurationWhateverItsCaseOnDisk) {
    OpenConfig dialog(nullptr, state);
    EXPECT_EQ(dialog.windowTitle(), "Open a Different Configuration");
    EXPECT_EQ(dialog.size(), QSize(311, 91));
    EXPECT_EQ(Selected(dialog), "DEFAULT.CFG");
    EXPECT_EQ(dialog.lblName->text(), "Default Balsa");
}

TEST_F(OpenConfigTest, OfTwoSpellingsOfTheCurrentNameSelectsTheOneItWasReadFrom) {
    // Needs a file system that keeps DEFAULT.CFG and default.cfg apart, as this has to add a
    // second file and not replace the first.
    Write("default.cfg", "\"Lower Case Balsa\"\r\n");
    // An exact spelling wins over a match that ignores case. "Default.Cfg" equals neither file
    // exactly and ends at DEFAULT.CFG.
    for (const char* current : {"default.cfg", "DEFAULT.CFG", "Default.Cfg"}) {
        state.Design.Configuration.Config_Filename = current;
        OpenConfig dialog(nullptr, state);
        const bool lower = std::string(current) == "default.cfg";
        EXPECT_EQ(Selected(dialog), lower ? "default.cfg" : "DEFAULT.CFG") << current;
        EXPECT_EQ(dialog.lblName->text(), lower ? "Lower Case Balsa" : "Default Balsa") << current;
    }
}

TEST_F(OpenConfigTest, SelectsTheFirstFileWhenTheCurrentOneIsNotThere) {
    state.Design.Configuration.Config_Filename = "gone.cfg";
    OpenConfig dialog(nullptr, state);
    EXPECT_EQ(Selected(dialog), "Big.Cfg");
    EXPECT_EQ(dialog.lblName->text(), "Big Sheet");
}

TEST_F(OpenConfigTest, ShowsTheNameOfEachSelectedFileAndNoneForAnUnreadableOne) {
    OpenConfig dialog(nullptr, state);
    // Row 3 is light.cfg and row 1, selected next, is the empty broken.cfg. The label has to
    // follow each change of the selection, and must not keep "Light Contest" for a file without a
    // name.
    dialog.File->setCurrentRow(3);
    EXPECT_EQ(dialog.lblName->text(), "Light Contest");
    dialog.File->setCurrentRow(1);
    EXPECT_EQ(dialog.lblName->text(), "");
    dialog.File->clearSelection();
    EXPECT_EQ(dialog.lblName->text(), "");
}

TEST_F(OpenConfigTest, OkHandsBackTheFileAsListed) {
    // A value from an earlier dialog. It has to be cleared by the time the dialog is up, or a
    // cancelled dialog would look as if a file had been chosen.
    state.Entry_Text = "left over";
    When_Modal("frmOpen", [&](QWidget* w) {
        auto* dialog = static_cast<OpenConfig*>(w);
        EXPECT_EQ(state.Entry_Text, "");
        dialog->File->setCurrentRow(4);
        Click_Later(dialog->CmdOK);
    });
    test::Watchdog watchdog;
    EXPECT_TRUE(Run_Open_Config(nullptr, state));
    // The name is stored with the capitals it has on disk, not folded to one case.
    EXPECT_EQ(state.Design.Configuration.Config_Filename, "zeta.CFG");
    EXPECT_EQ(state.Entry_Text, "zeta.CFG");
}

TEST_F(OpenConfigTest, CancelAfterChangingTheSelectionChangesNothing) {
    // Both ways out can share one State, because neither is allowed to change it.
    for (const char* how : {"Cancel", "Escape"}) {
        When_Modal("frmOpen", [&](QWidget* w) {
            auto* dialog = static_cast<OpenConfig*>(w);
            // Big.Cfg differs from the current configuration, so a selection that leaked into the
            // state would show up below.
            dialog->File->setCurrentRow(0);
            // Escape goes to the list, where the focus is likely to be while choosing, and has to
            // reach the dialog from there.
            if (QString(how) == "Cancel") Click_Later(dialog->cmdCancel);
            else QTest::keyClick(dialog->File, Qt::Key_Escape);
        });
        test::Watchdog watchdog;
        Run_Open_Config(nullptr, state);
        EXPECT_EQ(state.Design.Configuration.Config_Filename, "default.cfg") << how;
        EXPECT_EQ(state.Entry_Text, "") << how;
    }
}

TEST_F(OpenConfigTest, AnEmptyFolderStaysUsableAndOkWithNothingSelectedDoesNothing) {
    QTemporaryDir empty;
    state.Program_Dir = empty.path().toStdString();
    // Starts as false, so the test also fails if the handler never runs.
    bool still_open = false;
    When_Modal("frmOpen", [&](QWidget* w) {
        auto* dialog = static_cast<OpenConfig*>(w);
        EXPECT_EQ(dialog->File->count(), 0);
        EXPECT_EQ(dialog->lblName->text(), "");
        // click() runs the button's slots before it returns, so the visibility read next already
        // reflects what OK did.
        dialog->CmdOK->click();
        still_open = dialog->isVisible();
        Click_Later(dialog->cmdCancel);
    });
    test::Watchdog watchdog;
    Run_Open_Config(nullptr, state);
    EXPECT_TRUE(still_open);
    EXPECT_EQ(state.Design.Configuration.Config_Filename, "default.cfg");
    EXPECT_EQ(state.Entry_Text, "");
}

TEST_F(OpenConfigTest, OkWithTheSelectionClearedDoesNothing) {
    OpenConfig dialog(nullptr, state);
    // Shown without a modal loop, so the checks can follow the click directly. It must be visible
    // first, or isVisible() would be false whatever OK did.
    dialog.show();
    dialog.File->clearSelection();
    dialog.CmdOK->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(state.Entry_Text, "");
    EXPECT_EQ(state.Design.Configuration.Config_Filename, "default.cfg");
}

// ---- the introduction box and the pictures ----

TEST(SplashBox, ShowsTheTitlePictureVersionAndDateAndClosesWithOk) {
    SplashBox box(nullptr);
    EXPECT_EQ(box.windowTitle(), "Introducing...Vanu");
    EXPECT_EQ(box.size(), QSize(507, 367));
    EXPECT_EQ(box.Title_Picture->geometry(), QRect(4, 4, 340, 188));
    EXPECT_EQ(box.Version_Label->text(), "Version 1.00");
    EXPECT_EQ(box.Date_Label->text(), "November 6, 1996");
    EXPECT_EQ(box.cmdOK->text(), "OK");
    // The mask yields zero only if none of the three hints is set, so the title bar offers no
    // system menu, minimise, maximise or close button.
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                      Qt::WindowCloseButtonHint));
    box.show();
    box.cmdOK->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

// Share of the pixels in `area` within a small distance of `colour`.
double Share(const QImage& image, const QRect& area, QColor colour) {
    int near = 0;
    // bottom() and right() are the last row and column inside the area, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // Pixels that are mostly transparent are left out; otherwise clear background stored
            // as black would count as black. Each channel must differ by less than 40, so for a
            // dark red of 128 the red channel may run from 89 to 167.
            if (p.alpha() > 200 && std::abs(p.red() - colour.red()) < 40 &&
                std::abs(p.green() - colour.green()) < 40 && std::abs(p.blue() - colour.blue()) < 40)
                ++near;
        }
    // Divides by the whole area, transparent pixels included. The conversion comes first because
    // an integer division would give 0 for nearly every share.
    return double(near) / (area.width() * area.height());
}

TEST(Pictures, TheIconIsBlueLettersOverARedLineOverABlackGlider) {
    const QImage icon = Program_Icon_Image();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // The icon is checked in bands: letters in rows 0 to 11, the line in rows 13 and 14, the
    // glider from row 16 down. This band has 32 * 12 = 384 pixels, so more than 0.15 means at
    // least 58 blue ones.
    EXPECT_GT(Share(icon, QRect(0, 0, 32, 12), Qt::blue), 0.15);
    EXPECT_GT(Share(icon, QRect(2, 13, 28, 2), Qt::red), 0.9);
    EXPECT_EQ(Share(icon, QRect(0, 0, 32, 12), Qt::black), 0);
    EXPECT_GT(Share(icon, QRect(0, 16, 32, 16), Qt::black), 0.1);
    EXPECT_EQ(Share(icon, QRect(0, 16, 32, 16), Qt::blue), 0);
    EXPECT_FALSE(Program_Icon().isNull());
}

TEST(Pictures, TheTitleHasTheDarkRedNameLeftAndTheBlackGliderAndSubtitleRight) {
    const QImage title = Title_Picture_Image();
    ASSERT_EQ(title.size(), QSize(340, 188));
    const QColor dark_red(128, 0, 0);
    EXPECT_GT(Share(title, QRect(0, 40, 170, 90), dark_red), 0.2);
    // No dark red from column 185 on, so the name ends before the right part of the picture.
    EXPECT_EQ(Share(title, QRect(185, 0, 155, 188), dark_red), 0);
    EXPECT_GT(Share(title, QRect(180, 5, 160, 45), Qt::black), 0.03);  // the subtitle
    EXPECT_GT(Share(title, QRect(160, 60, 180, 128), Qt::black), 0.02);  // the glider
    EXPECT_GT(Share(title, QRect(0, 0, 340, 188), Qt::white), 0.5);
    // drawn, not scaled up: twice the size is as sharp
    EXPECT_EQ(Title_Picture_Image(2).size(), QSize(680, 376));
}

// The colours of `image` that are neither one of the sixteen standard colours nor fully
// transparent.
QSet<QRgb> Foreign_Colours(const QImage& image) {
    static const QSet<QRgb> standard = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    QSet<QRgb> foreign;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // qRgb() sets alpha to 255 and the comparison covers all four channels, so a half
            // transparent pixel of a standard colour counts as foreign too. That makes softened
            // edges show up here.
            if (qAlpha(pixel) != 0 && !standard.contains(pixel)) foreign.insert(pixel);
        }
    return foreign;
}

TEST(Pictures, TheTitleAndTheIconKeepToTheSixteenStandardColours) {
    // The fractional scale matters, as edges that fall between whole pixels are where blended
    // colours would appear.
    for (double scale : {1.0, 2.0, 1.5})
        EXPECT_EQ(Foreign_Colours(Title_Picture_Image(scale)).size(), 0) << "title at " << scale;
    EXPECT_EQ(Foreign_Colours(Program_Icon_Image()).size(), 0) << "icon";
}

// ---- the options of Print Full-Size Templates ----

TEST(TemplateOptions, OkTakesThePaperOverlapAndMarginAndWarnsOfANarrowMargin) {
    State state;
    bool warned = false;
    QString first_paper;
    When_Modal("frmTemplateOptions", [&](QWidget* dialog) {
        auto* paper = dialog->findChild<QComboBox*>("cboPaper");
        first_paper = paper->itemText(0);
        // Looked up by the data of the entry, since the visible text can be a whole phrase, as in
        // entry 0.
        paper->setCurrentIndex(paper->findData(QString("A3")));
        dialog->findChild<QDoubleSpinBox*>("txtOverlap")->setValue(15);
        dialog->findChild<QDoubleSpinBox*>("txtMargin")->setValue(2);
        const QLabel* warning = dialog->findChild<QLabel*>("lblMarginWarning");
        // isHidden() reports the label's own hidden flag, so the answer does not depend on whether
        // the dialog is on the screen yet.
        warned = !warning->isHidden() && warning->text().startsWith("A margin of 2.0 mm is less than 3 mm");
        Click_Later(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    EXPECT_EQ(Run_Template_Options(nullptr, state, "Letter", "A4"), Answer::OK);
    EXPECT_EQ(first_paper, "The printer's paper (Letter)");
    EXPECT_TRUE(warned);
    EXPECT_EQ(state.Template_Paper, "A3");
    EXPECT_EQ(state.Template_Overlap, 15);
    EXPECT_EQ(state.Template_Margin, 2);

    // Cancel keeps what the state had; the dialog opens on it
    QString shown, no_printer;
    bool quiet = false;
    // Runs on the same State, so A3 and the margin of 2 from the first part are what the dialog
    // must open with.
    When_Modal("frmTemplateOptions", [&](QWidget* dialog) {
        shown = dialog->findChild<QComboBox*>("cboPaper")->currentText();
        no_printer = dialog->findChild<QComboBox*>("cboPaper")->itemText(0);
        // Exactly 3 mm is no longer narrow: the warning applies only below the limit.
        dialog->findChild<QDoubleSpinBox*>("txtMargin")->setValue(3);
        quiet = dialog->findChild<QLabel*>("lblMarginWarning")->isHidden();
        dialog->findChild<QComboBox*>("cboPaper")->setCurrentIndex(0);
        Click_Later(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
    });
    // An empty printer name changes entry 0 to the fallback paper, here Letter, with a note that
    // there is no printer.
    EXPECT_EQ(Run_Template_Options(nullptr, state, "", "Letter"), Answer::Cancel);
    EXPECT_EQ(shown, "A3");
    EXPECT_EQ(no_printer, "Letter, as this computer measures (no printer)");
    EXPECT_TRUE(quiet);
    EXPECT_EQ(state.Template_Paper, "A3");
    EXPECT_EQ(state.Template_Margin, 2);
}

TEST(TemplateOptions, InImperialTheSizesAreInInchesAndAnUntouchedOneKeepsItsMillimetres) {
    State state;
    state.Display_Units = Units::Imperial;
    // The state holds millimetres whatever the display units are; only the boxes convert.
    state.Template_Overlap = 10;
    state.Template_Margin = 10;
    QString overlap_text, warning_text;
    When_Modal("frmTemplateOptions", [&](QWidget* dialog) {
        auto* overlap = dialog->findChild<QDoubleSpinBox*>("txtOverlap");
        overlap_text = overlap->text();
        // the narrow margin's warning names it as the box does, in inches
        dialog->findChild<QDoubleSpinBox*>("txtMargin")->setValue(0.05);
        warning_text = dialog->findChild<QLabel*>("lblMarginWarning")->text();
        // 0.5 in is 0.5 * 25.4 = 12.7 mm, the value expected in the state. The overlap box is only
        // read and never set, which makes it the untouched one.
        dialog->findChild<QDoubleSpinBox*>("txtMargin")->setValue(0.5);
        Click_Later(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    EXPECT_EQ(Run_Template_Options(nullptr, state, "Letter", "A4"), Answer::OK);
    EXPECT_EQ(overlap_text, "0.39 in");
    EXPECT_TRUE(warning_text.startsWith("A margin of 0.05 in is less than 3 mm (0.12 in): most printers"))
        << warning_text.toStdString();
    EXPECT_EQ(state.Template_Overlap, 10);  // not 0.39 in = 9.906 mm
    EXPECT_DOUBLE_EQ(state.Template_Margin, 12.7);
}

}  // namespace
}  // namespace vanu

int main(int argc, char** argv) { return vanu::test::Qt_Main(argc, argv); }
