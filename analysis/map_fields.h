// SPDX-License-Identifier: GPL-3.0-or-later
// The design values a flyability map or a sweep can vary: one for each value bar, with the
// short name vanu-cli takes, the caption the window's axis choosers show and the unit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/flyability_map.h"
#include "model/state.h"
#include "model/units.h"

namespace vanu {

struct Design_Field {
    const char* Name;     // "wing-location"
    const char* Caption;  // "Wing X Location"
    const char* Unit;     // "cm", or "" for a ratio
    Map_Axis Bar;
};

// Every value bar in the order of the design file's lines.
const std::vector<Design_Field>& Design_Fields();
// The field of that short name, or null.
const Design_Field* Find_Design_Field(std::string_view name);
// The field a bar edits (every bar has one).
const Design_Field& Field_Of(Map_Axis bar);
// The names, comma-separated, for a help text.
std::string Design_Field_Names();
// The caption in the language shown.
std::string Field_Caption(const Design_Field& field);
// "Wing X Location (cm)", its caption in the language shown.
std::string Field_Title(const Design_Field& field);
// A value with its unit for a reader: "30.25 cm", "0.65".
std::string Field_Value_Text(const Design_Field& field, float value);
// The same in the units shown: "Wing X Location (in)", "11.91 in", "0.741 oz".
std::string Field_Title(const Design_Field& field, Units units);
std::string Field_Value_Text(const Design_Field& field, float value, Units units);
// What the field measures.
Quantity Field_Quantity(const Design_Field& field);

// Whether the user may set the bar's value now: a computed sweep angle may not be set.
bool Bar_Enabled(const State& state, Map_Axis bar);

// The class of a cell as vanu-cli writes it: "flies", "flies-note", "balance", "trim",
// "stall", "tail-volume", "degenerate".
const char* Kind_Name(Verdict_Kind kind);
// The legend's words for it, in English (Said gives them in the language shown).
const char* Kind_Caption(Verdict_Kind kind);
inline constexpr Verdict_Kind All_Kinds[] = {
    Verdict_Kind::Flies, Verdict_Kind::Flies_With_Note, Verdict_Kind::Balance, Verdict_Kind::Trim,
    Verdict_Kind::Stall, Verdict_Kind::Tail_Volume, Verdict_Kind::Degenerate};

struct Map_Colour {
    unsigned char R, G, B;
};
// The colour of a class, from a palette that readers with any common colour blindness tell
// apart (Okabe and Ito's), so no red against green alone carries the meaning.
Map_Colour Kind_Colour(Verdict_Kind kind);

}  // namespace vanu
