// The plans as a real PDF, read back with PDF tools; vanu-cli plans end to end.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "printing/pages.h"
#include "printing/painter_canvas.h"
#include "printing/plans.h"
#include "printing/printer_setup.h"
#include "storage/design_file.h"

namespace fs = std::filesystem;

namespace vanu {
namespace {

// 10 cm in PDF points
constexpr double Ten_Cm_Pt = 100 / 25.4 * 72;

class Quiet_Prompts : public Prompts {
public:
    std::vector<std::string> Messages;
    Answer Message_Box(const std::string& text, Buttons, Icon, const std::string&) override {
        Messages.push_back(text);
        return Answer::OK;
    }
    std::optional<std::string> Open_File(const FileDialog&) override { return std::nullopt; }
    std::optional<std::string> Save_File(const FileDialog&) override { return std::nullopt; }
    std::string Input_Box(const std::string&, const std::string&) override { return {}; }
};

bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Shell(const std::string& command, int* status = nullptr) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        out.append(buffer.data(), n);
    const int rc = pclose(pipe.release());
    if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return out;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class PlanPdf : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vanu-plan-pdf-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The default design after the program's start-up, named, with drawings that all fit
    // A4 at full size on pages 2 and 3, analysed.
    State Small_Glider() {
        State s;
        Quiet_Prompts prompts;
        Start_Up(s, prompts, VANU_BIN_DIR);
        s.Design.Glider_Name = "Dart";
        s.Design.Surfaces[Wing].Span = 20;
        s.Design.Surfaces[Wing].Root_Chord = 5;
        s.Design.Surfaces[Stabilizer].Span = 12;
        s.Design.Surfaces[Stabilizer].Root_Chord = 4;
        s.Design.Surfaces[VerticalTail].Span = 10;
        s.Design.Surfaces[VerticalTail].Root_Chord = 5;
        for (int i = Wing; i <= VerticalTail; ++i) {
            s.Design.Surfaces[i].Taper_Ratio = 1;
            s.Design.Surfaces[i].LE_Angle = 0;
        }
        s.Result.Flyable = true;
        return s;
    }

    // The default design, named and analysed: it flies.
    State Default_Glider() {
        State s;
        Quiet_Prompts prompts;
        Start_Up(s, prompts, VANU_BIN_DIR);
        s.Design.Glider_Name = "Dart";
        Cmd_Will_It_Fly(s);
        return s;
    }

    fs::path dir_;
};

// Each stroked segment of the trace as (page, line width in points, length in points).
struct Segment {
    int page;
    double width;
    double length;
};

std::vector<Segment> Traced_Segments(const fs::path& pdf) {
    std::vector<Segment> segments;
    const std::string trace = Shell("mutool trace '" + pdf.string() + "' 2>/dev/null");
    std::istringstream in(trace);
    std::string line;
    const std::regex page_re("<page number=\"([0-9]+)\"");
    const std::regex stroke_re(
        "<stroke_path linewidth=\"([-0-9.e]+)\".*transform=\"([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+) "
        "([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+)\"");
    const std::regex point_re("<(moveto|lineto) x=\"([-0-9.e]+)\" y=\"([-0-9.e]+)\"");
    int page = 0;
    double a = 1, b = 0, c = 0, d = 1, width = 0;
    bool have_point = false;
    double px = 0, py = 0;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, page_re)) {
            page = std::stoi(m[1]);
        } else if (std::regex_search(line, m, stroke_re)) {
            a = std::stod(m[2]);
            b = std::stod(m[3]);
            c = std::stod(m[4]);
            d = std::stod(m[5]);
            width = std::stod(m[1]) * std::sqrt(std::fabs(a * d - b * c));
            have_point = false;
        } else if (std::regex_search(line, m, point_re)) {
            const double x = std::stod(m[2]), y = std::stod(m[3]);
            const double tx = a * x + c * y, ty = b * x + d * y;
            if (m[1] == "lineto" && have_point)
                segments.push_back({page, width, std::hypot(tx - px, ty - py)});
            px = tx;
            py = ty;
            have_point = true;
        }
    }
    return segments;
}

int Page_Count(const fs::path& pdf) {
    const std::string info = Shell("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    std::smatch m;
    if (!std::regex_search(info, m, std::regex("Pages:\\s+([0-9]+)"))) return -1;
    return std::stoi(m[1]);
}

// Outlines are 4 printer pixels wide, at 600 dpi 0.48 pt: their 10 cm edges on each page.
void Expect_True_Lengths(const fs::path& pdf) {
    int ten_cm_outlines[4] = {};
    for (const Segment& s : Traced_Segments(pdf))
        if (std::fabs(s.width - 4 * 72.0 / 600) < 1e-3 && std::fabs(s.length - Ten_Cm_Pt) < 0.005)
            ++ten_cm_outlines[s.page];
    // the four half-span edges of the wing; the vertical tail's leading and trailing edges
    EXPECT_EQ(ten_cm_outlines[2], 4);
    EXPECT_EQ(ten_cm_outlines[3], 2);
}

TEST_F(PlanPdf, ThreePagesAndTrueLengthsAtFullSize) {
    if (!Have("mutool") || !Have("pdfinfo")) GTEST_SKIP() << "mutool or pdfinfo is not installed";
    const fs::path pdf = dir_ / "dart.pdf";
    ASSERT_EQ(Write_Plans_Pdf(Small_Glider(), pdf.string(), "A4"), std::nullopt);
    EXPECT_EQ(Page_Count(pdf), 3);
    Expect_True_Lengths(pdf);
}

// The printer's canvas is Qt's painter; drawn into Qt's own PDF writer it must keep the
// same true lengths.
TEST_F(PlanPdf, PrinterCanvasKeepsTrueLengths) {
    if (!Have("mutool") || !Have("pdfinfo")) GTEST_SKIP() << "mutool or pdfinfo is not installed";
    const fs::path pdf = dir_ / "painter.pdf";
    {
        QPdfWriter writer(QString::fromStdString(pdf.string()));
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
        PainterCanvas canvas(&writer, PainterCanvas::Documents::Pages_Of_One_File);
        ASSERT_TRUE(Print_Plan_Pages(canvas, Small_Glider()));
        ASSERT_TRUE(canvas.Finish()) << canvas.Error();
    }
    EXPECT_EQ(Page_Count(pdf), 3);
    Expect_True_Lengths(pdf);
}

TEST_F(PlanPdf, NamesAreTextNotPdfSyntax) {
    if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    State s = Small_Glider();
    s.Design.Glider_Name = "Dart (Mk\\2) Tj) \xC3\xA9t\xC3\xA9";  // UTF-8 "été"
    const fs::path pdf = dir_ / "named.pdf";
    ASSERT_EQ(Write_Plans_Pdf(s, pdf.string()), std::nullopt);
    const std::string text = Shell("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    // the footer of each page: the name as it was typed, then the colon
    const std::string footer = "Dart (Mk\\2) Tj) \xC3\xA9t\xC3\xA9:";
    int footers = 0;
    for (std::size_t at = text.find(footer); at != std::string::npos; at = text.find(footer, at + 1))
        ++footers;
    EXPECT_EQ(footers, 3) << text;
    if (Have("pdfinfo")) {
        EXPECT_EQ(Page_Count(pdf), 3);
    }
}

TEST_F(PlanPdf, PaperSizeIsTheOneAskedFor) {
    if (!Have("pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed";
    const struct {
        const char* paper;
        const char* size;
    } cases[] = {{"A4", "595 x 842"}, {"letter", "612 x 792"}, {"Legal", "612 x 1008"},
                 {"A3", "842 x 1191"}};
    for (const auto& c : cases) {
        const fs::path pdf = dir_ / (std::string(c.paper) + ".pdf");
        ASSERT_EQ(Write_Plans_Pdf(Small_Glider(), pdf.string(), c.paper), std::nullopt);
        EXPECT_NE(Shell("pdfinfo '" + pdf.string() + "'").find(c.size), std::string::npos)
            << c.paper;
    }
}

TEST_F(PlanPdf, FailuresLeaveTheOldFileAsItWas) {
    const fs::path pdf = dir_ / "old.pdf";
    std::ofstream(pdf) << "old plans";
    const auto unknown = Write_Plans_Pdf(Small_Glider(), pdf.string(), "Foolscap");
    ASSERT_TRUE(unknown.has_value());
    EXPECT_NE(unknown->find("Foolscap"), std::string::npos);
    EXPECT_EQ(Read(pdf), "old plans");

    EXPECT_TRUE(Write_Plans_Pdf(Small_Glider(), (dir_ / "missing" / "x.pdf").string()).has_value());
    EXPECT_FALSE(fs::exists(dir_ / "missing"));

    // only an ordinary file is replaced: a pipe (or a device) stays what it is
    const fs::path pipe = dir_ / "pipe.pdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_TRUE(Write_Plans_Pdf(Small_Glider(), pipe.string()).has_value());
    EXPECT_TRUE(fs::is_fifo(pipe));
    fs::remove(pipe);

    ASSERT_EQ(Write_Plans_Pdf(Small_Glider(), pdf.string()), std::nullopt);
    EXPECT_EQ(Read(pdf).rfind("%PDF-", 0), 0u);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
}

TEST_F(PlanPdf, WithoutAPrinterNothingIsPrinted) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed here";
    std::string error;
    EXPECT_EQ(Print_Plans_On_Printer(Small_Glider(), error), PrintOutcome::NoPrinter);
    EXPECT_FALSE(error.empty());
}

// Qt would keep its locale's paper on a printer set to another one.
TEST_F(PlanPdf, APrinterPrintsOnItsOwnPaper) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) GTEST_SKIP() << "no printer is installed here";
    QPrinter printer(info, QPrinter::HighResolution);
    Use_Printer_Paper(printer, info);
    EXPECT_TRUE(printer.pageLayout().pageSize().isEquivalentTo(info.defaultPageSize()))
        << printer.pageLayout().pageSize().name().toStdString() << " on a printer set to "
        << info.defaultPageSize().name().toStdString();
}

// ---------------------------------------------------------------------------------------------

class CliPlans : public PlanPdf {
protected:
    // vanu-cli plans with the words given; standard error in `err`.
    int Plans(const std::string& words, std::string& err) {
        const fs::path err_file = dir_ / "stderr.txt";
        int status = -1;
        Shell("'" VANU_BIN_DIR "/vanu-cli' plans --program-dir '" VANU_BIN_DIR "' " + words +
                " 2>'" + err_file.string() + "'",
            &status);
        err = Read(err_file);
        return status;
    }
    fs::path Design(State s, const std::string& name) {
        const fs::path path = dir_ / name;
        EXPECT_EQ(Write_Design_File(path.string(), s.Design), std::nullopt);
        return path;
    }
};

TEST_F(CliPlans, WritesThePlansOfAFlyableNamedDesign) {
    if (!fs::exists(VANU_BIN_DIR "/vanu-cli")) GTEST_SKIP() << "vanu-cli is not built";
    const State s = Default_Glider();
    ASSERT_TRUE(s.Result.Flyable) << s.Result.Report;
    const fs::path design = Design(s, "dart.vn");
    std::string err;
    EXPECT_EQ(Plans("--paper Letter '" + design.string() + "' '" + (dir_ / "dart.pdf").string() + "'",
                    err),
              0)
        << err;
    ASSERT_TRUE(fs::exists(dir_ / "dart.pdf"));
    if (Have("pdfinfo")) {
        EXPECT_EQ(Page_Count(dir_ / "dart.pdf"), 3);
    }
}

TEST_F(CliPlans, RefusesAsPrintPlansDoes) {
    if (!fs::exists(VANU_BIN_DIR "/vanu-cli")) GTEST_SKIP() << "vanu-cli is not built";
    State flyable = Default_Glider();
    ASSERT_TRUE(flyable.Result.Flyable) << flyable.Result.Report;
    State untitled = flyable;
    untitled.Design.Glider_Name = "Untitled";
    State unflyable = flyable;
    unflyable.Design.Surfaces[Stabilizer].Span = 4;
    Cmd_Will_It_Fly(unflyable);
    ASSERT_FALSE(unflyable.Result.Flyable);
    State lower_case = flyable;
    lower_case.Design.Glider_Name = "untitled";

    const struct {
        State* state;
        int status;
        const char* message;
    } cases[] = {
        {&untitled, 1, "Please give your glider a name."},
        {&unflyable, 1, "Your glider must be flyable before you can print plans."},
        {&lower_case, 0, ""},
    };
    int i = 0;
    for (const auto& c : cases) {
        const fs::path design = Design(*c.state, "d" + std::to_string(i) + ".vn");
        const fs::path pdf = dir_ / ("d" + std::to_string(i++) + ".pdf");
        std::string err;
        EXPECT_EQ(Plans("'" + design.string() + "' '" + pdf.string() + "'", err), c.status) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(fs::exists(pdf), c.status == 0);
    }
}

TEST_F(CliPlans, UsageAndFileErrorsExitTwo) {
    if (!fs::exists(VANU_BIN_DIR "/vanu-cli")) GTEST_SKIP() << "vanu-cli is not built";
    const fs::path design = Design(Default_Glider(), "dart.vn");
    const std::string d = "'" + design.string() + "'";
    const std::string out = "'" + (dir_ / "out.pdf").string() + "'";
    const std::string cases[] = {
        "--paper Foolscap " + d + " " + out,
        d,
        "'" + (dir_ / "none.vn").string() + "' " + out,
        d + " '" + (dir_ / "no-such-folder" / "out.pdf").string() + "'",
        "--colour " + d + " " + out,
        d + " " + d,  // the plans would take the design's place
    };
    for (const std::string& words : cases) {
        std::string err;
        EXPECT_EQ(Plans(words, err), 2) << words;
        EXPECT_FALSE(err.empty()) << words;
    }
    EXPECT_FALSE(fs::exists(dir_ / "out.pdf"));
    EXPECT_EQ(Read(design).rfind("\"Glider Name\"", 0), 0u) << "the design is kept";
}

}  // namespace
}  // namespace vanu

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
