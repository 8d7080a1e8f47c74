// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window over the one state. The window binds them to menus and
// widgets; vanu-cli and the tests call them directly, so all run the same steps.
#pragma once

#include <string>
#include <string_view>

#include "app/plan_output.h"
#include "app/prompts.h"
#include "app/refusals.h"
#include "model/state.h"

namespace vanu {

// How a command that asks the user or touches a file ended.
enum class Outcome {
    Done,       // it did its work
    Cancelled,  // the user said no or closed a dialog; nothing has changed
    Failed,     // a file was refused or could not be written; a message said why
    Refused,    // the design may not be used for it (not flyable, not named); a message said why
};

// --- start-up, the named procedures with user interaction ---------------------------------

// The program's directory: the executable's folder when writable, else the user's data
// folder, seeded from the installed configuration files on first start.
// A program that only reads (vanu-cli) passes OnlyReading: the user's data folder is then
// used when it holds the configurations, and neither made nor seeded when it does not.
enum class ProgramDirUse { Saving, OnlyReading };
std::string Find_Program_Dir(const std::string& executable_path, ProgramDirUse use = ProgramDirUse::Saving);

// Program_Dir and Ini_Path set, Load_Settings, New_Design, Main tab selected.
void Start_Up(State& state, Prompts& prompts, const std::string& program_dir);

// Removes from the program's directory the temporaries of saves (of the configurations and
// vanu.ini) that were killed before they finished; the window program does so as it starts.
void Remove_Leftover_Saves(const std::string& program_dir);

// Default design from default.cfg (a built-in copy of it when the file is missing or
// refused, with a message saying so).
void New_Design(State& state, Prompts& prompts);

// Reads Config_Filename from the program's directory; false (and a message) when refused.
bool Read_Config(State& state, Prompts& prompts);
Outcome Write_Config(State& state, Prompts& prompts);
// Anything but Done: nothing has changed.
Outcome Open_Glider(State& state, Prompts& prompts);
// Open_Glider's reading of the chosen file.
Outcome Open_Glider_File(State& state, Prompts& prompts, const std::string& path);
// The same over a file's content already read (the web page's, from the browser), `path`
// naming it in the messages and as the design's file.
Outcome Open_Glider_Content(State& state, Prompts& prompts, const std::string& path, std::string_view content);
Outcome Save_Glider(State& state, Prompts& prompts);  // Done when every line was written
// Save_Glider's writing of the chosen file.
Outcome Save_Glider_File(State& state, Prompts& prompts, const std::string& path);
void Load_Settings(State& state);
void Save_Settings(const State& state);
// The language setting kept in the .ini file at ini_path, read before the window is built.
std::string Read_Language(const std::string& ini_path);

// --- the window's refresh rules ------------------------------------------------------------

// Switching the tab, by the user or the program: Set_Limits, Show_All, redraw.
void Change_Tab(State& state, int tab);
// Tabs 4, 3, 2, 1, 0 in turn.
void Refresh_All_Pages(State& state);
// Asks for the view of the current tab: the whole glider on tabs 0 and 4, a surface on 1 to 3.
void Redraw(State& state);
// The glider name typed into the name box: Glider_Name and the title follow each keystroke.
void Name_Changed(State& state, const std::string& text);

// --- menu commands --------------------------------------------------------------------------

Outcome Cmd_New_Design(State& state, Prompts& prompts);
Outcome Cmd_Open_Design(State& state, Prompts& prompts);
// The steps of Open Design after a design has been read: results cleared, name, sweep
// buttons, bars and pages, statistics, "File Opened", no history.
void Show_Opened_Design(State& state);
Outcome Cmd_Save_Design(State& state, Prompts& prompts);
Outcome Cmd_Save_Config(State& state, Prompts& prompts);
void Cmd_Update_Statistics(State& state);
void Cmd_Will_It_Fly(State& state);
void Cmd_Toggle_One_Piece(State& state);
void Cmd_Toggle_One_To_One(State& state);
// Preferences > Metric or Imperial: every figure shown again in those units; the design, its
// limits and its results are untouched.
void Cmd_Set_Units(State& state, Units units);
// The bars, and the panes and the report where they are shown, composed again: in new units or
// another language.
void Show_Figures_Again(State& state);
// True when the user confirmed: the settings have been saved and the program must end.
bool Cmd_Exit(State& state, Prompts& prompts);
Outcome Cmd_Open_Config(State& state, Prompts& prompts);
Outcome Cmd_Edit_Config(State& state, Prompts& prompts);  // Done when the changes were accepted
// Print Plans: refuses an unflyable or unnamed design; prints with the busy pointer and the
// status text; without a printer, or when printing failed, offers to save the plans as a
// PDF file. Done when the plans were printed or saved.
Outcome Cmd_Print_Plans(State& state, Prompts& prompts, PlanOutput& output);
void Cmd_About(Prompts& prompts);
// Full-size templates: the refusals of Print Plans, a question before more than
// Sheets_Without_Asking sheets, the print run, and the PDF file offered when no printer
// took them.
Outcome Cmd_Print_Templates(State& state, Prompts& prompts, PlanOutput& output);
// Outlines for a cutter: the refusals of Print Plans, a save dialog, then the file.
Outcome Cmd_Export_Outlines(State& state, Prompts& prompts, PlanOutput& output);
// Export for AVL / XFLR5: refuses what Print Plans refuses, asks for the file (.avl for AVL,
// with its .mass beside it, or .xml for XFLR5) and writes it.
Outcome Cmd_Export_Aero(State& state, Prompts& prompts, PlanOutput& output);

// --- editing in the value bars ---------------------------------------------------------------

enum class MouseButton { Left, Right, Middle };

// Press over bar `row` of tab `tab`: the right button types a value through the entry box,
// any other starts a drag.
void Bar_Mouse_Down(State& state, Prompts& prompts, int tab, int row, MouseButton button);
// Pointer over a bar at `percentage` of its width (may lie outside 0..100).
void Bar_Mouse_Move(State& state, int tab, int row, float percentage);
void Bar_Mouse_Up(State& state);
// The entry box of a right-click, and what follows it.
void Type_Value(State& state, Prompts& prompts, int tab, int row);
// A click on the sweep-type button of surface 1, 2 or 3.
void Step_Sweep(State& state, int surface);

}  // namespace vanu
