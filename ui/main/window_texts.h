// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the main window shows of its own: captions, labels, menus and the one-line help
// of each control. The commands' own messages live in app/texts.h.
#pragma once

#include <QtGlobal>

namespace vanu::window_texts {

inline const char* const Tab_Captions[5] = {QT_TRANSLATE_NOOP("Vanu", "Main"), QT_TRANSLATE_NOOP("Vanu", "Wing"), QT_TRANSLATE_NOOP("Vanu", "Stabilizer"), QT_TRANSLATE_NOOP("Vanu", "Vertical Tail"),
                                            QT_TRANSLATE_NOOP("Vanu", "Information")};

// Labels of the value bars, one row per design tab; the Stabilizer and Vertical Tail tabs
// have four bars.
inline const char* const Bar_Labels[4][5] = {
    {QT_TRANSLATE_NOOP("Vanu", "Fuselage Length (cm)"), QT_TRANSLATE_NOOP("Vanu", "Wing Location (cm)"), QT_TRANSLATE_NOOP("Vanu", "Stabilizer Location (cm)"),
     QT_TRANSLATE_NOOP("Vanu", "Vertical Tail Location (cm)"), QT_TRANSLATE_NOOP("Vanu", "Nose Mass (g)")},
    {QT_TRANSLATE_NOOP("Vanu", "Span (cm)"), QT_TRANSLATE_NOOP("Vanu", "Root Chord (cm)"), QT_TRANSLATE_NOOP("Vanu", "Taper Ratio"), QT_TRANSLATE_NOOP("Vanu", "Leading Edge Sweep Angle"),
     QT_TRANSLATE_NOOP("Vanu", "Velocity (km/hr)")},
    {QT_TRANSLATE_NOOP("Vanu", "Span (cm)"), QT_TRANSLATE_NOOP("Vanu", "Root Chord (cm)"), QT_TRANSLATE_NOOP("Vanu", "Taper Ratio"), QT_TRANSLATE_NOOP("Vanu", "Leading Edge Sweep Angle"), nullptr},
    {QT_TRANSLATE_NOOP("Vanu", "Height (cm)"), QT_TRANSLATE_NOOP("Vanu", "Root Chord (cm)"), QT_TRANSLATE_NOOP("Vanu", "Taper Ratio"), QT_TRANSLATE_NOOP("Vanu", "Leading Edge Sweep Angle"), nullptr},
};

// The same in inches, ounces and mph.
inline const char* const Bar_Labels_Imperial[4][5] = {
    {QT_TRANSLATE_NOOP("Vanu", "Fuselage Length (in)"), QT_TRANSLATE_NOOP("Vanu", "Wing Location (in)"), QT_TRANSLATE_NOOP("Vanu", "Stabilizer Location (in)"),
     QT_TRANSLATE_NOOP("Vanu", "Vertical Tail Location (in)"), QT_TRANSLATE_NOOP("Vanu", "Nose Mass (oz)")},
    {QT_TRANSLATE_NOOP("Vanu", "Span (in)"), QT_TRANSLATE_NOOP("Vanu", "Root Chord (in)"), QT_TRANSLATE_NOOP("Vanu", "Taper Ratio"), QT_TRANSLATE_NOOP("Vanu", "Leading Edge Sweep Angle"),
     QT_TRANSLATE_NOOP("Vanu", "Velocity (mph)")},
    {QT_TRANSLATE_NOOP("Vanu", "Span (in)"), QT_TRANSLATE_NOOP("Vanu", "Root Chord (in)"), QT_TRANSLATE_NOOP("Vanu", "Taper Ratio"), QT_TRANSLATE_NOOP("Vanu", "Leading Edge Sweep Angle"), nullptr},
    {QT_TRANSLATE_NOOP("Vanu", "Height (in)"), QT_TRANSLATE_NOOP("Vanu", "Root Chord (in)"), QT_TRANSLATE_NOOP("Vanu", "Taper Ratio"), QT_TRANSLATE_NOOP("Vanu", "Leading Edge Sweep Angle"), nullptr},
};

inline const char* const Initial_Info_Status = QT_TRANSLATE_NOOP("Vanu", "Information");
inline const char* const Initial_Name = "Untitled";

// Menus. "&" marks the access key.
inline const char* const Menu_File = QT_TRANSLATE_NOOP("Vanu", "&File");
inline const char* const Menu_New = QT_TRANSLATE_NOOP("Vanu", "New Design");
inline const char* const Menu_Open = QT_TRANSLATE_NOOP("Vanu", "Open Design");
inline const char* const Menu_Save = QT_TRANSLATE_NOOP("Vanu", "Save Design");
inline const char* const Menu_Open_Config = QT_TRANSLATE_NOOP("Vanu", "Open Configuration");
inline const char* const Menu_Edit_Config = QT_TRANSLATE_NOOP("Vanu", "Edit Configuration");
inline const char* const Menu_Save_Config = QT_TRANSLATE_NOOP("Vanu", "Save Configuration");
inline const char* const Menu_Print = QT_TRANSLATE_NOOP("Vanu", "Print Plans");
inline const char* const Menu_Exit = QT_TRANSLATE_NOOP("Vanu", "E&xit Vanu");
inline const char* const Menu_Templates = QT_TRANSLATE_NOOP("Vanu", "Print Full-Size &Templates...");
inline const char* const Menu_Export = QT_TRANSLATE_NOOP("Vanu", "&Export Outlines...");
inline const char* const Menu_Export_Aero = QT_TRANSLATE_NOOP("Vanu", "Export for &AVL / XFLR5...");
inline const char* const Menu_Analyses = QT_TRANSLATE_NOOP("Vanu", "&Analyses");
inline const char* const Menu_Update = QT_TRANSLATE_NOOP("Vanu", "Update Statistics");
inline const char* const Menu_Fly = QT_TRANSLATE_NOOP("Vanu", "Will it Fly?");
inline const char* const Menu_Balance = QT_TRANSLATE_NOOP("Vanu", "&Balance...");
inline const char* const Menu_Map = QT_TRANSLATE_NOOP("Vanu", "Flyability &Map...");
inline const char* const Menu_Throw = QT_TRANSLATE_NOOP("Vanu", "&Throw It...");
inline const char* const Menu_Fix = QT_TRANSLATE_NOOP("Vanu", "Make It &Fly...");
inline const char* const Menu_Preferences = QT_TRANSLATE_NOOP("Vanu", "&Preferences");
inline const char* const Menu_Wood = QT_TRANSLATE_NOOP("Vanu", "Use 1 piece of wood");
inline const char* const Menu_Scale = QT_TRANSLATE_NOOP("Vanu", "Use 1:1 Scaling");
inline const char* const Menu_Balance_Band = QT_TRANSLATE_NOOP("Vanu", "Show Balance Band");
inline const char* const Menu_Metric = QT_TRANSLATE_NOOP("Vanu", "Metric");
inline const char* const Menu_Imperial = QT_TRANSLATE_NOOP("Vanu", "Imperial");
inline const char* const Menu_Help_Menu = QT_TRANSLATE_NOOP("Vanu", "&Help");
inline const char* const Menu_Help = QT_TRANSLATE_NOOP("Vanu", "Help");
inline const char* const Menu_About = QT_TRANSLATE_NOOP("Vanu", "About Vanu");
inline const char* const Menu_Manual = QT_TRANSLATE_NOOP("Vanu", "Vanu &Manual");
inline const char* const Manual_Missing_Title = QT_TRANSLATE_NOOP("Vanu", "Vanu Manual");
inline const char* const Manual_Missing_Text = QT_TRANSLATE_NOOP("Vanu", "The manual is not installed. It was looked for in:");
inline const char* const Menu_Edit = QT_TRANSLATE_NOOP("Vanu", "&Edit");
inline const char* const Menu_Undo = QT_TRANSLATE_NOOP("Vanu", "&Undo");
inline const char* const Menu_Redo = QT_TRANSLATE_NOOP("Vanu", "&Redo");
// the items once they name their step ("&Undo Wing Span"), so a language can set it its way
inline const char* const Menu_Undo_Step = QT_TRANSLATE_NOOP("Vanu", "&Undo %1");
inline const char* const Menu_Redo_Step = QT_TRANSLATE_NOOP("Vanu", "&Redo %1");
inline const char* const Menu_Recent = QT_TRANSLATE_NOOP("Vanu", "&Recent Designs");

// What a screen reader calls the controls that have no caption of their own.
inline const char* const Statistics_Name = QT_TRANSLATE_NOOP("Vanu", "Statistics");
inline const char* const Name_Box_Name = QT_TRANSLATE_NOOP("Vanu", "Glider Name");
inline const char* const Info_Box_Name = QT_TRANSLATE_NOOP("Vanu", "Report");

// Help shown in the status pane as the pointer moves over a control. The value bars' help
// belongs to the editing commands (they show it only while no entry box is up).
inline const char* const Tab_Help[5] = {
    QT_TRANSLATE_NOOP("Vanu", "Design fuselage, control surface placement, and nose mass"),
    QT_TRANSLATE_NOOP("Vanu", "Design the wing"),
    QT_TRANSLATE_NOOP("Vanu", "Design the horizontal stabilizer"),
    QT_TRANSLATE_NOOP("Vanu", "Design the vertical tail"),
    QT_TRANSLATE_NOOP("Vanu", "Display information on the current design"),
};
inline const char* const Sweep_Help = QT_TRANSLATE_NOOP("Vanu", "Change the sweep type");
inline const char* const Picture_Help = QT_TRANSLATE_NOOP("Vanu", "Displays the current part of the glider");
inline const char* const Name_Help = QT_TRANSLATE_NOOP("Vanu", "Type the name of your glider here");
inline const char* const Info_Help = QT_TRANSLATE_NOOP("Vanu", "Information about your glider is sometimes displayed here");
inline const char* const Status_Help = QT_TRANSLATE_NOOP("Vanu", "Displays concise help information");
inline const char* const Panel_Help = "";

// Preferences > Language: the languages by their own names, and the locale's choice.
inline const char* const Menu_Language = QT_TRANSLATE_NOOP("Vanu", "&Language");
struct LanguageItem {
    const char* Setting;  // as vanu.ini keeps it
    const char* Caption;
};
inline const LanguageItem Languages[5] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"system", QT_TRANSLATE_NOOP("Vanu", "As the system")},
};

}  // namespace vanu::window_texts
