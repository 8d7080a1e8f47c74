// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the balance advice, in the window and in vanu-cli.
#pragma once

#include <string_view>

#include "model/text_mark.h"

namespace vanu::texts {

inline constexpr std::string_view Balance_Margin = VANU_TEXT("Vanu", "Static margin of the mean chord");
inline constexpr std::string_view Balance_Mean_Chord = VANU_TEXT("Vanu", "Mean chord (wing area over span)");
inline constexpr std::string_view Balance_Neutral_Point = VANU_TEXT("Vanu", "Neutral point");
inline constexpr std::string_view Balance_CG = VANU_TEXT("Vanu", "Center of gravity");
inline constexpr std::string_view Balance_Margin_Now = VANU_TEXT("Vanu", "Static margin of the mean chord now");
inline constexpr std::string_view Balance_Nose_Mass = VANU_TEXT("Vanu", "Nose mass for the margin");
inline constexpr std::string_view Balance_Fly_Range = VANU_TEXT("Vanu", "Nose mass that flies");
inline constexpr std::string_view Balance_Wing_Location = VANU_TEXT("Vanu", "Wing location for the margin");
inline constexpr std::string_view Balance_Trim = VANU_TEXT("Vanu", "Stabilizer trim");
inline constexpr std::string_view Balance_Dihedral = VANU_TEXT("Vanu", "Least dihedral");

inline constexpr std::string_view Balance_None = VANU_TEXT("Vanu", "none");
inline constexpr std::string_view Cm = " cm";
inline constexpr std::string_view Grams = " g";
inline constexpr std::string_view Mm = " mm";

// The figures' sentences, whole, their figures (with their units) at the places %1, %2, ...
inline constexpr std::string_view At_Nose_Mass = VANU_TEXT("Vanu", "%1 at a nose mass of %2");
inline constexpr std::string_view Fly_Range = VANU_TEXT("Vanu", "%1 to %2");
inline constexpr std::string_view Fly_Range_With_Gaps =
    VANU_TEXT("Vanu", "%1 to %2, with some masses between that do not fly");
inline constexpr std::string_view No_Mass_Flies = VANU_TEXT("Vanu", "none from 0 to %1");
inline constexpr std::string_view Wing_Held_Front = VANU_TEXT("Vanu", "%1 at a nose mass of %2 (the wing's first position)");
inline constexpr std::string_view Wing_Held_Back = VANU_TEXT("Vanu", "%1 at a nose mass of %2 (the wing's last position)");
// %1 the height, %2 the stabilizer's angle in degrees
inline constexpr std::string_view Raise_Trailing =
    VANU_TEXT("Vanu", "raise the trailing edge %1 over its root chord (%2 degrees)");
inline constexpr std::string_view Raise_Leading =
    VANU_TEXT("Vanu", "raise the leading edge %1 over its root chord (%2 degrees)");
inline constexpr std::string_view Trim_Level = VANU_TEXT("Vanu", "level (no incidence)");
inline constexpr std::string_view Trim_Beyond =
    VANU_TEXT("Vanu", "none: the stabilizer would have to be set at %1 degrees, more than the 5 degrees either way it can be");
// %1 the dihedral angle of each panel in degrees, %2 the height of each tip
inline constexpr std::string_view Dihedral =
    VANU_TEXT("Vanu", "%1 degrees each panel; one-piece wing: raise each tip %2 over the center");
inline constexpr std::string_view No_Dihedral_Arm =
    VANU_TEXT("Vanu", "none: the vertical tail is not behind the center of gravity");

// Notes.
inline constexpr std::string_view Note_Jump = VANU_TEXT("Vanu",
    "No nose mass gives this margin: it jumps past it where the stabilizer passes the center of gravity.");
inline constexpr std::string_view Note_No_Balance =
    VANU_TEXT("Vanu", "No nose mass gives this margin: the center of gravity would have to lie ahead of the nose.");
// A note on a margin no nose mass gives, %1 what to do instead ("move the wing aft to ...").
inline constexpr std::string_view Note_At_Zero =
    VANU_TEXT("Vanu", "Even without nose mass the static margin is larger than this: %1.");
// %1 the largest nose mass, %2 what to do instead
inline constexpr std::string_view Note_At_Maximum =
    VANU_TEXT("Vanu", "Even the largest nose mass (%1) gives a smaller static margin than this: %2.");
// %1 the wing's location, %2 the nose mass
inline constexpr std::string_view Move_Wing_Forward_To = VANU_TEXT("Vanu", "move the wing forward to %1 at a nose mass of %2");
inline constexpr std::string_view Move_Wing_Aft_To = VANU_TEXT("Vanu", "move the wing aft to %1 at a nose mass of %2");
inline constexpr std::string_view Move_Wing_Forward = VANU_TEXT("Vanu", "move the wing forward");
inline constexpr std::string_view Move_Wing_Aft = VANU_TEXT("Vanu", "move the wing aft");
inline constexpr std::string_view Note_No_Advice = VANU_TEXT("Vanu", "The design has no neutral point to balance about.");
inline constexpr std::string_view Note_End = ".";
// Advice that leaves what flies: "At 5.25 g it will not fly: the center of gravity is behind
// the neutral point." %1 the figure, %2 the problem of "Will it Fly?" as the end of a sentence.
inline constexpr std::string_view Fails_At_Mass = VANU_TEXT("Vanu", "At %1 it will not fly: %2");
inline constexpr std::string_view Fails_At_Wing = VANU_TEXT("Vanu", "With the wing at %1 it will not fly: %2");
// How a language starts the sentence after that colon: English, French and Spanish in lower case
// ("…: the center of gravity …"); German, whose sentence after a colon starts in capitals
// ("…: Der Schwerpunkt …"), translates this marker as "upper case after a colon".
inline constexpr std::string_view Lower_Case_After_Colon = VANU_TEXT("Vanu", "lower case after a colon");
// Between two sentences of a note.
inline constexpr std::string_view Sentence_Gap = " ";

// The two edits as Undo and Redo name them.
inline constexpr std::string_view Apply_Nose_Mass_Step = VANU_TEXT("Vanu", "Apply Nose Mass");
inline constexpr std::string_view Apply_Wing_Location_Step = VANU_TEXT("Vanu", "Apply Wing Location");

}  // namespace vanu::texts
