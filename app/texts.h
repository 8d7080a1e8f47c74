// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the commands show: message boxes, dialog titles, filters and status messages.
#pragma once

#include <string>

#include "model/text_mark.h"
#include "model/design.h"

namespace vanu::texts {

inline const std::string Program_Name = "Vanu";
inline const std::string Title_Prefix = "Vanu:  ";
inline const std::string Untitled = "Untitled";
inline const std::string Default_Config = "default.cfg";
inline const std::string Ini_Name = "vanu.ini";

// Message boxes of the menu commands.
inline const std::string New_Title = VANU_TEXT("Vanu", "New Design");
inline const std::string New_Text = VANU_TEXT("Vanu", "You will lose any changes made since") + CRLF +
                                    VANU_TEXT("Vanu", "you last saved your glider.") + CRLF + CRLF +
                                    VANU_TEXT("Vanu", "Press OK to start a new glider.");
inline const std::string Open_Title = VANU_TEXT("Vanu", "Open Glider");
inline const std::string Open_Text = VANU_TEXT("Vanu", "You will lose any changes made since") + CRLF +
                                     VANU_TEXT("Vanu", "you last saved your glider.") + CRLF + CRLF +
                                     VANU_TEXT("Vanu", "Press OK to open a different glider.");
inline const std::string Exit_Title = VANU_TEXT("Vanu", "Exiting Vanu");
inline const std::string Exit_Text =
    VANU_TEXT("Vanu", "Do you really want to leave the nest?") + CRLF + CRLF + VANU_TEXT("Vanu", "All unsaved data will be lost!");
inline const std::string Not_Flyable_Title = VANU_TEXT("Vanu", "Not Flyable");
inline const std::string Not_Flyable_Text =
    VANU_TEXT("Vanu", "Your glider must be flyable before you can print plans.");
inline const std::string Not_Named_Title = VANU_TEXT("Vanu", "Not Named");
inline const std::string Not_Named_Text = VANU_TEXT("Vanu", "Please give your glider a name.");

// Shown after the file error when default.cfg cannot be used.
inline const std::string Built_In_Config_Text =
    VANU_TEXT("Vanu", "Vanu uses its built-in default configuration instead.");

// File dialogs.
inline const std::string Open_Glider_Title = VANU_TEXT("Vanu", "Open Glider File...");
inline const std::string Save_Glider_Title = VANU_TEXT("Vanu", "Save Glider File As...");
inline const std::string Glider_Filter = "Glider Files (*.vn)|*.vn|All Files (*.*)|*.*";
inline const std::string Save_Config_Title = VANU_TEXT("Vanu", "Save Configuration File As...");
inline const std::string Config_Filter = "Config Files (*.cfg)|*.cfg|All Files (*.*)|*.*";

// The status panes.
inline const std::string File_Opened = VANU_TEXT("Vanu", "File Opened");
inline const std::string Glider_Saved = VANU_TEXT("Vanu", "Glider Saved");
inline const std::string Configuration_Saved = VANU_TEXT("Vanu", "Configuration Saved");
// Where a file of the plans, the templates or the outlines went, for the same pane: the whole
// line in the language shown, the path at %1.
inline const std::string Plans_Saved = VANU_TEXT("Vanu", "Plans Saved: %1");
inline const std::string Templates_Saved = VANU_TEXT("Vanu", "Templates Saved: %1");
inline const std::string Outlines_Saved = VANU_TEXT("Vanu", "Outlines Saved: %1");
inline const std::string Aero_Saved = VANU_TEXT("Vanu", "Exported for AVL / XFLR5: %1");
inline const std::string Entry_Help = VANU_TEXT("Vanu", "Press Return to accept changes or Escape to throw out changes");
inline const std::string Printing = VANU_TEXT("Vanu", "Printing ... Please Wait");

// Print Plans when no printer answers.
inline const std::string Print_Failed_Title = VANU_TEXT("Vanu", "Print Plans");
inline const std::string No_Printer_Text = VANU_TEXT("Vanu", "No printer is available.");
inline const std::string Print_Failed_Text = VANU_TEXT("Vanu", "The plans could not be printed.");
inline const std::string Offer_Pdf_Text = VANU_TEXT("Vanu", "Save the plans as a PDF file instead?");
inline const std::string Save_Pdf_Title = VANU_TEXT("Vanu", "Save Plans As PDF...");
inline const std::string Pdf_Filter = "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*";
inline const std::string Pdf_Failed_Text = VANU_TEXT("Vanu", "The plans could not be saved:");
inline const std::string Plans_File_Name = "plans";  // when the glider's name makes none

// Help text of value bar `row` on tab `tab`.
const std::string& Bar_Help(int tab, int row);

}  // namespace vanu::texts
