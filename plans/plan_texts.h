// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the printed plans that is not a number. The pages compose them through Said(),
// so that the window prints them in its language; a line with a figure is one sentence with its
// places (%1), and the aligned labels of the data block keep their blanks, so that a
// translation can line its own figures up.
#pragma once

#include "model/text_mark.h"

namespace vanu::plan_text {

inline constexpr const char* Fuselage_Title = VANU_TEXT("Plans", "Vanu Fuselage Plans");
inline constexpr const char* Wing_Title = VANU_TEXT("Plans", "Vanu Wing and Horizontal Stabilizer Plans");
inline constexpr const char* Fin_Title = VANU_TEXT("Plans", "Vanu Vertical Stabilizer Plans");

// %1 is the figure with its unit ("5.0 grams", or "0.18 oz" in imperial)
inline constexpr const char* Nose_Mass_Line = VANU_TEXT("Plans", "Mass at Nose = %1");
inline constexpr const char* Grams = VANU_TEXT("Plans", "%1 grams");
inline constexpr const char* Velocity_Line = VANU_TEXT("Plans", "Throwing Velocity = %1");
inline constexpr const char* Km_Per_Hour = VANU_TEXT("Plans", "%1 km/hr");
inline constexpr const char* Incidence_Line = VANU_TEXT("Plans", "Stabilizer Incidence Angle = %1 degrees");
inline constexpr const char* Scale_Warning = VANU_TEXT("Plans", "(Wing & H.S. are not drawn to the same scale)");

// %1 the design's name, %2 the page's number
inline constexpr const char* Footer = VANU_TEXT("Plans", "%1:  Page %2");
inline constexpr const char* Front = VANU_TEXT("Plans", "Front");
inline constexpr const char* Centimetres = " cm";

inline constexpr const char* Wing_Name = VANU_TEXT("Plans", "Wing");
inline constexpr const char* Stab_Name = VANU_TEXT("Plans", "Stab.");

inline constexpr const char* Template_Angle = VANU_TEXT("Plans", "%1 deg. angle for h.s.");
inline constexpr const char* Data_Heading = VANU_TEXT("Plans", "Data");
// the first two figures start in one column, the last three after one column of '='
inline constexpr const char* File_Line = VANU_TEXT("Plans", "Filename:      %1");
inline constexpr const char* Config_Line = VANU_TEXT("Plans", "Configuration: %1");
inline constexpr const char* CG_Line = VANU_TEXT("Plans", "Center of Gravity = %1");
inline constexpr const char* NP_Line = VANU_TEXT("Plans", "Neutral Point     = %1");
inline constexpr const char* Loading_Line = VANU_TEXT("Plans", "Wing Loading      = %1");
inline constexpr const char* Loading_Unit = VANU_TEXT("Plans", "%1 g/cm^2");

inline constexpr const char* Shown_Reduced = VANU_TEXT(
    "Plans",
    "Shown reduced: too large for this page even at 0.05 of full size. The full-size "
    "templates hold it at true size.");

}  // namespace vanu::plan_text
