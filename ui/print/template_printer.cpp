// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/template_printer.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>

#include <algorithm>

#include "plans/template_sheets.h"
#include "ui/language/language.h"
#include "ui/print/default_printer.h"
#include "ui/print/painter_canvas.h"
#include "ui/print/print_system.h"

namespace vanu {

namespace {

constexpr const char* No_Fonts =
    QT_TRANSLATE_NOOP("Vanu", "The templates need the program's fonts, which are not loaded.");
constexpr const char* Not_Printed = QT_TRANSLATE_NOOP("Vanu", "The templates were not printed. %1");

// The printer's paper upright, in millimetres, with the name it goes by.
struct PrinterPaper {
    std::string Name;
    TemplatePaper Paper;
    double Margin;  // mm: the default, or the printer's own when it cannot print closer
};

// The paper of the table the state names, on the printer; the printer's own paper when the
// state names none (or one Qt does not know).
void Set_Paper(QPagedPaintDevice& printer, const State& state) {
    if (state.Template_Paper.empty()) return;
    const TemplatePaper* paper = Find_Template_Paper(state.Template_Paper);
    if (!paper) return;
    const QPageSize size(QSizeF(paper->Width_Mm, paper->Height_Mm), QPageSize::Millimeter,
                         QString::fromUtf8(paper->Name), QPageSize::FuzzyMatch);
    if (size.isValid()) printer.setPageSize(size);
}

PrinterPaper Paper_Of(const QPagedPaintDevice& printer, double margin) {
    const QPageLayout layout = printer.pageLayout();
    const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    PrinterPaper p;
    p.Name = layout.pageSize().name().toStdString();
    const QMarginsF least = layout.minimumMargins();  // in the layout's units
    const double to_mm = layout.units() == QPageLayout::Millimeter ? 1
                         : layout.units() == QPageLayout::Inch     ? 25.4
                                                                   : 25.4 / 72;
    p.Margin = std::max({margin, least.left() * to_mm, least.right() * to_mm,
                         least.top() * to_mm, least.bottom() * to_mm});
    p.Paper = {nullptr, std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height())};
    return p;
}

}  // namespace

std::string Locale_Paper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? "Letter" : "A4";
}

TemplateOptions Pdf_Template_Options(const State& state) {
    const bool known = !state.Template_Paper.empty() && Find_Template_Paper(state.Template_Paper);
    return {known ? state.Template_Paper : Locale_Paper(), state.Template_Margin,
            state.Template_Overlap};
}

std::string Printer_Paper_Name() {
    std::string not_loaded;
    const std::unique_ptr<SystemPrinter> printer = Default_System_Printer(not_loaded);
    if (!printer) return {};
    return printer->Device(false, 0, {})->pageLayout().pageSize().name().toStdString();
}

std::optional<TemplatePlan> Plan_Templates_For_Printer(const State& state, std::string& error) {
    // without a printer (or its module) the question is asked for the paper a PDF would take
    std::string not_loaded;
    const std::unique_ptr<SystemPrinter> printer = Default_System_Printer(not_loaded);
    if (!printer) return Plan_Templates(state, Pdf_Template_Options(state), error);
    const std::unique_ptr<QPagedPaintDevice> device = printer->Device(false, 0, {});
    Set_Paper(*device, state);
    PrinterPaper p = Paper_Of(*device, state.Template_Margin);
    p.Paper.Name = p.Name.c_str();
    auto plan = Plan_Templates_On(state, p.Paper, p.Margin, state.Template_Overlap, error);
    if (plan) plan->Paper_Name = p.Name;
    return plan;
}

PrintReport Print_Templates_On_Printer(const State& state) {
    DefaultPrinter ready;
    if (const auto refusal = Refusal_Of_Default_Printer(No_Fonts, ready)) return *refusal;
    const std::string& queue = ready.Queue;
    const PrinterDefaults& defaults = ready.Defaults;
    // the orientation is the tiling's; the resolution the printer's own
    const std::unique_ptr<QPagedPaintDevice> device =
        ready.Printer->Device(false, defaults.Dpi, state.Design.Glider_Name + " templates");
    QPagedPaintDevice& printer = *device;
    Set_Paper(printer, state);
    PrinterPaper p = Paper_Of(printer, state.Template_Margin);
    p.Paper.Name = p.Name.c_str();
    std::string error;
    auto plan = Plan_Templates_On(state, p.Paper, p.Margin, state.Template_Overlap, error);
    if (!plan) return {PrintOutcome::Failed, error};
    plan->Paper_Name = p.Name;

    // the sheet as the tiling lies it, its printable area the paper less the margin
    printer.setPageOrientation(plan->Tiles.Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
    const double m = plan->Tiles.Margin;
    printer.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
    const int newest = Newest_Job(queue);
    {
        PainterCanvas canvas(&printer, PainterCanvas::Documents::Pages_Of_One_File);
        const TemplateSheets sheets{plan->Layout, plan->Tiles, state.Design.Glider_Name,
                                    plan->Paper_Name, state.Display_Units};
        const bool drawn = Print_Template_Sheets(canvas, sheets);
        if (!canvas.Finish() || !drawn) return {PrintOutcome::Failed, Tr(Not_Printed).arg(Tr(canvas.Error())).toStdString()};
    }
    // Qt reports a job handed over as printed, whatever the print system did with it
    if (const auto lost = Jobs_Not_Printed(queue, newest, 1, Job_Wait_Ms))
        return {PrintOutcome::Failed, *lost};
    return {PrintOutcome::Printed, {}};
}

}  // namespace vanu
