// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/map_fields.h"

#include "model/format.h"
#include "model/limits.h"
#include "model/text_mark.h"
#include "model/units.h"

namespace vanu {

// A function's own table, so the help texts made while the program starts may read it.
const std::vector<Design_Field>& Design_Fields() {
    static const std::vector<Design_Field> fields = {
    {"fuselage-length", VANU_TEXT("Vanu", "Fuselage Length"), "cm", {MainTab, FuseLengthBar}},
    {"wing-location", VANU_TEXT("Vanu", "Wing X Location"), "cm", {MainTab, WingLocationBar}},
    {"stabilizer-location", VANU_TEXT("Vanu", "Stabilizer X Location"), "cm", {MainTab, StabLocationBar}},
    {"vertical-tail-location", VANU_TEXT("Vanu", "Vertical Tail X Location"), "cm", {MainTab, VTLocationBar}},
    {"nose-mass", VANU_TEXT("Vanu", "Mass at the nose"), "g", {MainTab, NoseMassBar}},
    {"throwing-velocity", VANU_TEXT("Vanu", "Throwing Velocity"), VANU_TEXT("Vanu", "km/hr"), {WingTab, VelocityBar}},
    {"wing-span", VANU_TEXT("Vanu", "Wing Span"), "cm", {WingTab, SpanBar}},
    {"wing-root-chord", VANU_TEXT("Vanu", "Wing Root Chord"), "cm", {WingTab, RootChordBar}},
    {"wing-taper-ratio", VANU_TEXT("Vanu", "Wing Taper Ratio"), "", {WingTab, TaperRatioBar}},
    {"wing-le-angle", VANU_TEXT("Vanu", "Wing LE Angle"), VANU_TEXT("Vanu", "deg."), {WingTab, SweepAngleBar}},
    {"stabilizer-span", VANU_TEXT("Vanu", "Stabilizer Span"), "cm", {StabilizerTab, SpanBar}},
    {"stabilizer-root-chord", VANU_TEXT("Vanu", "Stabilizer Root Chord"), "cm", {StabilizerTab, RootChordBar}},
    {"stabilizer-taper-ratio", VANU_TEXT("Vanu", "Stabilizer Taper Ratio"), "", {StabilizerTab, TaperRatioBar}},
    {"stabilizer-le-angle", VANU_TEXT("Vanu", "Stabilizer LE Angle"), VANU_TEXT("Vanu", "deg."), {StabilizerTab, SweepAngleBar}},
    {"vertical-tail-height", VANU_TEXT("Vanu", "Vertical Tail Height"), "cm", {VerticalTailTab, SpanBar}},
    {"vertical-tail-root-chord", VANU_TEXT("Vanu", "Vertical Tail Root Chord"), "cm", {VerticalTailTab, RootChordBar}},
    {"vertical-tail-taper-ratio", VANU_TEXT("Vanu", "Vertical Tail Taper Ratio"), "", {VerticalTailTab, TaperRatioBar}},
    {"vertical-tail-le-angle", VANU_TEXT("Vanu", "Vertical Tail LE Angle"), VANU_TEXT("Vanu", "deg."), {VerticalTailTab, SweepAngleBar}},
    };
    return fields;
}

const Design_Field* Find_Design_Field(std::string_view name) {
    for (const Design_Field& f : Design_Fields())
        if (name == f.Name) return &f;
    return nullptr;
}

const Design_Field& Field_Of(Map_Axis bar) {
    for (const Design_Field& f : Design_Fields())
        if (f.Bar == bar) return f;
    return Design_Fields().front();
}

std::string Design_Field_Names() {
    std::string names;
    for (const Design_Field& f : Design_Fields()) {
        if (!names.empty()) names += ", ";
        names += f.Name;
    }
    return names;
}

std::string Field_Caption(const Design_Field& field) { return Said(field.Caption); }

std::string Field_Title(const Design_Field& field) {
    std::string title = Field_Caption(field);
    if (*field.Unit) title += " (" + Said(field.Unit) + ")";
    return title;
}

std::string Field_Value_Text(const Design_Field& field, float value) {
    // a ratio needs more than the bar's two decimals to tell neighbouring cells apart
    std::string text = Format(value, *field.Unit ? "0.00" : "0.000");
    if (*field.Unit) text += " " + Said(field.Unit);
    return text;
}

Quantity Field_Quantity(const Design_Field& field) { return Bar_Quantity(field.Bar.Tab, field.Bar.Row); }

std::string Field_Title(const Design_Field& field, Units units) {
    const Quantity q = Field_Quantity(field);
    if (units == Units::Metric || q == Quantity::None) return Field_Title(field);
    return Field_Caption(field) + " (" + std::string(Unit_Text(q, units)) + ")";
}

std::string Field_Value_Text(const Design_Field& field, float value, Units units) {
    const Quantity q = Field_Quantity(field);
    if (units == Units::Metric || q == Quantity::None) return Field_Value_Text(field, value);
    return Shown_Value(value, q, units, "0.00");
}

bool Bar_Enabled(const State& state, Map_Axis bar) {
    if (bar.Tab < MainTab || bar.Tab > VerticalTailTab || bar.Row < 0 || bar.Row >= Bar_Rows)
        return false;
    return state.View.Bars[bar.Tab][bar.Row].Enabled;
}

const char* Kind_Name(Verdict_Kind kind) {
    switch (kind) {
        case Verdict_Kind::Flies: return "flies";
        case Verdict_Kind::Flies_With_Note: return "flies-note";
        case Verdict_Kind::Balance: return "balance";
        case Verdict_Kind::Trim: return "trim";
        case Verdict_Kind::Stall: return "stall";
        case Verdict_Kind::Tail_Volume: return "tail-volume";
        case Verdict_Kind::Degenerate: break;
    }
    return "degenerate";
}

const char* Kind_Caption(Verdict_Kind kind) {
    switch (kind) {
        case Verdict_Kind::Flies: return VANU_TEXT("Vanu", "It will fly");
        case Verdict_Kind::Flies_With_Note: return VANU_TEXT("Vanu", "It will fly, with a note");
        case Verdict_Kind::Balance: return VANU_TEXT("Vanu", "Balance: CG behind the NP, or no lift");
        case Verdict_Kind::Trim: return VANU_TEXT("Vanu", "Trim: stabilizer angle over 5°");
        case Verdict_Kind::Stall: return VANU_TEXT("Vanu", "Stall: flies too near the stall");
        case Verdict_Kind::Tail_Volume: return VANU_TEXT("Vanu", "Tail volume too small");
        case Verdict_Kind::Degenerate: break;
    }
    return VANU_TEXT("Vanu", "No analysis: no mass, lift or drag");
}

Map_Colour Kind_Colour(Verdict_Kind kind) {
    switch (kind) {
        case Verdict_Kind::Flies: return {0, 158, 115};            // bluish green
        case Verdict_Kind::Flies_With_Note: return {86, 180, 233};  // sky blue
        case Verdict_Kind::Balance: return {213, 94, 0};            // vermillion
        case Verdict_Kind::Trim: return {230, 159, 0};              // orange
        case Verdict_Kind::Stall: return {204, 121, 167};           // reddish purple
        case Verdict_Kind::Tail_Volume: return {240, 228, 66};      // yellow
        case Verdict_Kind::Degenerate: break;
    }
    return {153, 153, 153};  // grey
}

}  // namespace vanu
