// SPDX-License-Identifier: GPL-3.0-or-later
// "Will it Fly?": the numeric evaluation of the design in the state, its results stored
// where the rest of the program reads them, and the verdict written out with its advice.
#include "analysis/flight.h"

#include <string>

#include "analysis/analysis.h"
#include "analysis/report.h"
#include "analysis/statistics_section.h"
#include "model/format.h"

namespace vanu {

namespace {

const std::string Margin_Pattern{Static_Margin_Pattern};

// The mass and balance that Calc_CG stored, which the analysis works from.
Mass_Balance Stored_Balance(const State& state) {
    Mass_Balance b;
    for (int i = Wing; i <= VerticalTail; ++i) {
        const Surface& s = state.Design.Surfaces[i];
        b.Area[i] = s.Area;
        b.Centroid_X[i] = s.Centroid_X;
        b.Mass[i] = s.Mass;
    }
    b.Fuse_Mass = state.Result.Fuse_Mass;
    b.Total_Mass = state.Result.Total_Mass;
    b.CG = state.Result.CG;
    return b;
}

}  // namespace

const Report_Block& Block_Of(Flight_Problem problem) {
    switch (problem) {
        case Flight_Problem::VT_Small: return VT_Small_Problem;
        case Flight_Problem::Stab_Small: return Stab_Small_Problem;
        case Flight_Problem::No_Mass: return No_Mass_Problem;
        case Flight_Problem::Lift: return Lift_Problem;
        case Flight_Problem::CG_Behind_NP: return CG_Problem;
        case Flight_Problem::CG_At_NP: return No_Trim_Problem;
        case Flight_Problem::Stab_Angle: return Stab_Angle_Problem;
        case Flight_Problem::Canard_Stall: return Canard_Stall_Problem;
        case Flight_Problem::Angle_Of_Attack: return Angle_Of_Attack_Problem;
        case Flight_Problem::No_Stall_Lift: return No_Stall_Lift_Problem;
        case Flight_Problem::No_Glide_Lift: return No_Glide_Lift_Problem;
        case Flight_Problem::No_Drag: return No_Drag_Problem;
        case Flight_Problem::None:
        case Flight_Problem::Unusable_Values: break;
    }
    return Unusable_Values_Problem;
}

void Write_Report(std::string& report, const GliderDesign& design, const Mass_Balance& balance,
                  const Flight_Evaluation& e, Units units) {
    report.clear();
    report.reserve(2600);
    // The tail volumes come first: their problems let the analysis run on.
    Append_VT_Check(report, e.VT_Check);
    Append_Stab_Check(report, e.Stab_Check);
    // The margin is known, and so noted, only once the CG is found ahead of the neutral point.
    if (e.Notes & Note_Low_Margin) {
        Append_Headline(report, Said(Static_Margin_Headline, {Format(e.SM, Margin_Pattern)}));
        Append_Block(report, Static_Margin_Note);  // its lines and remedies
    }
    // A problem of the flight ends the report; a design that got through shows its figures.
    if (e.Ending_Problem != Flight_Problem::None)
        Append_Block(report, Block_Of(e.Ending_Problem));
    else
        Append_Statistics(report, design, balance, e, units);
    if (e.Flyable) report.insert(0, Said(It_Will_Fly));
}

void Analyze(State& state) {
    Flight_Evaluation evaluation;
    Analyze(state, evaluation);
}

void Analyze(State& state, Flight_Evaluation& e) {
    GliderDesign& d = state.Design;
    AnalysisResult& r = state.Result;
    const Mass_Balance balance = Stored_Balance(state);
    e = Evaluate_Flight(d, d.Configuration, balance, state.Section_Stall_Angle);

    for (int i = Wing; i <= VerticalTail; ++i) d.Surfaces[i].AC_X = e.AC_X[i];
    // The neutral point and the stabilizer angle keep their last values when the analysis
    // ended before it reached them.
    if (e.Reached >= Flight_Stage::Neutral_Point) r.Neutral_Point = e.Neutral_Point;
    if (e.Reached >= Flight_Stage::Stab_Angle) r.Stab_Angle = e.Stab_Degrees;
    r.Flyable = e.Flyable;
    Write_Report(r.Report, d, balance, e);
    // the verdict is kept in metric; the information box shows the units chosen
    if (state.Display_Units == Units::Metric)
        state.View.Info_Text = r.Report;
    else
        Write_Report(state.View.Info_Text, d, balance, e, state.Display_Units);
}

std::string Problem_Headline(Flight_Problem problem) { return Block_Sentence(Block_Of(problem)); }

}  // namespace vanu
