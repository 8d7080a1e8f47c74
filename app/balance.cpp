// SPDX-License-Identifier: GPL-3.0-or-later
// The balance advice as labelled figures and a note, and the edits that apply it.
#include "app/balance.h"

#include <cmath>
#include <string>

#include "app/balance_texts.h"
#include "app/commands.h"
#include "analysis/flight.h"
#include "app/history.h"
#include "model/format.h"
#include "model/limits.h"
#include "model/text_mark.h"
#include "model/units.h"

namespace vanu {

namespace {

const std::string Two_Decimals = "0.00";
const std::string Three_Decimals = "0.000";

std::string Number(double value, const std::string& pattern = Two_Decimals) { return Format(value, pattern); }

// A length in cm, a mass in g or a height in mm as the units shown give it.
std::string Cm(const State& state, double value) {
    return Figure_Text(value, Quantity::Length, state.Display_Units, Two_Decimals, texts::Cm);
}
std::string Grams(const State& state, double value) {
    return Figure_Text(value, Quantity::Mass, state.Display_Units, Two_Decimals, texts::Grams);
}
std::string Mm(const State& state, double value) {
    return Figure_Text(value, Quantity::Millimetres, state.Display_Units, Two_Decimals, texts::Mm);
}

std::string With_Unit(const std::optional<double>& value, std::string_view unit,
                      const std::string& pattern = Two_Decimals) {
    if (!value || !std::isfinite(*value)) return Said(texts::Balance_None);
    return Number(*value, pattern) + std::string(unit);
}

using Shown_Figure = std::string (*)(const State&, double);
std::string With_Unit(const State& state, const std::optional<double>& value, Shown_Figure shown) {
    if (!value || !std::isfinite(*value)) return Said(texts::Balance_None);
    return shown(state, *value);
}

std::string Trim_Text(const State& state, const Balance_Advice& a) {
    if (!a.Trim_Height && a.Stab_Angle) return Said(texts::Trim_Beyond, {Number(*a.Stab_Angle)});
    if (!a.Trim_Height) return Said(texts::Balance_None);
    if (a.Trim_Raise == Trim_Edge::Level) return Said(texts::Trim_Level);
    const double height = *a.Trim_Height < 0 ? -*a.Trim_Height : *a.Trim_Height;
    return Said(a.Trim_Raise == Trim_Edge::Trailing ? texts::Raise_Trailing : texts::Raise_Leading,
                {Mm(state, height), Number(*a.Stab_Angle)});
}

std::string Dihedral_Text(const State& state, const Balance_Advice& a) {
    if (!a.Lift_Coefficient) return Said(texts::Balance_None);
    if (!a.Dihedral) return Said(texts::No_Dihedral_Arm);
    return Said(texts::Dihedral, {Number(*a.Dihedral), Cm(state, *a.Tip_Height)});
}

std::string Fly_Range_Text(const State& state, const Balance_Advice& a) {
    if (!a.Fly_Min) return Said(texts::No_Mass_Flies, {Grams(state, state.Design.Configuration.Max_Nose_Mass)});
    return Said(a.Fly_Gaps ? texts::Fly_Range_With_Gaps : texts::Fly_Range,
                {Grams(state, *a.Fly_Min), Grams(state, *a.Fly_Max)});
}

std::string Wing_Text(const State& state, const Balance_Advice& a) {
    if (!a.Wing_Location) return Said(texts::Balance_None);
    const std::string_view sentence = a.Wing_Held == Wing_Hold::AtFront  ? texts::Wing_Held_Front
                                      : a.Wing_Held == Wing_Hold::AtBack ? texts::Wing_Held_Back
                                                                         : texts::At_Nose_Mass;
    return Said(sentence, {Cm(state, *a.Wing_Location), Grams(state, state.Design.Nose_Mass)});
}

// After a balance edit: the results go, the bars and the view follow the new value, and
// Undo can take it back.
void Changed(State& state, const GliderDesign& before, std::string_view step) {
    Invalidate(state, Change::DesignValue);
    Set_Limits(state);
    Show_Main(state);
    Redraw(state);
    Record_Edit(state, before, EditKind::Other, 0, std::string(step));
}

}  // namespace

std::vector<Balance_Row> Balance_Rows(const State& state, const Balance_Advice& a) {
    std::vector<Balance_Row> rows;
    auto add = [&rows](std::string_view label, std::string value) {
        rows.push_back({std::string(label), std::move(value)});
    };
    add(texts::Balance_Margin, Number(a.Margin, Three_Decimals));
    add(texts::Balance_Mean_Chord, With_Unit(state, a.Mean_Chord, Cm));
    add(texts::Balance_Neutral_Point, With_Unit(state, a.Neutral_Point, Cm));
    add(texts::Balance_CG, a.CG ? Said(texts::At_Nose_Mass, {With_Unit(state, a.CG, Cm), Grams(state, state.Design.Nose_Mass)})
                                : Said(texts::Balance_None));
    add(texts::Balance_Margin_Now, With_Unit(a.Margin_Now, "", Three_Decimals));
    add(texts::Balance_Nose_Mass, With_Unit(state, a.Nose_Mass, Grams));
    add(texts::Balance_Fly_Range, Fly_Range_Text(state, a));
    add(texts::Balance_Wing_Location, Wing_Text(state, a));
    add(texts::Balance_Trim, Trim_Text(state, a));
    add(texts::Balance_Dihedral, Dihedral_Text(state, a));
    return rows;
}

namespace {

// "the center of gravity is behind the neutral point.": the headline of the problem "Will it
// Fly?" reports, as the end of a sentence.
std::string Reason(Flight_Problem problem) {
    std::string reason = Problem_Headline(problem == Flight_Problem::None ? Flight_Problem::Unusable_Values : problem);
    const bool lower = Said(texts::Lower_Case_After_Colon) == texts::Lower_Case_After_Colon;
    if (lower && !reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z')
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    if (!reason.empty() && reason.back() != '.') reason += texts::Note_End;
    return reason;
}

// What the advice says when its figures leave what flies, after the note on holding the
// nose mass (if any), a sentence each.
std::string Leaving_The_Range(const State& state, const Balance_Advice& a) {
    std::string text;
    auto add = [&text](std::string sentence) {
        if (!text.empty()) text += texts::Sentence_Gap;
        text += sentence;
    };
    if (a.Nose_Mass && a.Nose_Mass_Fails)
        add(Said(texts::Fails_At_Mass, {Grams(state, *a.Nose_Mass), Reason(*a.Nose_Mass_Fails)}));
    if (a.Wing_Location && a.Wing_Location_Fails)
        add(Said(texts::Fails_At_Wing, {Cm(state, *a.Wing_Location), Reason(*a.Wing_Location_Fails)}));
    return text;
}

std::string Holding_Note(const State& state, const Balance_Advice& a) {
    switch (a.Nose_Mass_Held) {
        case Mass_Hold::None: return {};
        case Mass_Hold::Jump: return Said(texts::Note_Jump);
        case Mass_Hold::NoBalance: return Said(texts::Note_No_Balance);
        case Mass_Hold::AtZero:
        case Mass_Hold::AtMaximum: break;
    }
    std::string move;
    if (a.Wing_Location_With_Held_Mass) {
        const double x = *a.Wing_Location_With_Held_Mass;
        const bool aft = x > state.Design.Surfaces[Wing].X_Location;
        move = Said(aft ? texts::Move_Wing_Aft_To : texts::Move_Wing_Forward_To,
                    {Cm(state, x), Grams(state, *a.Nose_Mass)});
    } else {
        // beyond the wing's travel too: only the direction can be given, and a larger
        // margin asks for the wing farther aft
        move = Said(a.Nose_Mass_Held == Mass_Hold::AtMaximum ? texts::Move_Wing_Aft : texts::Move_Wing_Forward);
    }
    if (a.Nose_Mass_Held == Mass_Hold::AtZero) return Said(texts::Note_At_Zero, {move});
    return Said(texts::Note_At_Maximum, {Grams(state, state.Design.Configuration.Max_Nose_Mass), move});
}

}  // namespace

std::string Balance_Note(const State& state, const Balance_Advice& a) {
    if (!a.Mean_Chord) return Said(texts::Note_No_Advice);
    std::string note = Holding_Note(state, a);
    const std::string leaving = Leaving_The_Range(state, a);
    if (!note.empty() && !leaving.empty()) note += texts::Sentence_Gap;
    return note + leaving;
}

bool Cmd_Apply_Nose_Mass(State& state, double margin) {
    const Nose_Mass_Answer answer = Nose_Mass_For_Margin(state.Design, state.Section_Stall_Angle, margin);
    if (!answer.Mass) return false;
    const GliderDesign before = state.Design;
    state.Design.Nose_Mass = static_cast<float>(*answer.Mass);
    Changed(state, before, texts::Apply_Nose_Mass_Step);
    return true;
}

bool Cmd_Apply_Wing_Location(State& state, double margin) {
    const Wing_Location_Answer answer = Wing_Location_For_Margin(state.Design, state.Section_Stall_Angle, margin);
    if (!answer.Location) return false;
    const GliderDesign before = state.Design;
    state.Design.Surfaces[Wing].X_Location = static_cast<float>(*answer.Location);
    Changed(state, before, texts::Apply_Wing_Location_Step);
    return true;
}

void Cmd_Toggle_Balance_Band(State& state) {
    state.Show_Balance_Band = !state.Show_Balance_Band;
    Redraw(state);
}

}  // namespace vanu
