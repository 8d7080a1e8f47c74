#include "printing/plans.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cctype>

#include "printing/painter_canvas.h"
#include "printing/pages.h"
#include "storage/atomic_file.h"

namespace vanu {

namespace {

// Texts of the failures the window and vanu-cli pass on to the user.
constexpr const char* No_Printer = "No printer is installed.";
constexpr const char* No_Fonts = "The plans need the program's fonts, which are not loaded.";
constexpr const char* Unknown_Paper = "Unknown paper size: ";
constexpr const char* Pdf_Failed = "The PDF of the plans could not be made.";

// A PDF page has the resolution of a common laser printer, so line widths given in printer
// pixels look on paper as they would from a printer.
constexpr int Pdf_Resolution = 600;
// What common printers can print of a sheet: a quarter inch in from each edge.
constexpr double Printable_Margin_Mm = 6.35;

struct Paper {
    const char* Name;
    QPageSize::PageSizeId Id;
};

constexpr Paper Papers[] = {
    {"A3", QPageSize::A3},         {"A4", QPageSize::A4},       {"A5", QPageSize::A5},
    {"B4", QPageSize::B4},         {"B5", QPageSize::B5},       {"Letter", QPageSize::Letter},
    {"Legal", QPageSize::Legal},   {"Tabloid", QPageSize::Tabloid},
    {"Ledger", QPageSize::Ledger}, {"Executive", QPageSize::Executive},
};

bool Same_Letters(const std::string& a, const char* b) {
    const std::string other(b);
    return a.size() == other.size() &&
           std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Page_Failure(int page, const std::string& what) {
    return "Page " + std::to_string(page) + " of the plans was not printed. " + what;
}

std::optional<QPageSize::PageSizeId> Paper_Size(const std::string& name) {
    for (const Paper& paper : Papers)
        if (Same_Letters(name, paper.Name)) return paper.Id;
    return std::nullopt;
}

}  // namespace

bool Is_Paper_Size(const std::string& paper) { return Paper_Size(paper).has_value(); }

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
    // the printer's current paper and orientation; the pages fill its printable area
    QPrinter printer(info, QPrinter::HighResolution);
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

std::optional<std::string> Write_Plans_Pdf(const State& state, const std::string& path,
                                           const std::string& paper) {
    if (!QGuiApplication::instance()) return std::string(No_Fonts);
    const std::optional<QPageSize::PageSizeId> size = Paper_Size(paper);
    if (!size) return Unknown_Paper + paper;

    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(Pdf_Resolution);
        writer.setPageLayout(QPageLayout(QPageSize(*size), QPageLayout::Portrait,
                                         QMarginsF(Printable_Margin_Mm, Printable_Margin_Mm,
                                                   Printable_Margin_Mm, Printable_Margin_Mm),
                                         QPageLayout::Millimeter));
        writer.setTitle(QString::fromStdString(state.Design.Glider_Name));
        writer.setCreator("Vanu");
        PainterCanvas canvas(&writer, PainterCanvas::Documents::Pages_Of_One_File);
        const bool drawn = Print_Plan_Pages(canvas, state);
        if (!canvas.Finish() || !drawn) {
            return canvas.Error().empty() ? std::string(Pdf_Failed)
                                          : Pdf_Failed + (" " + canvas.Error());
        }
    }
    if (const auto failure =
            Write_File_Atomically(path, std::string(bytes.constData(), bytes.size())))
        return Error_Message(*failure);
    return std::nullopt;
}

}  // namespace vanu
