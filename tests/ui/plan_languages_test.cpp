// SPDX-License-Identifier: GPL-3.0-or-later
// The plans and full-size templates the window prints, in its German, French and Spanish (and
// English, which keeps every check honest): composed through the window's translations, every
// text on its page and clear of every other, the data block's figures in line, no label of a
// template lost to a longer word, and the PDF written through the page module in the language.
#include <QCoreApplication>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/refusals.h"
#include "model/text_mark.h"
#include "plans/clip.h"
#include "plans/plan_fixture.h"
#include "plans/plan_texts.h"
#include "plans/plans.h"
#include "plans/pdf_fixture.h"
#include "plans/template_labels.h"
#include "plans/template_pack.h"
#include "plans/template_sheets.h"
#include "plans/template_texts.h"
#include "plans/templates.h"
#include "qt_main.h"
#include "window_fixture.h"
#include "ui/language/language.h"
#include "ui/print/print_system.h"

namespace vanu {
namespace {

using plan_test::Kind;
namespace pt = plan_text;
namespace tt = template_text;

// The window's translations of one language installed and the core's lookup set to the
// window's, as Install_Language does; English installs nothing. Undone at the end.
class Speaking {
public:
    explicit Speaking(const std::string& code) {
        if (code == "en") return;
        for (const char* name : {"vanu", "plans"}) {
            auto translator = std::make_unique<QTranslator>();
            EXPECT_TRUE(translator->load(QString(":/i18n/%1_%2.qm").arg(name).arg(code.c_str())))
                << name << "_" << code;
            QCoreApplication::installTranslator(translator.get());
            translators_.push_back(std::move(translator));
        }
        Set_Text_Lookup(Window_Language_Text);
    }
    ~Speaking() {
        Set_Text_Lookup(nullptr);
        for (auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
    }

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

const char* const Codes[] = {"en", "de", "fr", "es"};

// Every marked text of the plans and templates that a page shows.
const char* const Plan_Texts[] = {
    pt::Fuselage_Title, pt::Wing_Title, pt::Fin_Title, pt::Nose_Mass_Line, pt::Grams,
    pt::Velocity_Line, pt::Km_Per_Hour, pt::Incidence_Line, pt::Scale_Warning, pt::Footer,
    pt::Front, pt::Wing_Name, pt::Stab_Name, pt::Template_Angle, pt::Data_Heading, pt::File_Line,
    pt::Config_Line, pt::CG_Line, pt::NP_Line, pt::Loading_Line, pt::Shown_Reduced};
const char* const Template_Texts[] = {
    tt::Wing_Name, tt::Stab_Name, tt::Fin_Name, tt::Fuselage_Name, tt::Span_Sizes,
    tt::Height_Sizes, tt::Length_Sizes, tt::Root, tt::Tip, tt::Leading_Edge, tt::Centreline,
    tt::Grain, tt::Wing_LE, tt::Stab_LE, tt::Fin_Mark, tt::Balance_Here, tt::Balance_Band,
    tt::Nose, tt::Check_Line, tt::Check_Line_Imperial, tt::Sheet_Of, tt::Index_Title,
    tt::Index_Portrait, tt::Index_Landscape, tt::Index_Portrait_Blank, tt::Index_Landscape_Blank,
    tt::Index_Hint[0], tt::Index_Hint[1], tt::Index_Label, tt::Templates_Title};

// The words of a text between its places, those long enough to be told apart from a figure.
std::vector<std::string> Fixed_Words(const std::string& text) {
    std::vector<std::string> words;
    std::string piece;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            words.push_back(piece);
            piece.clear();
            ++i;
        } else {
            piece += text[i];
        }
    }
    words.push_back(piece);
    std::vector<std::string> long_enough;
    for (const std::string& w : words)
        if (w.find_first_not_of(" :,=()") != std::string::npos && w.size() >= 6) long_enough.push_back(w);
    return long_enough;
}

// No recorded text holds the English words of a text the language translates otherwise: each
// text on the page went through the window's translations.
void Expect_No_English_Left(const std::vector<Recorded>& ops, const char* const* texts, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        const std::string translated = Said(texts[k]);
        for (const std::string& words : Fixed_Words(texts[k]))
            for (const Recorded& op : ops)
                if (translated.find(words) == std::string::npos && op.What == Kind::Text) {
                    EXPECT_EQ(op.Text.find(words), std::string::npos) << "'" << op.Text << "' is English";
                }
    }
}

struct Text_Box {
    MmRect box;  // in page centimetres
    std::string text;
    int document;
};

std::vector<Text_Box> Text_Boxes(const RecordingCanvas& canvas) {
    std::vector<Text_Box> boxes;
    for (const Recorded& op : canvas.Operations()) {
        if (op.What != Kind::Text) continue;
        const double w = RecordingCanvas::Model_Width(op.Text, op.Text_Font.Size);
        const double h = plan_test::Line_Height(op.Text_Font.Size) *
                         static_cast<double>(std::count(op.Text.begin(), op.Text.end(), '\n') + 1);
        boxes.push_back({{op.A.x, op.A.y, op.A.x + w, op.A.y + h}, op.Text, op.Document});
    }
    return boxes;
}

// Each text within the page and over no other text of its page.
void Expect_On_The_Page_And_Clear(const std::vector<Text_Box>& boxes, double width, double height) {
    constexpr double Tol = 1e-4;
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        const Text_Box& t = boxes[a];
        EXPECT_TRUE(t.box.left >= -Tol && t.box.top >= -Tol && t.box.right <= width + Tol &&
                    t.box.bottom <= height + Tol)
            << "page " << t.document + 1 << ": '" << t.text << "' leaves the page";
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
            if (boxes[b].document == t.document) {
                EXPECT_FALSE(Overlaps(t.box, boxes[b].box))
                    << "page " << t.document + 1 << ": '" << t.text << "' over '" << boxes[b].text << "'";
            }
    }
}

// The plan pages' cases: a design the size of a hand-launch glider, one with a long name, and
// one whose wing is too long for page 2 even at the smallest factor (its note that it is shown
// reduced).
std::vector<State> Plan_Designs() {
    State dart = plan_test::Dart();
    State named = dart;
    named.Design.Glider_Name = std::string(150, 'n');
    named.Design.Glider_File = "/home/builder/gliders/" + std::string(30, 'f') + ".vn";
    State long_wing = dart;
    long_wing.Design.Surfaces[Wing].Span = 500;
    long_wing.Design.Surfaces[Wing].LE_Angle = 0;  // its sweep's label, in any language, meets the heading
    return {dart, named, long_wing};
}

struct Page_Area {
    const char* paper;
    double width, height;  // cm of the printable area
};
const Page_Area Plan_Pages[] = {{"A4", 19.72, 28.43}, {"Letter", 20.32, 26.67}};

TEST(PlanLanguages, EveryTextOfThePlanPagesFitsItsPageInEachLanguage) {
    for (const char* code : Codes) {
        const Speaking language(code);
        for (const Units units : {Units::Metric, Units::Imperial})
            for (State state : Plan_Designs())
                for (const Page_Area& page : Plan_Pages) {
                    SCOPED_TRACE(std::string(code) + " " + page.paper + " " + state.Design.Glider_Name.substr(0, 8) +
                                 (units == Units::Imperial ? " imperial" : " metric"));
                    state.Display_Units = units;
                    const plan_test::Printed printed(state, page.width, page.height);
                    Expect_On_The_Page_And_Clear(Text_Boxes(printed.canvas), page.width, page.height);
                    Expect_No_English_Left(printed.canvas.Operations(), Plan_Texts, std::size(Plan_Texts));
                }
    }
}

// The cells of the fixed-pitch face a text takes up to the first of `mark` in it: one for each
// character (the plans' languages have no wide ones).
int Cells_Before(const std::string& text, const std::string& mark) {
    const std::size_t at = text.find(mark);
    EXPECT_NE(at, std::string::npos) << "'" << text << "' has no '" << mark << "'";
    int cells = 0;
    for (std::size_t i = 0; i < (at == std::string::npos ? 0 : at); ++i)
        cells += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return cells;
}

// The data block's two columns: the file names start in one column, and the three figures
// after one column of '=', in each language.
TEST(PlanLanguages, TheDataBlockKeepsItsFiguresInLine) {
    for (const char* code : Codes) {
        SCOPED_TRACE(code);
        const Speaking language(code);
        EXPECT_EQ(Cells_Before(Said(pt::File_Line), "%1"), Cells_Before(Said(pt::Config_Line), "%1"));
        const int equals = Cells_Before(Said(pt::CG_Line), "=");
        EXPECT_EQ(Cells_Before(Said(pt::NP_Line), "="), equals);
        EXPECT_EQ(Cells_Before(Said(pt::Loading_Line), "="), equals);
        for (const char* line : {pt::CG_Line, pt::NP_Line, pt::Loading_Line})
            EXPECT_EQ(Said(line).substr(Said(line).find('=')), "= %1") << line;
    }
}

// The index sheet's hint is two lines that fit the narrowest paper, A5, each as one line.
TEST(PlanLanguages, TheIndexHintKeepsItsTwoLinesOnTheNarrowestPaper) {
    const TemplatePaper* a5 = Find_Template_Paper("A5");
    ASSERT_NE(a5, nullptr);
    const double content_cm = (a5->Width_Mm - 2 * Default_Template_Margin - Bar_Strip_Mm) / 10;
    for (const char* code : Codes) {
        const Speaking language(code);
        for (const char* hint : tt::Index_Hint)
            EXPECT_LE(RecordingCanvas::Model_Width(Said(hint), 8), content_cm) << code << ": " << Said(hint);
    }
}

// The pages read in the language: titles, heading lines, names, "Front", the data block and the
// footer, the figures as in English.
TEST(PlanLanguages, ThePagesSpeakTheWindowsLanguage) {
    struct Case {
        const char* code;
        const char* title;
        const char* nose_mass;
        const char* front;
        const char* stab;
        const char* cg;
        const char* footer;
    } cases[] = {
        {"en", "Vanu Fuselage Plans", "Mass at Nose = 5.0 grams", "Front", "Stab.",
         "Center of Gravity = 25.5 cm", "Dart:  Page 3"},
        {"de", "Vanu: Bauplan Rumpf", "Nasengewicht = 5.0 Gramm", "Vorne", "HLW",
         "Schwerpunkt  = 25.5 cm", "Dart:  Seite 3"},
        {"fr", "Vanu\u00a0: plan du fuselage", "Lest de nez = 5.0 grammes", "Avant", "Stab.",
         "Centre de gravité = 25.5 cm", "Dart\u00a0:  page 3"},
        {"es", "Vanu: plano del fuselaje", "Lastre de morro = 5.0 gramos", "Delante", "Estab.",
         "Centro de gravedad = 25.5 cm", "Dart:  página 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Speaking language(c.code);
        const plan_test::Printed printed(plan_test::Dart(), 19.72, 28.43);
        EXPECT_NE(printed.Text(1, c.title), nullptr);
        EXPECT_NE(printed.Text(1, c.nose_mass), nullptr);
        EXPECT_NE(printed.Text(1, c.front), nullptr);
        EXPECT_NE(printed.Text(2, c.stab), nullptr);
        EXPECT_NE(printed.Text(3, c.footer), nullptr);
        bool cg = false;
        for (const Recorded& op : printed.Page(3, Kind::Text)) cg |= op.Text.rfind(c.cg, 0) == 0;
        EXPECT_TRUE(cg) << c.cg;
    }
}

// Designs for the templates: the dart, the default design with its balance band, and random
// ones with names of any length.
std::vector<State> Template_Designs() {
    std::vector<State> designs;
    State dart = plan_test::Dart();
    dart.Design.Configuration.Fuse_Depth = 1.2f;
    dart.Show_Balance_Band = true;
    designs.push_back(dart);
    std::mt19937 rng(23);
    auto in = [&](double lo, double hi) {
        return static_cast<float>(std::uniform_real_distribution<double>(lo, hi)(rng));
    };
    for (int n = 0; n < 12; ++n) {
        State s = dart;
        GliderDesign& d = s.Design;
        d.Fuse_Length = in(25, 110);
        d.Configuration.Fuse_Depth = in(0.5, 2.5);
        d.Surfaces[Wing] = {0, in(25, 130), in(4, 22), in(0.3f, 1), in(0, 35), in(0.2f, 0.5f) * d.Fuse_Length, 0, 0, 0};
        d.Surfaces[Stabilizer] = {0, in(10, 60), in(3, 14), in(0.3f, 1), in(0, 35), in(0.75f, 0.9f) * d.Fuse_Length, 0, 0, 0};
        d.Surfaces[VerticalTail] = {0, in(5, 35), in(3, 14), in(0.3f, 1), in(0, 40), in(0.75f, 0.88f) * d.Fuse_Length, 0, 0, 0};
        s.Result.CG = in(0.3f, 0.6f) * d.Fuse_Length;
        d.Glider_Name = std::string(static_cast<std::size_t>(std::uniform_int_distribution<int>(1, 90)(rng)), 'g');
        s.Show_Balance_Band = n % 2 == 0;
        designs.push_back(s);
    }
    return designs;
}

// The labels each part keeps, in order: a translation that loses one (no room for a longer
// word) shows fewer.
std::vector<std::size_t> Labels_Kept(const TemplatePlan& plan) {
    std::vector<std::size_t> kept;
    for (const TemplatePart& part : plan.Layout.Parts) kept.push_back(part.Labels.size());
    return kept;
}

TEST(PlanLanguages, EveryTextOfTheTemplatesFitsItsSheetAndNoLabelIsLost) {
    const std::vector<State> designs = Template_Designs();
    for (const char* paper : {"A4", "Letter", "A5"})
        for (const Units units : {Units::Metric, Units::Imperial})
            for (std::size_t n = 0; n < designs.size(); ++n) {
                State state = designs[n];
                state.Display_Units = units;
                std::string error;
                const auto english = Plan_Templates(state, {paper}, error);
                ASSERT_TRUE(english) << error;
                for (const char* code : Codes) {
                    SCOPED_TRACE(std::string(code) + " " + paper + " design " + std::to_string(n) +
                                 (units == Units::Imperial ? " imperial" : " metric"));
                    const Speaking language(code);
                    const auto plan = Plan_Templates(state, {paper}, error);
                    ASSERT_TRUE(plan) << error;
                    EXPECT_EQ(Labels_Kept(*plan), Labels_Kept(*english));
                    const Tiling& t = plan->Tiles;
                    const double w = (t.Paper_Width - 2 * t.Margin) / 10, h = (t.Paper_Height - 2 * t.Margin) / 10;
                    RecordingCanvas canvas(w, h);
                    const TemplateSheets sheets{plan->Layout, t, state.Design.Glider_Name, plan->Paper_Name, units};
                    ASSERT_TRUE(Print_Template_Sheets(canvas, sheets));
                    const std::vector<Text_Box> boxes = Text_Boxes(canvas);
                    Expect_On_The_Page_And_Clear(boxes, w, h);
                    // and over no cut line
                    for (const Recorded& op : canvas.Operations())
                        if (op.What == Kind::Line && op.Line_Pen.Width == Cut_Width && op.Document > 0)
                            for (const Text_Box& b : boxes)
                                if (b.document == op.Document) {
                                    EXPECT_FALSE(Crosses({{op.A.x, op.A.y}, {op.B.x, op.B.y}}, b.box))
                                        << "'" << b.text << "' over a cut line";
                                }
                    Expect_No_English_Left(canvas.Operations(), Template_Texts, std::size(Template_Texts));
                }
            }
}

// The PDFs the window saves: composed in the program and drawn by the page module it loads,
// in the language; vanu-cli, which sets no lookup, keeps the English (its own tests).
TEST(PlanLanguages, ThePdfsTheWindowSavesAreInItsLanguage) {
    if (!pdf_fixture::Have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const Speaking language("de");
    State state = plan_test::Dart();
    state.Design.Configuration.Fuse_Depth = 1.2f;
    const std::string plans = dir.filePath("dart.pdf").toStdString();
    ASSERT_EQ(Write_Plans_Pdf(state, plans, "A4"), std::nullopt);
    const std::string plan_text = pdf_fixture::Shell("pdftotext -layout '" + plans + "' - 2>/dev/null");
    for (const char* words : {"Vanu: Bauplan Rumpf", "Nasengewicht = 5.0 Gramm", "Wurfgeschwindigkeit = 20.0 km/h",
                              "Vanu: Bauplan Tragfläche und Höhenleitwerk", "Tragfläche", "Daten",
                              "Neutralpunkt = 28.1 cm", "Seite 3"})
        EXPECT_NE(plan_text.find(words), std::string::npos) << words << "\n" << plan_text;

    std::string error;
    const auto plan = Plan_Templates(state, {"A4"}, error);
    ASSERT_TRUE(plan) << error;
    const std::string templates = dir.filePath("templates.pdf").toStdString();
    ASSERT_EQ(Write_Templates_Pdf(state, *plan, templates), std::nullopt);
    const std::string template_text = pdf_fixture::Shell("pdftotext '" + templates + "' - 2>/dev/null");
    for (const char* words : {"Schablonen in Originalgröße: Dart", "Tragfläche: Spannweite 600.0 mm, Wurzeltiefe 100.0 mm", "Vorderkante",
                              "Schwerpunkt hier", "Übersicht", "dieser Balken muss 100 mm messen"})
        EXPECT_NE(template_text.find(words), std::string::npos) << words << "\n" << template_text;
    const std::string info = pdf_fixture::Shell("pdfinfo '" + templates + "' 2>/dev/null");
    EXPECT_NE(info.find("Dart: Schablonen in Originalgröße"), std::string::npos) << info;
}

// The messages of printing and saving the plans and templates read in the window's language,
// each sentence with its figures; in English they are as they were.
TEST(PlanLanguages, ThePrintMessagesSpeakTheWindowsLanguage) {
    PrinterDefaults refusing;
    refusing.Found = true;
    refusing.Name = "PDF";
    refusing.Accepting = false;
    refusing.State_Message = "paused";
    const std::string offer = "The templates could not be printed.\r\n\r\nSave the templates as a PDF file instead?";
    EXPECT_EQ(Many_Sheets_Question(160), "The full-size templates take 160 sheets. Print them all?");
    EXPECT_EQ(Printer_Refuses(refusing), "The printer PDF takes no jobs: paused");
    const Speaking german("de");
    EXPECT_EQ(Many_Sheets_Question(160), "Die Schablonen in Originalgröße brauchen 160 Blätter. Alle drucken?");
    EXPECT_EQ(Printer_Refuses(refusing), "Der Drucker PDF nimmt keine Aufträge an: paused");
    EXPECT_EQ(Tr_Lines(offer).toStdString(),
              "Die Schablonen konnten nicht gedruckt werden.\r\n\r\nDie Schablonen stattdessen als PDF-Datei speichern?");
    EXPECT_EQ(Margin_Warning(2).value_or(""),
              "ein Rand von 2.0 mm ist kleiner als 3 mm: die meisten Drucker drucken nicht so nah an der Kante, "
              "und was dort liegt, geht verloren");
    std::string error;
    EXPECT_FALSE(Plan_Templates(plan_test::Dart(), {"A4", 2000, 10}, error));
    EXPECT_EQ(error, "Rand und Überlappung müssen zwischen 0 und 1000 mm liegen.");
}

// Install_Language puts the plans' translations beside the window's: the core's texts of the
// plans come out in German, the window's own still first.
TEST(PlanLanguages, InstallingALanguageBringsThePlansTranslations) {
    EXPECT_EQ(Said(pt::Front), "Front");
    Install_Language("de");
    EXPECT_EQ(Said(pt::Front), "Vorne");
    EXPECT_EQ(Said(tt::Sheet_Of, {"B2", "3", "2"}), "B2 von 3 × 2");
    EXPECT_EQ(Said(pt::Fin_Title), "Vanu: Bauplan Seitenleitwerk");
    EXPECT_EQ(Said("Wing"), Tr("Wing").toStdString());  // a text both have: the window's
    Set_Text_Lookup(nullptr);
    EXPECT_EQ(Said(pt::Front), "Front");
}

// The window started in German, as vanu.ini's Language=de starts it: Print Plans without a
// printer offers the PDF in German and saves German plans. (After the test above: a language
// once installed stays for the run.)
class GermanPlansWindowTest : public test::WindowTest {
protected:
    void SetUp() override {
        Install_Language("de");
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        Set_Text_Lookup(nullptr);
    }
};

TEST_F(GermanPlansWindowTest, PrintPlansWithoutAPrinterSavesGermanPlans) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
    if (!pdf_fixture::Have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    Choose("mnuFly");
    state_.Design.Glider_Name = "Dart";
    const QString pdf = Path("dart.pdf");
    auto box = test::Answer_Box(QMessageBox::Yes);
    auto title = test::Answer_File_Dialog(pdf);
    Choose("mnuPrint");
    EXPECT_EQ(box->Title, "Pläne drucken");
    EXPECT_TRUE(box->Text.endsWith("Die Pläne stattdessen als PDF-Datei speichern?")) << box->Text.toStdString();
    EXPECT_EQ(*title, "Pläne als PDF speichern...");
    const std::string text = pdf_fixture::Shell("pdftotext '" + pdf.toStdString() + "' - 2>/dev/null");
    for (const char* words : {"Vanu: Bauplan Rumpf", "Nasengewicht = ", "Vanu: Bauplan Seitenleitwerk", "Daten"})
        EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
    EXPECT_EQ(text.find("Plans"), std::string::npos) << text;
}

}  // namespace
}  // namespace vanu

int main(int argc, char** argv) { return vanu::test::Qt_Main(argc, argv); }
