// SPDX-License-Identifier: GPL-3.0-or-later
// Print Full-Size Templates and Export Outlines: the parts at true size, on paper or in a
// file for a cutter. Both refuse what Print Plans refuses.
#include <functional>
#include <optional>
#include <string>

#include "app/commands.h"
#include "app/recent_designs.h"
#include "app/refusals.h"
#include "app/texts.h"
#include "model/text_mark.h"

namespace vanu {

namespace {

const std::string Templates_Title = VANU_TEXT("Vanu", "Print Full-Size Templates");
const std::string Templates_Not_Printed = VANU_TEXT("Vanu", "The templates could not be printed.");
const std::string Offer_Pdf = VANU_TEXT("Vanu", "Save the templates as a PDF file instead?");
const std::string Save_Pdf_Title = VANU_TEXT("Vanu", "Save Templates As PDF...");
const std::string Pdf_Failed = VANU_TEXT("Vanu", "The templates could not be saved:");
const std::string Templates_Suffix = " templates.pdf";

const std::string Export_Title = VANU_TEXT("Vanu", "Export Outlines");
const std::string Export_Filter =
    "DXF Files (*.dxf)|*.dxf|SVG Files (*.svg)|*.svg|All Files (*.*)|*.*";
const std::string Dxf_Extension = ".dxf";
const std::string Export_Failed = VANU_TEXT("Vanu", "The outlines could not be exported:");
const std::string Outlines_File_Name = "outlines";  // when the glider's name makes none

const std::string Aero_Title = VANU_TEXT("Vanu", "Export for AVL / XFLR5");
const std::string Aero_Filter =
    "AVL Files (*.avl)|*.avl|XFLR5 Plane Files (*.xml)|*.xml|All Files (*.*)|*.*";
const std::string Avl_Extension = ".avl";
const std::string Aero_Failed = VANU_TEXT("Vanu", "The design could not be exported:");
const std::string Aero_File_Name = "glider";  // when the glider's name makes none

// The message of Print Plans for a design that is not flyable or not named.
bool Refused(const State& state, Prompts& prompts) {
    const std::optional<PlansRefusal> refusal = Plans_Refusal(state);
    if (refusal) prompts.Message_Box(refusal->Text, Buttons::OK, Icon::Exclamation, refusal->Title);
    return refusal.has_value();
}

// The glider's name proposes the file name; separators in it must not pick a folder.
std::string File_Name_From(const std::string& glider_name, const std::string& fallback) {
    std::string name = glider_name;
    for (char& ch : name)
        if (ch == '/' || ch == '\\' || ch == ':') ch = '_';
    if (name.empty() || name == "." || name == "..") name = fallback;
    return name;
}

Outcome Offer_Templates_Pdf(State& state, Prompts& prompts, PlanOutput& output,
                            const PrintReport& report) {
    const std::string reason = Not_Printed_Reason(report, Templates_Not_Printed);
    if (prompts.Message_Box(reason + "\r\n\r\n" + Offer_Pdf, Buttons::YesNo, Icon::Exclamation,
                            Templates_Title) != Answer::Yes)
        return Outcome::Cancelled;
    FileDialog dialog;
    dialog.Title = Save_Pdf_Title;
    dialog.Filter = texts::Pdf_Filter;
    dialog.Directory = Output_Folder(state);
    dialog.File_Name = File_Name_From(state.Design.Glider_Name, texts::Plans_File_Name) +
                       Templates_Suffix;
    dialog.Confirm_Overwrite = true;
    const std::optional<std::string> path = prompts.Save_File(dialog);
    if (!path) return Outcome::Cancelled;
    prompts.Set_Busy(true);
    const std::optional<std::string> failure = output.Save_Templates(state, *path);
    prompts.Set_Busy(false);
    if (failure) {
        prompts.Message_Box(Pdf_Failed + "\r\n" + *failure, Buttons::OK, Icon::Stop,
                            Templates_Title);
        return Outcome::Failed;
    }
    state.View.Temp_Status = Said(texts::Templates_Saved, {*path});
    return Outcome::Done;
}

}  // namespace

Outcome Cmd_Print_Templates(State& state, Prompts& prompts, PlanOutput& output) {
    if (Refused(state, prompts)) return Outcome::Refused;
    if (prompts.Show_Template_Options(state) != Answer::OK) return Outcome::Cancelled;
    const std::optional<std::string> question = Many_Sheets_Question(output.Template_Sheets(state));
    if (question && prompts.Message_Box(*question, Buttons::YesNo, Icon::Question,
                                        Templates_Title) != Answer::Yes)
        return Outcome::Cancelled;
    prompts.Set_Busy(true);
    state.View.Info_Status = texts::Printing;
    const PrintReport report = output.Print_Templates(state);
    state.View.Info_Status.clear();
    prompts.Set_Busy(false);
    if (report.Outcome == PrintOutcome::Printed) return Outcome::Done;
    return Offer_Templates_Pdf(state, prompts, output, report);
}

namespace {

// A file dialog, then the file written; the message of `failed` when it was not.
Outcome Export_File(State& state, Prompts& prompts, const std::string& title,
                    const std::string& filter, const std::string& file_name,
                    const std::string& failed, const std::string& saved,
                    const std::function<std::optional<std::string>(const std::string&)>& write) {
    if (Refused(state, prompts)) return Outcome::Refused;
    FileDialog dialog;
    dialog.Title = title;
    dialog.Filter = filter;
    dialog.Directory = Output_Folder(state);
    dialog.File_Name = file_name;
    dialog.Confirm_Overwrite = true;
    const auto path = prompts.Save_File(dialog);
    if (!path || path->empty()) return Outcome::Cancelled;
    prompts.Set_Busy(true);
    const std::optional<std::string> failure = write(*path);
    prompts.Set_Busy(false);
    if (failure) {
        prompts.Message_Box(failed + "\r\n" + *failure, Buttons::OK, Icon::Stop, title);
        return Outcome::Failed;
    }
    state.View.Temp_Status = Said(saved, {*path});
    return Outcome::Done;
}

}  // namespace

Outcome Cmd_Export_Outlines(State& state, Prompts& prompts, PlanOutput& output) {
    return Export_File(state, prompts, Export_Title, Export_Filter,
                       File_Name_From(state.Design.Glider_Name, Outlines_File_Name) + Dxf_Extension,
                       Export_Failed, texts::Outlines_Saved,
                       [&](const std::string& path) { return output.Export_Outlines(state, path); });
}

Outcome Cmd_Export_Aero(State& state, Prompts& prompts, PlanOutput& output) {
    return Export_File(state, prompts, Aero_Title, Aero_Filter,
                       File_Name_From(state.Design.Glider_Name, Aero_File_Name) + Avl_Extension,
                       Aero_Failed, texts::Aero_Saved,
                       [&](const std::string& path) { return output.Export_Aero(state, path); });
}

}  // namespace vanu
