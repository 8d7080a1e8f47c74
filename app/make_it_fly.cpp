// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/make_it_fly.h"

#include "analysis/flight.h"
#include "analysis/map_fields.h"
#include "app/commands.h"
#include "app/history.h"
#include "app/make_it_fly_texts.h"
#include "model/format.h"
#include "model/limits.h"
#include "model/text_mark.h"

namespace vanu {

namespace {

std::string Margin_Text(double margin) { return Format(margin, "0.000"); }



}  // namespace

Fix_Result Fix_Of(const State& state, const Fix_Options& options, const std::atomic<bool>* cancel) {
    return Make_It_Fly(state.Design, state.Section_Stall_Angle, options, cancel);
}

std::string Fix_Verdict_Text(const Fix_Result& r, const Fix_Options& o) {
    if (r.Flies_Now && r.Has_Margin_Now)
        return Said(r.In_Band_Now ? texts::Fix_Flies_In_Band : texts::Fix_Flies_Outside,
                    {Margin_Text(r.Static_Margin_Now), Format(o.Band_Low, "0.00"), Format(o.Band_High, "0.00")});
    return Said(texts::Fix_Does_Not_Fly, {Problem_Headline(r.First_Problem_Now)});
}

std::string Fix_Blocked_Problem(const Fix_Result& r) {
    if (!r.Complete || !r.Alternatives.empty() || r.In_Band_Now) return {};
    return r.Blocked_By == Flight_Problem::None ? Said(texts::Fix_Still_Flies_Outside)
                                                : Problem_Headline(r.Blocked_By);
}

std::string Fix_Blocked_Text(const Fix_Result& r, const Fix_Options& o) {
    const std::string problem = Fix_Blocked_Problem(r);
    if (problem.empty()) return {};
    return Said(o.Max_Bars == 1 ? texts::Fix_Nothing_Found_One : texts::Fix_Nothing_Found,
                {std::to_string(o.Max_Bars), problem});
}

std::string Fix_Title_Text(int number, const Fix_Alternative& a) {
    if (a.Changes.size() == 1) return Said(texts::Fix_Alternative_One, {std::to_string(number)});
    return Said(texts::Fix_Alternative, {std::to_string(number), std::to_string(a.Changes.size())});
}

std::string Fix_Change_Text(const Fix_Change& c, Units units) {
    const Design_Field& f = Field_Of(c.Bar);
    return Said(texts::Fix_Change, {Field_Caption(f), Field_Value_Text(f, c.From, units), Field_Value_Text(f, c.To, units)});
}

std::string Fix_Figures_Text(const Fix_Alternative& a) {
    return Said(texts::Fix_Figures, {Margin_Text(a.Static_Margin),
                                     a.Has_Evaluation ? Format(a.Evaluation_Number, "0") : Said(No_Evaluation),
                                     Format(a.Glide_Angle_Deg, "0.00")});
}

bool Cmd_Apply_Fix(State& state, const Fix_Alternative& a) {
    for (const Fix_Change& c : a.Changes)
        if (!Bar_Enabled(state, c.Bar) || Bar_Field(state.Design, c.Bar.Tab, c.Bar.Row) != c.From) return false;
    const GliderDesign before = state.Design;
    for (const Fix_Change& c : a.Changes) Bar_Field(state.Design, c.Bar.Tab, c.Bar.Row) = c.To;
    Invalidate(state, Change::DesignValue);
    Set_Limits(state);
    Show_All(state);
    Redraw(state);
    Record_Edit(state, before, EditKind::Other, 0, std::string(texts::Fix_Undo_Name));
    return true;
}

}  // namespace vanu
