// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the full-size templates and the outline files that is not a number. The
// templates compose them through Said(), so that the window prints them in its language; the
// outline files' names of parts (the ids) stay as they are.
#pragma once

#include "model/text_mark.h"

namespace vanu::template_text {

inline constexpr const char* Wing_Name = VANU_TEXT("Plans", "Wing");
inline constexpr const char* Stab_Name = VANU_TEXT("Plans", "Stabilizer");
inline constexpr const char* Fin_Name = VANU_TEXT("Plans", "Vertical tail");
inline constexpr const char* Fuselage_Name = VANU_TEXT("Plans", "Fuselage");
inline constexpr const char* Wing_Id = "wing";
inline constexpr const char* Stab_Id = "stabilizer";
inline constexpr const char* Fin_Id = "vertical-tail";
inline constexpr const char* Fuselage_Id = "fuselage";

// a part's title: %1 its name, %2 its sizes
inline constexpr const char* Title = VANU_TEXT("Plans", "%1: %2");
inline constexpr const char* Span_Sizes = VANU_TEXT("Plans", "span %1, root chord %2, tip chord %3");
inline constexpr const char* Height_Sizes = VANU_TEXT("Plans", "height %1, root chord %2, tip chord %3");
inline constexpr const char* Length_Sizes = VANU_TEXT("Plans", "length %1, depth %2");
inline constexpr const char* Millimetres = " mm";

inline constexpr const char* Root = VANU_TEXT("Plans", "root");
inline constexpr const char* Tip = VANU_TEXT("Plans", "tip");
inline constexpr const char* Leading_Edge = VANU_TEXT("Plans", "leading edge");
inline constexpr const char* Centreline = VANU_TEXT("Plans", "centreline");
inline constexpr const char* Grain = VANU_TEXT("Plans", "grain");
inline constexpr const char* Wing_LE = VANU_TEXT("Plans", "wing LE");
inline constexpr const char* Stab_LE = VANU_TEXT("Plans", "stab. LE");
inline constexpr const char* Fin_Mark = VANU_TEXT("Plans", "vertical tail");
inline constexpr const char* Balance_Here = VANU_TEXT("Plans", "balance here");
inline constexpr const char* Balance_Band = VANU_TEXT("Plans", "balance band: static margin 0.15 to 0.05");
inline constexpr const char* Nose = VANU_TEXT("Plans", "nose");

// Sheets
inline constexpr const char* Check_Line =
    VANU_TEXT("Plans", "Print at 100 % (no fit-to-page): this bar must measure 100 mm");
// with the 4 in bar below the 100 mm one
inline constexpr const char* Check_Line_Imperial =
    VANU_TEXT("Plans", "Print at 100 % (no fit-to-page): 100 mm above, 4 in below");
// a sheet's name in its band: %1 the sheet ("B2"), %2 and %3 the columns and rows
inline constexpr const char* Sheet_Of = VANU_TEXT("Plans", "%1 of %2 × %3");
inline constexpr const char* Index_Title = VANU_TEXT("Plans", "Full-size templates: %1");
// %1 the sheets, %2 the paper, %3 and %4 the columns and rows, %5 the blank sheets
inline constexpr const char* Index_Portrait = VANU_TEXT("Plans", "%1 sheets of %2 portrait, %3 × %4");
inline constexpr const char* Index_Landscape = VANU_TEXT("Plans", "%1 sheets of %2 landscape, %3 × %4");
inline constexpr const char* Index_Portrait_Blank =
    VANU_TEXT("Plans", "%1 sheets of %2 portrait, %3 × %4, %5 blank, not printed (dashed)");
inline constexpr const char* Index_Landscape_Blank =
    VANU_TEXT("Plans", "%1 sheets of %2 landscape, %3 × %4, %5 blank, not printed (dashed)");
// two lines, so that they fit the narrowest paper
inline constexpr const char* Index_Hint[2] = {
    VANU_TEXT("Plans", "Trim each sheet along its dashed line; lay it over its neighbour,"),
    VANU_TEXT("Plans", "crosses on the crosses, and tape."),
};
inline constexpr const char* Index_Label = VANU_TEXT("Plans", "index");
// %1 the design's name
inline constexpr const char* Templates_Title = VANU_TEXT("Plans", "%1 full-size templates");
inline constexpr const char* Margin_Warning = VANU_TEXT(
    "Plans",
    "a margin of %1 mm is less than 3 mm: most printers cannot print that close to the edge, "
    "and what lies there is lost");
// the same, with the margin in inches as the imperial window shows it
inline constexpr const char* Margin_Warning_Inches = VANU_TEXT(
    "Plans",
    "a margin of %1 in is less than 3 mm (0.12 in): most printers cannot print that close to the "
    "edge, and what lies there is lost");

// what keeps the templates from being made
inline constexpr const char* Unknown_Paper = VANU_TEXT("Plans", "Unknown paper size: %1");
inline constexpr const char* Sizes_Out_Of_Range =
    VANU_TEXT("Plans", "The margin and the overlap must be sizes from 0 to %1 mm.");
inline constexpr const char* No_Printable_Size =
    VANU_TEXT("Plans", "The parts have no size that can be printed.");
// %1 the sheets, %2 the paper, %3 the most sheets that can be made
inline constexpr const char* More_Sheets_Than_Made =
    VANU_TEXT("Plans", "The templates would take more than %1 sheets of %2; at most %3 can be made.");
inline constexpr const char* Sheets_Than_Made =
    VANU_TEXT("Plans", "The templates would take %1 sheets of %2; at most %3 can be made.");
// %1 the paper, %2 its margins, %3 and %4 the least room of a sheet, %5 the overlap
inline constexpr const char* No_Room = VANU_TEXT(
    "Plans",
    "The paper %1 less margins of %2 mm has no room for the templates: each sheet needs %3 mm "
    "by %4 mm inside its margins, and more than the overlap of %5 mm.");
inline constexpr const char* Pdf_Failed = VANU_TEXT("Plans", "The PDF of the templates could not be made.");

}  // namespace vanu::template_text
