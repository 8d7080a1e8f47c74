// SPDX-License-Identifier: GPL-3.0-or-later
// Print Full-Size Templates and Export Outlines: their refusals, the question before many
// sheets, the PDF offered when no printer takes them, and the outline file's dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/commands.h"
#include "fake_prompts.h"
#include "support.h"

namespace vanu {
namespace {

using testing::Fake_Prompts;

// The scripted user, with the templates' own steps answered from fields.
class Template_Prompts : public Fake_Prompts {
public:
    double Sheets = 8;
    PrintReport Printer{PrintOutcome::Printed, {}};
    std::optional<std::string> Save_Failure;
    std::vector<std::string> Printed_Info, Saved, Exported;
    int Prints = 0;
    Answer Options_Answer = Answer::OK;
    int Options_Shown = 0;

    Answer Show_Template_Options(State& state) override {
        ++Options_Shown;
        if (Options_Answer == Answer::OK) state.Template_Margin = 5;
        return Options_Answer;
    }

    double Template_Sheets(const State&) override { return Sheets; }
    PrintReport Print_Templates(const State& state) override {
        EXPECT_TRUE(Busy);
        Printed_Info.push_back(state.View.Info_Status);
        ++Prints;
        return Printer;
    }
    std::optional<std::string> Save_Templates(const State&, const std::string& path) override {
        EXPECT_TRUE(Busy);
        Saved.push_back(path);
        return Save_Failure;
    }
    std::optional<std::string> Export_Outlines(const State&, const std::string& path) override {
        EXPECT_TRUE(Busy);
        Exported.push_back(path);
        return Save_Failure;
    }
    std::optional<std::string> Export_Aero(const State&, const std::string& path) override {
        EXPECT_TRUE(Busy);
        Exported.push_back(path);
        return Save_Failure;
    }
};

State Flying(const std::string& name = "Dart") {
    State s;
    s.Design.Glider_Name = name;
    s.Result.Flyable = true;
    return s;
}

TEST(TemplateCommands, RefuseWhatPrintPlansRefuses) {
    struct Case {
        State state;
        const char* title;
    } cases[] = {
        {[] {
             State s = Flying();
             s.Result.Flyable = false;
             return s;
         }(),
         "Not Flyable"},
        {Flying("Untitled"), "Not Named"},
    };
    for (const Case& c : cases) {
        for (auto command : {Cmd_Print_Templates, Cmd_Export_Outlines, Cmd_Export_Aero}) {
            State s = c.state;
            Template_Prompts prompts;
            prompts.Expect_Message(c.title);
            EXPECT_EQ(command(s, prompts, prompts), Outcome::Refused) << c.title;
            EXPECT_EQ(prompts.Prints, 0);
            EXPECT_TRUE(prompts.Exported.empty());
        }
    }
    // only the exact name is refused
    State s = Flying("untitled");
    Template_Prompts prompts;
    EXPECT_EQ(Cmd_Print_Templates(s, prompts, prompts), Outcome::Done);
}

// The checks say why and touch nothing: the window shows their reason in a box, vanu-cli
// on standard error.
TEST(TemplateCommands, TheRefusalsAreChecksThatReturnTheirReason) {
    State unflyable = Flying();
    unflyable.Result.Flyable = false;
    const struct {
        State state;
        std::optional<std::string> title;
    } cases[] = {
        {unflyable, "Not Flyable"},
        {Flying("Untitled"), "Not Named"},
        {Flying("untitled"), std::nullopt},
        {Flying(""), std::nullopt},
        {Flying(), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<PlansRefusal> refusal = Plans_Refusal(c.state);
        ASSERT_EQ(refusal.has_value(), c.title.has_value()) << c.state.Design.Glider_Name;
        if (refusal) {
            EXPECT_EQ(refusal->Title, *c.title);
        }
    }
    EXPECT_EQ(Plans_Refusal(unflyable)->Text,
              "Your glider must be flyable before you can print plans.");
    EXPECT_EQ(Plans_Refusal(Flying("Untitled"))->Text, "Please give your glider a name.");

    for (const double sheets : {0.0, 100.0, std::nan("")}) EXPECT_FALSE(Many_Sheets_Question(sheets));
    EXPECT_EQ(Many_Sheets_Question(101), "The full-size templates take 101 sheets. Print them all?");

    EXPECT_EQ(Not_Printed_Reason({PrintOutcome::NoPrinter, {}}, "The plans could not be printed."),
              "No printer is available.");
    EXPECT_EQ(Not_Printed_Reason({PrintOutcome::Failed, "Job 7 was aborted."},
                                 "The plans could not be printed."),
              "The plans could not be printed.\r\nJob 7 was aborted.");
}

TEST(TemplateCommands, PrintsWithTheBusyPointerAndTheStatusText) {
    State s = Flying();
    Template_Prompts prompts;
    EXPECT_EQ(Cmd_Print_Templates(s, prompts, prompts), Outcome::Done);
    EXPECT_EQ(prompts.Printed_Info, std::vector<std::string>{"Printing ... Please Wait"});
    EXPECT_EQ(s.View.Info_Status, "");
    EXPECT_FALSE(prompts.Busy);
}

// The paper, overlap and margin are asked first: Cancel prints nothing, OK prints with what
// was chosen.
TEST(TemplateCommands, TheOptionsAreAskedFirstAndCancelPrintsNothing) {
    for (const Answer answer : {Answer::Cancel, Answer::OK}) {
        State s = Flying();
        Template_Prompts prompts;
        prompts.Options_Answer = answer;
        const Outcome outcome = Cmd_Print_Templates(s, prompts, prompts);
        EXPECT_EQ(prompts.Options_Shown, 1);
        EXPECT_EQ(outcome, answer == Answer::OK ? Outcome::Done : Outcome::Cancelled);
        EXPECT_EQ(prompts.Prints, answer == Answer::OK ? 1 : 0);
        EXPECT_EQ(s.Template_Margin, answer == Answer::OK ? 5 : 10);
    }
}

TEST(TemplateCommands, MoreThanAHundredSheetsAreAskedFor) {
    struct Case {
        double sheets;
        std::optional<Answer> answer;  // none: not asked
        Outcome outcome;
    } cases[] = {
        {100, std::nullopt, Outcome::Done},
        {101, Answer::Yes, Outcome::Done},
        {101, Answer::No, Outcome::Cancelled},
        {12345, Answer::No, Outcome::Cancelled},
    };
    for (const Case& c : cases) {
        State s = Flying();
        Template_Prompts prompts;
        prompts.Sheets = c.sheets;
        if (c.answer) prompts.Expect_Message("Print Full-Size Templates", *c.answer);
        EXPECT_EQ(Cmd_Print_Templates(s, prompts, prompts), c.outcome) << c.sheets;
        EXPECT_EQ(prompts.Prints, c.outcome == Outcome::Done ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(prompts.Messages.back().Text,
                      "The full-size templates take " + std::to_string(static_cast<int>(c.sheets)) +
                          " sheets. Print them all?");
            EXPECT_EQ(prompts.Messages.back().Kind, Buttons::YesNo);
        }
    }
}

TEST(TemplateCommands, AJobThePrinterRefusedOffersThePdf) {
    struct Case {
        PrintReport printer;
        Answer offer;
        std::optional<std::string> chosen;
        std::optional<std::string> failure;
        Outcome outcome;
        std::string text;  // the offer
    } cases[] = {
        {{PrintOutcome::NoPrinter, {}}, Answer::Yes, "/tmp/t.pdf", std::nullopt, Outcome::Done,
         "No printer is available.\r\n\r\nSave the templates as a PDF file instead?"},
        {{PrintOutcome::Failed, "The print system refused the job: queue stopped"}, Answer::Yes,
         "/tmp/t.pdf", std::nullopt, Outcome::Done,
         "The templates could not be printed.\r\nThe print system refused the job: queue "
         "stopped\r\n\r\nSave the templates as a PDF file instead?"},
        {{PrintOutcome::Failed, {}}, Answer::No, std::nullopt, std::nullopt, Outcome::Cancelled,
         "The templates could not be printed.\r\n\r\nSave the templates as a PDF file instead?"},
        {{PrintOutcome::NoPrinter, {}}, Answer::Yes, std::nullopt, std::nullopt,
         Outcome::Cancelled,
         "No printer is available.\r\n\r\nSave the templates as a PDF file instead?"},
        {{PrintOutcome::NoPrinter, {}}, Answer::Yes, "/tmp/t.pdf", std::string("Disk full"),
         Outcome::Failed,
         "No printer is available.\r\n\r\nSave the templates as a PDF file instead?"},
    };
    for (const Case& c : cases) {
        State s = Flying("a/b");
        Template_Prompts prompts;
        prompts.Printer = c.printer;
        prompts.Save_Failure = c.failure;
        prompts.Expect_Message("Print Full-Size Templates", c.offer);
        if (c.offer == Answer::Yes) prompts.Expect_Save(c.chosen);
        if (c.failure) prompts.Expect_Message("Print Full-Size Templates");
        EXPECT_EQ(Cmd_Print_Templates(s, prompts, prompts), c.outcome) << c.text;
        EXPECT_EQ(prompts.Messages.front().Text, c.text);
        if (c.offer == Answer::Yes) {
            EXPECT_EQ(prompts.Dialogs.back().Title, "Save Templates As PDF...");
            EXPECT_EQ(prompts.Dialogs.back().File_Name, "a_b templates.pdf");
            EXPECT_TRUE(prompts.Dialogs.back().Confirm_Overwrite);
        }
        EXPECT_EQ(prompts.Saved.size(), c.chosen ? 1u : 0u);
        if (c.failure) {
            EXPECT_EQ(prompts.Messages.back().Text, "The templates could not be saved:\r\nDisk full");
        }
    }
}

TEST(TemplateCommands, ExportAsksForTheFileAndSaysWhyItFailed) {
    struct Case {
        std::optional<std::string> chosen;
        std::optional<std::string> failure;
        Outcome outcome;
    } cases[] = {
        {"/tmp/dart.dxf", std::nullopt, Outcome::Done},
        {std::nullopt, std::nullopt, Outcome::Cancelled},
        {"/tmp/dart.svg", std::string("Permission denied"), Outcome::Failed},
    };
    for (const Case& c : cases) {
        State s = Flying();
        Template_Prompts prompts;
        prompts.Save_Failure = c.failure;
        prompts.Expect_Save(c.chosen);
        if (c.failure) prompts.Expect_Message("Export Outlines");
        EXPECT_EQ(Cmd_Export_Outlines(s, prompts, prompts), c.outcome);
        EXPECT_EQ(prompts.Dialogs.at(0).Title, "Export Outlines");
        EXPECT_EQ(prompts.Dialogs.at(0).File_Name, "Dart.dxf");
        EXPECT_EQ(prompts.Dialogs.at(0).Filter,
                  "DXF Files (*.dxf)|*.dxf|SVG Files (*.svg)|*.svg|All Files (*.*)|*.*");
        EXPECT_EQ(prompts.Exported.size(), c.chosen ? 1u : 0u);
        if (c.failure) {
            EXPECT_EQ(prompts.Messages.back().Text,
                      "The outlines could not be exported:\r\nPermission denied");
        }
        EXPECT_FALSE(prompts.Busy);
    }
}

// The file dialogs of the plans' PDF, the templates' PDF and the outlines start in the
// design's folder (else the home folder), and once a file is written the status pane says
// where it went; a cancel or a failure says nothing there.
TEST(TemplateCommands, TheDialogsStartInTheDesignsFolderAndTheStatusSaysWhereTheFileWent) {
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    test::Temp_Dir designs("vanu-designs");
    const struct Command {
        const char* what;
        Outcome (*run)(State&, Prompts&, PlanOutput&);
        const char* offer;  // the message before the dialog, if any
        const char* chosen;
        const char* status;
    } commands[] = {
        {"plans", Cmd_Print_Plans, "Print Plans", "/tmp/dart.pdf", "Plans Saved: /tmp/dart.pdf"},
        {"templates", Cmd_Print_Templates, "Print Full-Size Templates", "/tmp/dart templates.pdf",
         "Templates Saved: /tmp/dart templates.pdf"},
        {"outlines", Cmd_Export_Outlines, nullptr, "/tmp/dart.dxf", "Outlines Saved: /tmp/dart.dxf"},
    };
    for (const Command& c : commands) {
        for (const bool opened : {true, false}) {
            for (const bool written : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + (opened ? " of an opened design" : " of a new design") +
                             (written ? ", written" : ", cancelled"));
                State s = Flying();
                if (opened) s.Recent.Last_Folder = designs.path().string();
                Template_Prompts prompts;
                prompts.Printer = {PrintOutcome::NoPrinter, {}};
                if (c.run == Cmd_Print_Plans) prompts.Expect_Print(PrintOutcome::NoPrinter);
                if (c.offer) prompts.Expect_Message(c.offer, Answer::Yes);
                prompts.Expect_Save(written ? std::optional<std::string>(c.chosen) : std::nullopt);
                if (written && c.run == Cmd_Print_Plans) prompts.Expect_Save_Plans();
                EXPECT_EQ(c.run(s, prompts, prompts), written ? Outcome::Done : Outcome::Cancelled);
                ASSERT_FALSE(prompts.Dialogs.empty());
                EXPECT_EQ(prompts.Dialogs.back().Directory, opened ? designs.path().string() : home);
                EXPECT_EQ(s.View.Temp_Status, written ? c.status : "");
            }
        }
        // a file that could not be written leaves the pane as it was
        State s = Flying();
        s.View.Temp_Status = "Glider Saved";
        Template_Prompts prompts;
        prompts.Printer = {PrintOutcome::NoPrinter, {}};
        prompts.Save_Failure = "Disk full";
        if (c.run == Cmd_Print_Plans) prompts.Expect_Print(PrintOutcome::NoPrinter);
        if (c.offer) prompts.Expect_Message(c.offer, Answer::Yes);
        prompts.Expect_Save(std::string(c.chosen));
        if (c.run == Cmd_Print_Plans) prompts.Expect_Save_Plans(std::string("Disk full"));
        prompts.Expect_Message(c.run == Cmd_Print_Plans ? "Print Plans" : c.run == Cmd_Export_Outlines
                                                                               ? "Export Outlines"
                                                                               : "Print Full-Size Templates");
        EXPECT_EQ(c.run(s, prompts, prompts), Outcome::Failed) << c.what;
        EXPECT_EQ(s.View.Temp_Status, "Glider Saved") << c.what;
    }
}

}  // namespace
}  // namespace vanu
