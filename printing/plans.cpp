#include "printing/plans.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "printing/painter_canvas.h"
#include "printing/pages.h"
#include "printing/pdf_canvas.h"
#include "printing/pdf_file.h"
#include "printing/printer_setup.h"
#include "storage/atomic_file.h"
#include "storage/file_io.h"

namespace vanu {

namespace {

// Texts of the failures the window and vanu-cli pass on to the user.
constexpr const char* No_Printer = "No default printer is set up.";
constexpr const char* No_Fonts = "The plans need the program's fonts, which are not loaded.";
constexpr const char* Unknown_Paper = "Unknown paper size: ";
constexpr const char* Pdf_Failed = "The PDF of the plans could not be made.";

// Line widths are printer pixels; the PDF counts them as pixels of a common laser printer.
constexpr double Pdf_Dpi = 600;
// What common printers can print of a sheet: a quarter inch in from each edge.
constexpr double Printable_Margin_Pt = 18;

struct Paper {
    const char* Name;
    double Width_Pt;
    double Height_Pt;
};

// Portrait sheets, in the whole points printers and PDF viewers know them by.
constexpr Paper Papers[] = {
    {"A3", 842, 1191},      {"A4", 595, 842},      {"A5", 420, 595},
    {"B4", 709, 1001},      {"B5", 499, 709},      {"Letter", 612, 792},
    {"Legal", 612, 1008},   {"Tabloid", 792, 1224}, {"Ledger", 1224, 792},
    {"Executive", 522, 756},
};

bool Same_Letters(const std::string& a, const char* b) {
    const std::string other(b);
    return a.size() == other.size() &&
           std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

const Paper* Find_Paper(const std::string& name) {
    for (const Paper& paper : Papers)
        if (Same_Letters(name, paper.Name)) return &paper;
    return nullptr;
}

std::string Page_Failure(int page, const std::string& what) {
    return "Page " + std::to_string(page) + " of the plans was not printed. " + what;
}

}  // namespace

bool Is_Paper_Size(const std::string& paper) { return Find_Paper(paper) != nullptr; }

PrintOutcome Print_Plans_On_Printer(const State& state, std::string& error) {
    error.clear();
    if (!QGuiApplication::instance()) {
        error = No_Fonts;
        return PrintOutcome::Failed;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        error = No_Printer;
        return PrintOutcome::NoPrinter;
    }
    // the printer's own paper; the pages fill its printable area
    QPrinter printer(info, QPrinter::HighResolution);
    Use_Printer_Paper(printer, info);
    printer.setFullPage(false);
    printer.setDocName(QString::fromStdString(state.Design.Glider_Name));
    PainterCanvas canvas(&printer, PainterCanvas::Documents::Separate_Jobs);
    int failed_page = 0;
    if (!Print_Plan_Pages(canvas, state, &failed_page)) {
        error = Page_Failure(failed_page, canvas.Error());
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

std::optional<std::string> Write_Pdf(const std::string& path, const std::string& paper,
                                     const std::string& title,
                                     const std::function<bool(PlanCanvas&)>& draw) {
    const Paper* sheet = Find_Paper(paper);
    if (!sheet) return Unknown_Paper + paper;
    PdfCanvas canvas(sheet->Width_Pt, sheet->Height_Pt, Printable_Margin_Pt, Pdf_Dpi);
    if (!draw(canvas)) return std::string(Pdf_Failed);
    // The file takes the place of what is there: only an ordinary file may be replaced,
    // never a device such as /dev/null, a pipe or a folder.
    std::error_code ec;
    const auto existing = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::exists(existing) && !std::filesystem::is_regular_file(existing))
        return Error_Message(Write_Error(Path_File_Access_Error, path));
    if (const auto failure = Write_File_Atomically(path, canvas.Pdf(title)))
        return Error_Message(*failure);
    return std::nullopt;
}

std::optional<std::string> Write_Plans_Pdf(const State& state, const std::string& path,
                                           const std::string& paper) {
    return Write_Pdf(path, paper, state.Design.Glider_Name,
                     [&](PlanCanvas& canvas) { return Print_Plan_Pages(canvas, state); });
}

}  // namespace vanu
