// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/default_printer.h"

#include <QGuiApplication>

namespace vanu {

namespace {

constexpr const char* No_Printer = QT_TRANSLATE_NOOP("Vanu", "No default printer is set up.");

}  // namespace

std::optional<PrintReport> Refusal_Of_Default_Printer(const char* no_fonts, DefaultPrinter& printer) {
    if (!QGuiApplication::instance()) return PrintReport{PrintOutcome::Failed, no_fonts};
    std::string error;
    printer.Printer = Default_System_Printer(error);
    if (!error.empty()) return PrintReport{PrintOutcome::Failed, error};
    if (!printer.Printer) return PrintReport{PrintOutcome::NoPrinter, No_Printer};
    printer.Queue = printer.Printer->Queue();
    printer.Defaults = Default_Printer_Defaults();
    if (const auto refusal = Printer_Refuses(printer.Defaults))
        return PrintReport{PrintOutcome::Failed, *refusal};
    return std::nullopt;
}

}  // namespace vanu
