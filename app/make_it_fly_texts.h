// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of Make It Fly, in the window and in vanu-cli.
#pragma once

#include <string_view>

#include "model/text_mark.h"

namespace vanu::texts {

inline constexpr std::string_view Fix_Window_Title = VANU_TEXT("Vanu", "Make It Fly");
inline constexpr std::string_view Fix_Computing = VANU_TEXT("Vanu", "searching...");
inline constexpr std::string_view Fix_Apply = VANU_TEXT("Vanu", "Apply &%1");  // %1 the alternative's number
inline constexpr std::string_view Fix_Close = VANU_TEXT("Vanu", "&Close");
inline constexpr std::string_view Fix_Undo_Name = VANU_TEXT("Vanu", "Apply Make It Fly");

// The verdict: %1 the static margin now, %2 and %3 the band's ends.
inline constexpr std::string_view Fix_Flies_In_Band =
    VANU_TEXT("Vanu", "It already flies: its static margin of %1 lies inside the band %2 to %3.");
inline constexpr std::string_view Fix_Flies_Outside =
    VANU_TEXT("Vanu", "It flies, but its static margin of %1 lies outside the band %2 to %3.");
// %1 the problem of "Will it Fly?"
inline constexpr std::string_view Fix_Does_Not_Fly = VANU_TEXT("Vanu", "It does not fly: %1");
// Nothing found: %1 the most bars changed, %2 the problem of the nearest design found.
inline constexpr std::string_view Fix_Nothing_Found_One =
    VANU_TEXT("Vanu", "No change of up to %1 bar makes it fly; the nearest design found: %2");
inline constexpr std::string_view Fix_Nothing_Found =
    VANU_TEXT("Vanu", "No change of up to %1 bars makes it fly; the nearest design found: %2");
inline constexpr std::string_view Fix_Still_Flies_Outside =
    VANU_TEXT("Vanu", "It flies, but its static margin stays outside the band.");

// An alternative: %1 its number, %2 how many bars it changes.
inline constexpr std::string_view Fix_Alternative_One = VANU_TEXT("Vanu", "Alternative %1 (1 bar)");
inline constexpr std::string_view Fix_Alternative = VANU_TEXT("Vanu", "Alternative %1 (%2 bars)");
// between an alternative's title and its figures (French sets a space before the colon)
inline constexpr std::string_view Fix_Title_Separator = VANU_TEXT("Vanu", ": ");
// A change: %1 the value's caption, %2 the value before, %3 after.
inline constexpr std::string_view Fix_Change = VANU_TEXT("Vanu", "%1: %2 → %3");
// %1 the static margin, %2 the evaluation number, %3 the glide angle in degrees
inline constexpr std::string_view Fix_Figures =
    VANU_TEXT("Vanu", "static margin %1, evaluation number %2, glide angle %3 degrees");

}  // namespace vanu::texts
