// SPDX-License-Identifier: GPL-3.0-or-later
// The window's languages: the setting kept in vanu.ini only once chosen, the translations
// carried in the program, and the window and its dialogs built in German, French or Spanish.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <set>

#include <QPlainTextEdit>
#include <QTextBlock>

#include "analysis_designs.h"
#include "app/commands.h"
#include "app/throw_it.h"
#include "app/balance.h"
#include "analysis/analysis.h"
#include "analysis/balance.h"
#include "app/texts.h"
#include "model/text_mark.h"
#include "qt_main.h"
#include "window_fixture.h"
#include "ui/language/language.h"
#include "ui/balance/balance_window.h"
#include "ui/balance/lattice_figures.h"
#include "ui/fix/fix_window.h"
#include "ui/main/main_window.h"
#include "ui/throw/throw_window.h"
#include "ui/main/qt_prompts.h"
#include "ui/main/window_texts.h"

namespace vanu {
namespace {

QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(Language, SettingIsWrittenOnlyOnceChosenAndReadBack) {
    QTemporaryDir dir;
    State state;
    state.Ini_Path = dir.filePath("vanu.ini").toStdString();
    Save_Settings(state);
    EXPECT_FALSE(Read(dir.filePath("vanu.ini")).contains("Language"));
    state.Language = "fr";
    Save_Settings(state);
    EXPECT_TRUE(Read(dir.filePath("vanu.ini")).contains("Language=fr"));
    EXPECT_EQ(Read_Language(state.Ini_Path), "fr");
    // back to English keeps the key, so the choice stays English
    state.Language = "en";
    Save_Settings(state);
    State again;
    again.Ini_Path = state.Ini_Path;
    Load_Settings(again);
    EXPECT_EQ(again.Language, "en");
}

TEST(Language, CodesOfTheSettings) {
    EXPECT_EQ(Language_Code(""), "");
    EXPECT_EQ(Language_Code("en"), "");
    EXPECT_EQ(Language_Code("de"), "de");
    EXPECT_EQ(Language_Code("fr"), "fr");
    EXPECT_EQ(Language_Code("es"), "es");
    EXPECT_EQ(Language_Code("klingon"), "");
    // the system's choice goes by the locale's language, and one without a translation is English
    EXPECT_EQ(Language_Code("system", QLocale("de_AT")), "de");
    EXPECT_EQ(Language_Code("system", QLocale("fr_CA")), "fr");
    EXPECT_EQ(Language_Code("system", QLocale("es_AR")), "es");
    EXPECT_EQ(Language_Code("system", QLocale("pt_BR")), "");
    EXPECT_EQ(Language_Code("system", QLocale("en_US")), "");
    EXPECT_EQ(Language_Code("de", QLocale("fr_FR")), "de");
}

// The message about a new language speaks the new language, whatever the window speaks.
TEST(Language, ChangeMessageInTheChosenLanguage) {
    EXPECT_EQ(Language_Change_Text("en"), "The new language is used from the next start of Vanu.");
    EXPECT_EQ(Language_Change_Text("de"), "Die neue Sprache gilt ab dem nächsten Start von Vanu.");
    EXPECT_EQ(Language_Change_Text("fr"), "La nouvelle langue sera utilisée au prochain démarrage de Vanu.");
    EXPECT_EQ(Language_Change_Text("es"), "El nuevo idioma se usará a partir del próximo inicio de Vanu.");
}

// Each translation is carried in the program and names the aviation terms as builders do.
TEST(Language, TranslationsAreInTheProgram) {
    struct Case {
        const char* code;
        const char* file_menu;
        const char* stabilizer;
        const char* vertical_tail;
    } cases[] = {
        {"de", "&Datei", "Höhenleitwerk", "Seitenleitwerk"},
        {"fr", "&Fichier", "Stabilisateur", "Dérive"},
        {"es", "&Archivo", "Estabilizador", "Deriva"},
    };
    for (const Case& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(":/i18n/vanu_%1.qm").arg(c.code))) << c.code;
        EXPECT_EQ(translator.translate(Text_Context, window_texts::Menu_File), c.file_menu);
        EXPECT_EQ(translator.translate(Text_Context, window_texts::Tab_Captions[2]), c.stabilizer);
        EXPECT_EQ(translator.translate(Text_Context, window_texts::Tab_Captions[3]), c.vertical_tail);
    }
}

// A message of several lines is translated line by line, and an unknown line stays as it is.
TEST(Language, LinesOfAMessage) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(":/i18n/vanu_de.qm"));
    QCoreApplication::installTranslator(&translator);
    const std::string text = std::string(window_texts::Menu_Fly) + CRLF + CRLF + "C:\\a.vn";
    EXPECT_EQ(Tr_Lines(text), QString("Fliegt es?\r\n\r\nC:\\a.vn"));
    // a status composed whole in the language, the file it wrote in its place, stays as it is
    EXPECT_EQ(Tr_Status("Pläne gespeichert: /home/b/dart: plans.pdf"), "Pläne gespeichert: /home/b/dart: plans.pdf");
    EXPECT_EQ(Tr_Status(texts::Glider_Saved), "Gleiter gespeichert");
    EXPECT_EQ(Tr_Status("Something: else"), "Something: else");
    // the file dialogs name the kinds of file in the language, their patterns as they are
    EXPECT_EQ(Qt_Filter(texts::Glider_Filter), "Gleiterdateien (*.vn);;Alle Dateien (*)");
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(Tr_Lines(text), QString::fromStdString(text));
}

// The statistics panes' labels in each language end before the pane's tab stop (14 average
// characters), so every figure still lines up; the figures and units stay as they are.
TEST(Language, PaneLabelsKeepTheirFiguresInLine) {
    const char* const labels[] = {"Glider CG", "Glider Mass", "Wing Loading", "Planform Area",
                                  "Aspect Ratio", "Tip Chord", "Tip Sweep"};
    for (const char* code : {"de", "fr", "es"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(":/i18n/vanu_%1.qm").arg(code)));
        for (const char* label : labels) {
            const QString translated = translator.translate(Text_Context, label);
            EXPECT_FALSE(translated.isEmpty()) << code << " " << label;
            EXPECT_LE(translated.size(), 13) << code << " " << translated.toStdString();
        }
    }
    QTranslator german;
    ASSERT_TRUE(german.load(":/i18n/vanu_de.qm"));
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(Tr_Pane("Glider CG\t  24.50  cm\r\nGlider Mass\t   8.20  g"),
              QString("Schwerpunkt\t  24.50  cm\r\nGesamtmasse\t   8.20  g"));
    QCoreApplication::removeTranslator(&german);
}

// The window built after German is installed shows its menus, tabs and language items in German;
// the language items keep their own names.
TEST(Language, WindowInGerman) {
    QTemporaryDir dir;
    const QDir data(VANU_SOURCE_DATA);
    for (const QString& name : data.entryList({"*.cfg"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(data.filePath(name), dir.filePath(name)));
    QTranslator translator;
    ASSERT_TRUE(translator.load(":/i18n/vanu_de.qm"));
    QCoreApplication::installTranslator(&translator);
    {
        State state;
        frmMain window(state);
        window.Start(dir.path().toStdString());
        QStringList menus;
        for (QAction* a : window.menuBar()->actions()) menus << a->text();
        EXPECT_EQ(menus, (QStringList{"&Datei", "&Bearbeiten", "&Analysen", "&Einstellungen", "&Hilfe"}));
        EXPECT_EQ(window.Action("mnuFly")->text(), "Fliegt es?");
        EXPECT_EQ(window.Action("mnuLanguageMenu")->text(), "&Sprache");
        EXPECT_EQ(window.Action("mnuLanguage_fr")->text(), "Français");
        EXPECT_EQ(window.Action("mnuLanguage_system")->text(), "Wie das System");
        EXPECT_TRUE(window.Action("mnuLanguage_en")->isChecked());
        EXPECT_EQ(window.Action("mnuMetric")->text(), "Metrisch");
    }
    QCoreApplication::removeTranslator(&translator);
}

// Choosing a language says, in that language, that it comes at the next start; the window
// keeps its language until then, and the choice is what vanu.ini keeps.
using test::WindowTest;

TEST_F(WindowTest, ChoosingALanguageSaysSoInItAndIsKept) {
    QString said;
    test::When_Modal_Where([](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
                           [&](QWidget* modal) {
                               said = static_cast<QMessageBox*>(modal)->text();
                               static_cast<QMessageBox*>(modal)->accept();
                           },
                           "the language's message");
    Choose("mnuLanguage_es");
    EXPECT_EQ(said, "El nuevo idioma se usará a partir del próximo inicio de Vanu.");
    EXPECT_TRUE(Window().Action("mnuLanguage_es")->isChecked());
    EXPECT_FALSE(Window().Action("mnuLanguage_en")->isChecked());
    EXPECT_EQ(Window().Action("mnuFly")->text(), "Will it Fly?");
    Save_Settings(state_);
    EXPECT_EQ(Read_Language(Path("vanu.ini").toStdString()), "es");
}

// The window as it starts in a language: its translations installed and the core's texts
// composed in it.
std::string In_Window_Language(std::string_view english) { return Tr(english).toStdString(); }

class InLanguage {
public:
    explicit InLanguage(const char* code) {
        EXPECT_TRUE(translator_.load(QString(":/i18n/vanu_%1.qm").arg(code))) << code;
        QCoreApplication::installTranslator(&translator_);
        Set_Text_Lookup(In_Window_Language);
    }
    ~InLanguage() {
        Set_Text_Lookup(nullptr);
        QCoreApplication::removeTranslator(&translator_);
    }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;

private:
    QTranslator translator_;
};

class GermanWindowTest : public WindowTest {
protected:
    void SetUp() override {
        german_ = std::make_unique<InLanguage>("de");
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        window_.reset();
        german_.reset();
    }
    // "Will it Fly?" for the quiet design with `change`, as the information box shows it.
    QString Report_Of(const std::function<void(State&)>& change) {
        State design = test::Quiet_Design();
        change(design);
        state_.Design = design.Design;
        state_.Section_Stall_Angle = design.Section_Stall_Angle;
        Choose("mnuFly");
        return Window().Info_Box()->toPlainText();
    }
    std::unique_ptr<InLanguage> german_;
};

// A design with problems reads in German from headline to remedy, a sentence that English
// breaks over two lines given whole.
TEST_F(GermanWindowTest, ReportOfADesignWithProblems) {
    const QString report = Report_Of([](State& s) {
        s.Design.Surfaces[VerticalTail].Span = 10;
        s.Design.Nose_Mass = 4;
    });
    EXPECT_EQ(report,
              "\n\nDas Seitenleitwerk ist falsch platziert oder bemessen.\nSie sollten:\n"
              "\t\tseine Fläche vergrößern oder\n\t\tes weiter nach hinten setzen."
              "\n\nDer Schwerpunkt liegt hinter dem Neutralpunkt.\n(Der Gleiter wird instabil sein)\n"
              "Sie sollten:\n\t\tdie Tragfläche weiter nach hinten setzen oder\n\t\tmehr Gewicht an die Nase geben.");
    const QString canard = Report_Of([](State& s) {
        s.Design.Nose_Mass = 7;
        s.Design.Velocity = 11;
        test::Set_Surface(s, Wing, 48, 64, 13);
        test::Set_Surface(s, Stabilizer, 4, 57, 4);
        test::Set_Surface(s, VerticalTail, 54, 18, 8);
    });
    EXPECT_TRUE(canard.contains("\n\nUnter diesen Bedingungen (Anstellwinkel und Einstellwinkel des Entenleitwerks) ist "
                                "das Entenleitwerk überzogen.\nSie sollten:\n\t\tdie Geschwindigkeit erhöhen oder\n"))
        << canard.toStdString();
}

// A design that flies: the verdict, the static margin as one sentence with its figure, and the
// statistics with every figure in one column, however long its German label.
TEST_F(GermanWindowTest, ReportOfADesignThatFlies) {
    const QString report = Report_Of([](State& s) { s.Design.Nose_Mass = 6; });
    EXPECT_TRUE(report.startsWith(
        "Es wird fliegen!\n\nDas Stabilitätsmaß (0.009) liegt unter dem empfohlenen Wert (0.05).\n"
        "(Der Gleiter ist womöglich kaum stabil, wenn das Stabilitätsmaß zu nahe bei null liegt.)\nSie können:\n"
        "\t\tdie Tragfläche weiter nach hinten setzen oder\n\t\tmehr Gewicht an die Nase geben.\n\n"
        "Abmessungen & Werte\nVanu-Bewertungszahl: \t"))
        << report.toStdString();
    for (const char* line : {"Wurfgeschwindigkeit:", "Einstellwinkel des Höhenleitwerks:", "GESCHÄTZTER Gleitwinkel:",
                             "Pfeilung der Vorderkante des Seitenleitwerks:"})
        EXPECT_TRUE(report.contains(QString("\n") + line + " \t")) << line;
    EXPECT_TRUE(report.contains(" Grad (positiv nach oben)\n")) << report.toStdString();
    EXPECT_TRUE(report.contains(" km/h\n")) << report.toStdString();
    QPlainTextEdit* box = Window().Info_Box();
    std::set<int> columns;
    int figures = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const int tab = text.indexOf('\t');
        if (tab <= 0) continue;
        int figure = tab;
        while (text[figure] == '\t') ++figure;
        QTextCursor at(block);
        at.setPosition(block.position() + figure);
        columns.insert(box->cursorRect(at).left());
        ++figures;
    }
    EXPECT_EQ(figures, 42);  // the evaluation number and 41 statistics
    EXPECT_EQ(columns.size(), 1u) << "the figures stand in " << columns.size() << " columns";
    // in inches and ounces the labels stay German and the units are the symbols
    Choose("mnuImperial");
    const QString imperial = Window().Info_Box()->toPlainText();
    for (const char* line : {"\nNasengewicht: \t", "\nWurfgeschwindigkeit: \t", "\nRumpflänge: \t"})
        EXPECT_TRUE(imperial.contains(line)) << line;
    EXPECT_TRUE(imperial.contains(" oz\n") && imperial.contains(" mph\n") && imperial.contains(" in\n"))
        << imperial.toStdString();
    EXPECT_TRUE(imperial.contains(" Grad (positiv nach oben)\n"));
}

// A message that names a file and what is wrong with it reads whole in German, the path and
// the file's own text in their places; so does the status of a file written.
TEST_F(GermanWindowTest, MessagesWithAPathOrAnErrorReadWhole) {
    QFile broken(Path("broken.vn"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\"Glider Name\",\"Broken\"\r\n\"1 Piece of Wood\",7\r\n");
    broken.close();
    auto box = test::Answer_Box(QMessageBox::Ok);
    Window().Open_At_Start(Path("broken.vn"));
    EXPECT_TRUE(box->Seen);
    EXPECT_EQ(box->Text, "Fehler Nr. 13 aufgetreten: Typen unverträglich in „" + Path("broken.vn") +
                             "“, Zeile 2 („1 Piece of Wood“): \"7\" ist weder -1 noch 0");
    EXPECT_EQ(Said(texts::Plans_Saved, {"/home/b/dart: plans.pdf"}), "Pläne gespeichert: /home/b/dart: plans.pdf");
}

// Waits for a window's figures, computed away from the window.
template <typename Done>
void Wait_For(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(done());
}

// The Balance, Throw It and Make It Fly windows put their figures into whole German sentences,
// in the places the German sentence has for them.
// The Edit menu names its step as German menus do, after a colon.
TEST_F(GermanWindowTest, EditMenuNamesItsStepInGerman) {
    Select_Tab(WingTab);
    QTest::mouseClick(Window().Sweep_Button(Wing), Qt::LeftButton);
    EXPECT_EQ(Window().Action("mnuUndo")->text(), "&Rückgängig: Art der Pfeilung der Tragfläche");
    Choose("mnuUndo");
    EXPECT_EQ(Window().Action("mnuUndo")->text(), "&Rückgängig");
    EXPECT_EQ(Window().Action("mnuRedo")->text(), "&Wiederholen: Art der Pfeilung der Tragfläche");
}

TEST_F(GermanWindowTest, WindowsSayTheirFiguresInGermanSentences) {
    const State quiet = test::Quiet_Design();
    state_.Design = quiet.Design;
    state_.Section_Stall_Angle = quiet.Section_Stall_Angle;
    Choose("mnuBalance");
    frmBalance* balance = Window().Balance_Window();
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->Value(2)->text(), "33.29 cm bei 8.00 g Nasengewicht");
    EXPECT_EQ(balance->Value(5)->text(), "5.90 g bis 13.99 g");
    EXPECT_EQ(balance->Value(6)->text(), "28.43 cm bei 8.00 g Nasengewicht");
    EXPECT_EQ(balance->Value(7)->text(), "Hinterkante um 1.36 mm anheben, auf die Wurzeltiefe gemessen (-1.30 Grad)");
    EXPECT_EQ(balance->Value(8)->text(),
              "4.41 Grad je Flächenhälfte; einteilige Tragfläche: jedes Ende um 3.07 cm über die Mitte anheben");
    // the vortex lattice's three lattices, one sentence with nine places
    Wait_For([&] { return balance->Lattice()->Current(); });
    EXPECT_TRUE(balance->Lattice()->Neutral_Point()->toolTip().startsWith(
        "Extrapoliert aus drei Gittern (Streifen je Hälfte mal Elemente entlang der Tiefe): 10 mal 2 ergibt "))
        << balance->Lattice()->Neutral_Point()->toolTip().toStdString();
    balance->close();

    Choose("mnuThrow");
    frmThrow* thrown = Window().Throw_Window();
    ASSERT_NE(thrown, nullptr);
    Wait_For([&] { return thrown->Current(); });
    // the time comes before the distance in the German sentence, after it in the English one
    EXPECT_EQ(thrown->Value(0)->text(), "21.31 m");
    EXPECT_EQ(thrown->Value(1)->text(), "3.96 s");
    EXPECT_EQ(thrown->Value(6)->text(), "Eine sanfte Phygoide: es schwingt langsam um seine Gleitbahn auf und ab und "
                                        "landet nach 3.96 s in 21.31 m Entfernung.");
    thrown->close();

    Choose("mnuMakeItFly");
    frmFix* fix = Window().Fix_Window();
    ASSERT_NE(fix, nullptr);
    Wait_For([&] { return fix->Shown() != nullptr; });
    EXPECT_EQ(fix->Verdict_Label()->text(),
              "Es fliegt, aber sein Stabilitätsmaß von 0.169 liegt außerhalb des Bereichs 0.05 bis 0.15.");
    EXPECT_EQ(fix->Alternative_Label(0)->text(),
              "Vorschlag 1 (1 Balken): Stabilitätsmaß 0.150, Bewertungszahl 152, Gleitwinkel 4.29 Grad\n"
              "    Lage der Tragfläche: 30.00 cm → 29.57 cm");
    fix->close();
}

// A balance note in German: each sentence with its figures in place, and the reason "Will it
// Fly?" gives after a colon.
TEST(Language, GermanBalanceNoteWithItsReasons) {
    const InLanguage german("de");
    State state = test::Worked_Example();
    Calc_CG(state);
    EXPECT_EQ(Balance_Note(state, Advise_Balance(state.Design, state.Section_Stall_Angle, -0.7)),
              "Schon ohne Nasengewicht ist das Stabilitätsmaß größer: die Tragfläche nach vorn auf 27.01 cm setzen, "
              "bei 0.00 g Nasengewicht. Bei 0.00 g fliegt es nicht: Der Schwerpunkt liegt hinter dem Neutralpunkt. "
              "Mit der Tragfläche bei 9.97 cm fliegt es nicht: Der Schwerpunkt liegt hinter dem Neutralpunkt.");
}

// French puts the distance of a flight still aloft before its time: the figures follow the
// translation's places, not the English order.
TEST(Language, FrenchSentenceTakesItsFiguresInItsOwnOrder) {
    const InLanguage french("fr");
    Throw_Analysis a;
    a.Kind = Flight_Kind::Steady_Glide;
    a.Flight.Landed = false;
    a.Flight.Time = 12.4;
    a.Flight.Distance = 30.5;
    // French keeps a no-break space before its colon
    EXPECT_EQ(Flight_Sentence(a), "Un plané stable\u00a0: il se stabilise sur sa trajectoire de plané et vole encore à "
                                  "30.50 m au bout de 12 s.");
    EXPECT_EQ(Flight_Sentence(a, Units::Imperial), "Un plané stable\u00a0: il se stabilise sur sa trajectoire de plané et "
                                                   "vole encore à 100.07 ft au bout de 12 s.");
}

}  // namespace
}  // namespace vanu

int main(int argc, char** argv) { return vanu::test::Qt_Main(argc, argv); }
