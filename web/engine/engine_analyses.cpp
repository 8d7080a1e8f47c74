// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's Throw It and Make It Fly, as their windows and vanu-cli fly and fix show them.
#include <algorithm>

#include "app/make_it_fly.h"
#include "app/throw_it.h"
#include "app/throw_scene.h"
#include "app/throw_texts.h"
#include "web/engine/engine.h"
#include "web/engine/json_writer.h"

namespace vanu::web {

std::string Scene_Json(const vanu::Scene& scene);

std::string Engine::Throw(double height, double angle, double speed_kmh, double width, double area_height) const {
    Throw_Launch launch;
    launch.Height = std::clamp(height, Launch_Height_Min, Launch_Height_Max);
    launch.Angle = std::clamp(angle, Launch_Angle_Min, Launch_Angle_Max);
    if (speed_kmh > 0) launch.Speed = Launch_Speed_Of_Kmh(std::clamp(speed_kmh, Launch_Speed_Min, Launch_Speed_Max));
    const Throw_Analysis a = Analyze_Throw(state_.Design, state_.Design.Configuration, state_.Section_Stall_Angle, launch);
    Json j;
    j.Begin_Object();
    j.Key("rows").Begin_Array();
    for (const Throw_Row& row : Throw_Rows(a, state_.Display_Units)) j.Begin_Object().Field("label", row.Label).Field("value", row.Value).End_Object();
    j.End_Array();
    const std::string note = Throw_Note(a);
    // a design without a flight says why in its sentence already
    j.Field("note", a.Model.Trimmed ? note : std::string());
    j.Field("noteLabel", throw_texts::Note);
    j.Field("sentence", Flight_Sentence(a, state_.Display_Units));
    j.Key("scene");
    j.Raw(Scene_Json(Throw_Scene(state_.Design, a, width, area_height, std::nullopt, state_.Display_Units)));
    j.End_Object();
    return j.Str();
}

std::string Engine::Make_It_Fly(int max_bars) {
    Fix_Options options;
    if (max_bars >= 1 && max_bars <= 6) options.Max_Bars = max_bars;
    fix_ = Fix_Of(state_, options);
    Json j;
    j.Begin_Object();
    j.Field("verdict", Fix_Verdict_Text(fix_, options));
    j.Key("alternatives").Begin_Array();
    int n = 0;
    for (const Fix_Alternative& a : fix_.Alternatives) {
        j.Begin_Object();
        j.Field("title", Fix_Title_Text(++n, a)).Field("figures", Fix_Figures_Text(a));
        j.Key("changes").Begin_Array();
        for (const Fix_Change& c : a.Changes) j.Text(Fix_Change_Text(c, state_.Display_Units));
        j.End_Array();
        j.End_Object();
    }
    j.End_Array();
    j.Field("blocked", Fix_Blocked_Text(fix_, options));
    j.End_Object();
    return j.Str();
}

bool Engine::Apply_Fix(int alternative) {
    if (alternative < 0 || alternative >= static_cast<int>(fix_.Alternatives.size())) return false;
    return Cmd_Apply_Fix(state_, fix_.Alternatives[static_cast<std::size_t>(alternative)]);
}

}  // namespace vanu::web
