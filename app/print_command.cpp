// SPDX-License-Identifier: GPL-3.0-or-later
// Print Plans: the refusals, the print run, and the PDF file offered when no printer took
// the plans.
#include <optional>
#include <string>

#include "app/commands.h"
#include "app/recent_designs.h"
#include "app/refusals.h"
#include "app/texts.h"

namespace vanu {

namespace {

// The glider's name proposes the file name; separators in it must not pick a folder.
std::string Proposed_File_Name(const std::string& glider_name) {
    std::string proposed = glider_name;
    for (char& ch : proposed)
        if (ch == '/' || ch == '\\' || ch == ':') ch = '_';
    if (proposed.empty() || proposed == "." || proposed == "..") proposed = texts::Plans_File_Name;
    return proposed + ".pdf";
}

Outcome Offer_Pdf(State& state, Prompts& prompts, PlanOutput& output,
                  const PrintReport& report) {
    const std::string reason = Not_Printed_Reason(report, texts::Print_Failed_Text);
    const Answer answer = prompts.Message_Box(reason + "\r\n\r\n" + texts::Offer_Pdf_Text,
                                              Buttons::YesNo, Icon::Exclamation,
                                              texts::Print_Failed_Title);
    if (answer != Answer::Yes) return Outcome::Cancelled;

    FileDialog dialog;
    dialog.Title = texts::Save_Pdf_Title;
    dialog.Filter = texts::Pdf_Filter;
    dialog.Directory = Output_Folder(state);
    dialog.File_Name = Proposed_File_Name(state.Design.Glider_Name);
    dialog.Confirm_Overwrite = true;
    const std::optional<std::string> path = prompts.Save_File(dialog);
    if (!path) return Outcome::Cancelled;

    prompts.Set_Busy(true);
    const std::optional<std::string> failure = output.Save_Plans(state, *path);
    prompts.Set_Busy(false);
    if (failure) {
        prompts.Message_Box(texts::Pdf_Failed_Text + "\r\n" + *failure, Buttons::OK, Icon::Stop,
                            texts::Print_Failed_Title);
        return Outcome::Failed;
    }
    state.View.Temp_Status = Said(texts::Plans_Saved, {*path});
    return Outcome::Done;
}

}  // namespace

Outcome Cmd_Print_Plans(State& state, Prompts& prompts, PlanOutput& output) {
    if (const std::optional<PlansRefusal> refusal = Plans_Refusal(state)) {
        prompts.Message_Box(refusal->Text, Buttons::OK, Icon::Exclamation, refusal->Title);
        return Outcome::Refused;
    }
    prompts.Set_Busy(true);
    state.View.Info_Status = texts::Printing;
    const PrintReport report = output.Print_Pages(state);
    state.View.Info_Status.clear();
    prompts.Set_Busy(false);
    if (report.Outcome == PrintOutcome::Printed) return Outcome::Done;
    return Offer_Pdf(state, prompts, output, report);
}

}  // namespace vanu
