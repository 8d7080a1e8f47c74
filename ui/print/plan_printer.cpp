// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/plan_printer.h"

#include <QPagedPaintDevice>

#include "plans/pages.h"
#include "ui/language/language.h"
#include "ui/print/default_printer.h"
#include "ui/print/painter_canvas.h"
#include "ui/print/print_system.h"

namespace vanu {

namespace {

// Texts of the failures the window passes on to the user.
constexpr const char* No_Fonts =
    QT_TRANSLATE_NOOP("Vanu", "The plans need the program's fonts, which are not loaded.");
constexpr const char* Page_Not_Printed = QT_TRANSLATE_NOOP("Vanu", "Page %1 of the plans was not printed. %2");

constexpr int Plan_Documents = 3;  // each page is a print job of its own

std::string Page_Failure(int page, const std::string& what) {
    return Tr(Page_Not_Printed).arg(page).arg(Tr(what)).toStdString();
}

}  // namespace

PrintReport Print_Plans_On_Printer(const State& state) {
    DefaultPrinter ready;
    if (const auto refusal = Refusal_Of_Default_Printer(No_Fonts, ready)) return *refusal;
    const std::string& queue = ready.Queue;
    const PrinterDefaults& defaults = ready.Defaults;
    // the printer's own paper and orientation; the pages fill its printable area
    const std::unique_ptr<QPagedPaintDevice> printer =
        ready.Printer->Device(defaults.Landscape, defaults.Dpi, state.Design.Glider_Name);
    const int newest = Newest_Job(queue);
    PainterCanvas canvas(printer.get(), PainterCanvas::Documents::Separate_Jobs);
    int failed_page = 0;
    if (!Print_Plan_Pages(canvas, state, &failed_page))
        return {PrintOutcome::Failed, Page_Failure(failed_page, canvas.Error())};
    // Qt reports a job handed over as printed, whatever the print system did with it
    if (const auto lost = Jobs_Not_Printed(queue, newest, Plan_Documents, Job_Wait_Ms))
        return {PrintOutcome::Failed, *lost};
    return {PrintOutcome::Printed, {}};
}

}  // namespace vanu
