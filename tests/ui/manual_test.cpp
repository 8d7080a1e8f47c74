// SPDX-License-Identifier: GPL-3.0-or-later
// The manual from the Help menu: built beside the program in each of the window's languages,
// opened in its own window in the window's language, its pages linked to one another.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>

#include "ui/help/manual_window.h"
#include "ui/language/language.h"
#include "qt_main.h"
#include "window_fixture.h"

namespace vanu {
namespace {

using test::WindowTest;

// the languages the manual is translated into
const char* const Manual_Languages[] = {"de", "fr", "es"};

class ManualTest : public WindowTest {};

TEST_F(ManualTest, TheHelpMenuOpensTheManualAfterItsOtherItems) {
    const QList<QAction*> items = Window().findChild<QMenu*>("mnuHelp1")->actions();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.back()->objectName(), "mnuManual");
    EXPECT_EQ(items.back()->text(), "Vanu &Manual");

    ASSERT_FALSE(Manual_Index().isEmpty()) << Manual_Folders().join(", ").toStdString();
    Choose("mnuManual");
    frmManual* manual = Window().Manual_Window();
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isVisible());
    QTextBrowser* browser = manual->Browser();
    EXPECT_TRUE(browser->toPlainText().contains("The Vanu manual"));

    // the tutorial, through its link on the contents page, by the keyboard: the frame's link
    // back to the contents comes first, then the tutorial's
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_TRUE(browser->source().toLocalFile().endsWith("/tutorial.html"));
    EXPECT_TRUE(browser->toPlainText().contains("Your first glider"));
    EXPECT_TRUE(browser->toPlainText().contains("Print Full-Size Templates"));
    manual->findChild<QPushButton*>("cmdContents")->click();
    EXPECT_TRUE(browser->source().toLocalFile().endsWith("/index.html"));

    // closed and chosen again, the same window comes back
    manual->close();
    Choose("mnuManual");
    EXPECT_EQ(Window().Manual_Window(), manual);
    EXPECT_TRUE(manual->isVisible());
}

TEST(ManualPages, EveryPageAndPictureTheContentsNameIsBuilt) {
    const QString index = Manual_Index();
    ASSERT_FALSE(index.isEmpty());
    const QDir folder = QFileInfo(index).dir();
    for (const char* page : {"tutorial.html", "main-window.html", "will-it-fly.html", "balance.html",
                             "flyability-map.html", "configurations.html", "printing.html",
                             "preferences.html", "command-line.html", "figures.html", "files.html",
                             "style.css", "images/main-new-design.png"})
        EXPECT_TRUE(QFile::exists(folder.filePath(page))) << page;
}

// Each translation of the manual is built beside the English one, with the same pages; a
// language the manual has no translation for gets the English manual.
TEST(ManualPages, EachLanguageHasItsOwnManual) {
    const QDir english = QFileInfo(Manual_Index()).dir();
    const QStringList pages = english.entryList({"*.html"}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    for (const QString language : Manual_Languages) {
        const QString index = Manual_Index(language);
        EXPECT_TRUE(index.endsWith("/manual/" + language + "/index.html")) << index.toStdString();
        EXPECT_EQ(QFileInfo(index).dir().entryList({"*.html"}, QDir::Files), pages) << language.toStdString();
        QFile page(index);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        EXPECT_TRUE(page.readAll().contains("<html lang=\"" + language.toUtf8() + "\">")) << language.toStdString();
    }
    EXPECT_EQ(Manual_Index("pt"), Manual_Index());
}

// Installed once for the rest of this program, as the window program does at its start: so
// the window in German comes last.
class GermanManualTest : public WindowTest {
  protected:
    void SetUp() override {
        Install_Language("de");
        ASSERT_EQ(Window_Language(), "de");
        WindowTest::SetUp();
    }
};

TEST_F(GermanManualTest, TheGermanWindowOpensTheGermanManual) {
    EXPECT_EQ(Window().Action("mnuManual")->text(), "Vanu-&Handbuch");
    Choose("mnuManual");
    frmManual* manual = Window().Manual_Window();
    ASSERT_NE(manual, nullptr);
    QTextBrowser* browser = manual->Browser();
    EXPECT_TRUE(browser->source().toLocalFile().endsWith("/manual/de/index.html"))
        << browser->source().toString().toStdString();
    EXPECT_TRUE(browser->toPlainText().contains("Das Vanu-Handbuch"));
    EXPECT_EQ(manual->findChild<QPushButton*>("cmdContents")->text(), "&Inhalt");
    // its links stay in German, and its pictures are the English ones
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_TRUE(browser->source().toLocalFile().endsWith("/manual/de/tutorial.html"));
    EXPECT_TRUE(browser->toPlainText().contains("Schablonen in Originalgröße drucken"));
    EXPECT_TRUE(browser->toHtml().contains("../images/"));
    manual->findChild<QPushButton*>("cmdContents")->click();
    EXPECT_TRUE(browser->source().toLocalFile().endsWith("/manual/de/index.html"));
}

}  // namespace
}  // namespace vanu
int main(int argc, char** argv) { return vanu::test::Qt_Main(argc, argv); }
