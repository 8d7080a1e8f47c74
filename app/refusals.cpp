// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/refusals.h"

#include "app/texts.h"
#include "model/format.h"
#include "model/text_mark.h"

namespace vanu {

namespace {

const char* const Many_Sheets = VANU_TEXT("Vanu", "The full-size templates take %1 sheets. Print them all?");

}  // namespace

std::optional<PlansRefusal> Plans_Refusal(const State& state) {
    if (!state.Result.Flyable) return PlansRefusal{texts::Not_Flyable_Text, texts::Not_Flyable_Title};
    if (state.Design.Glider_Name == texts::Untitled)
        return PlansRefusal{texts::Not_Named_Text, texts::Not_Named_Title};
    return std::nullopt;
}

std::optional<std::string> Many_Sheets_Question(double sheets) {
    if (!(sheets > Sheets_Without_Asking)) return std::nullopt;
    return Said(Many_Sheets, {Format(sheets, "0")});
}

std::string Not_Printed_Reason(const PrintReport& report, const std::string& failed) {
    std::string reason = report.Outcome == PrintOutcome::NoPrinter ? texts::No_Printer_Text : failed;
    if (!report.Error.empty()) reason += "\r\n" + report.Error;
    return reason;
}

}  // namespace vanu
