// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric evaluation of "Will it Fly?" and the report written from it: the same verdict,
// the same figures, with no State needed to get them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/balance.h"
#include "analysis/flight.h"
#include "analysis/flight_evaluation.h"
#include "analysis/flight_model.h"
#include "analysis/glider_analysis.h"
#include "analysis/panel.h"
#include "analysis/report.h"
#include "model/limits.h"
#include "tests/analysis_designs.h"
#include "tests/report_texts.h"

namespace vanu {
namespace {

using namespace vanu::test;

// The first line of every block of a report: each headline, in order.
std::vector<std::string> Headlines(const std::string& report) {
    std::vector<std::string> out;
    const std::string blank = "\r\n\r\n";
    for (std::size_t at = report.find(blank); at != std::string::npos; at = report.find(blank, at + 1)) {
        const std::size_t start = at + blank.size();
        const std::string line = report.substr(start, report.find("\r\n", start) - start);
        out.push_back(line.substr(0, line.find('\t')));  // a statistics headline without its value
    }
    return out;
}

// The headlines the report must show for an evaluation, built from the verdict alone.
std::vector<std::string> Expected_Headlines(const Flight_Evaluation& e) {
    std::vector<std::string> out;
    if (e.VT_Check == Tail_Check::Too_Small) out.emplace_back(VT_Small_Problem.Headline);
    if (e.Notes & Note_VT_Large) out.emplace_back(VT_Large_Note.Headline);
    if (e.Stab_Check == Tail_Check::Too_Small) out.emplace_back(Stab_Small_Problem.Headline);
    if (e.Notes & Note_Stab_Large) out.emplace_back(Stab_Large_Note.Headline);
    if (e.Notes & Note_Low_Margin) out.push_back("margin");
    if (e.Ending_Problem != Flight_Problem::None) {
        out.emplace_back(Block_Of(e.Ending_Problem).Headline);
    } else {
        for (const char* h : {"Dimensions & Statistics", "Center of Gravity Location: ", "Throwing Velocity: ",
                              "Wing Span: ", "Stabilizer Span: ", "Vertical Tail Height: "})
            out.emplace_back(h);
    }
    return out;
}

// A design drawn at random within the limits of the window, with one of three woods.
State Random_Design(std::mt19937& rng) {
    auto u = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    State s = Worked_Example();
    GliderDesign& d = s.Design;
    Configuration& c = d.Configuration;
    const int wood = static_cast<int>(rng() % 3);
    c.Wing_Thickness = wood == 0 ? 0.16f : wood == 1 ? 0.3f : 0.1f;
    c.Wing_Density = wood == 0 ? 160 : wood == 1 ? 120 : 200;
    c.Fuse_LDensity = wood == 0 ? 0.01f : wood == 1 ? 0.02f : 0.005f;
    d.OnePiece = rng() % 2;
    d.Fuse_Length = u(20, 100);
    d.Nose_Mass = u(0, 30);
    d.Velocity = u(5, 40);
    Set_Surface(s, Wing, u(0, 0.7f * d.Fuse_Length), u(1, 100), u(1, 15), u(0.4f, 1), u(0, 30));
    Set_Surface(s, Stabilizer, u(0, 0.95f * d.Fuse_Length), u(1, 60), u(1, 15), u(0.4f, 1), u(0, 30));
    Set_Surface(s, VerticalTail, u(0, 0.95f * d.Fuse_Length), u(1, 40), u(1, 15), u(0.4f, 1), u(0, 30));
    for (int i = Wing; i <= VerticalTail; ++i) d.Sweep_Type[i] = static_cast<SweepType>(rng() % 3);
    Set_Limits(s);
    Show_All(s);  // clamped and swept as the window would have it
    return s;
}

TEST(FlightEvaluation, TheReportSaysWhatTheNumbersFoundOverManyDesigns) {
    std::mt19937 rng(2026);
    int flying = 0, kinds[7] = {};
    for (int n = 0; n < 4000; ++n) {
        State s = Random_Design(rng);
        const Flight_Evaluation e = Evaluate_Flight(s.Design, s.Design.Configuration, s.Section_Stall_Angle);
        s = Fly(s);
        const std::string& report = s.Result.Report;
        const std::string where = "design " + std::to_string(n) + "\n" + Visible(report);

        ASSERT_EQ(e.Flyable, s.Result.Flyable) << where;
        ASSERT_EQ(e.Flyable, report.rfind(std::string(It_Will_Fly), 0) == 0) << where;
        std::vector<std::string> seen = Headlines(report);
        for (std::string& h : seen)
            if (h.rfind("The static margin for stability ", 0) == 0) h = "margin";
        ASSERT_EQ(seen, Expected_Headlines(e)) << where;
        if (!e.Flyable) {  // the first problem is the first block that is not a note
            auto note = [](const std::string& h) {
                return h == VT_Large_Note.Headline || h == Stab_Large_Note.Headline || h == "margin";
            };
            auto first = std::find_if_not(seen.begin(), seen.end(), note);
            ASSERT_NE(first, seen.end()) << where;
            ASSERT_EQ(*first, Block_Of(e.First_Problem).Headline) << where;
        }
        if (e.Reached >= Flight_Stage::Neutral_Point) {
            ASSERT_EQ(e.Neutral_Point, s.Result.Neutral_Point) << where;
        }
        if (e.Reached >= Flight_Stage::Stab_Angle) {
            ASSERT_EQ(e.Stab_Degrees, s.Result.Stab_Angle) << where;
        }
        flying += e.Flyable;
        ++kinds[static_cast<int>(e.Kind)];
    }
    // the designs reach every verdict but the degenerate ones, which the table below covers
    EXPECT_GT(flying, 0);
    for (int k = 0; k < 6; ++k) EXPECT_GT(kinds[k], 0) << "kind " << k;
}

TEST(FlightEvaluation, WorkedExampleFliesWithTheStabilizerNote) {
    const State s = Worked_Example();
    const Flight_Evaluation e = Evaluate_Flight(s.Design, s.Design.Configuration, s.Section_Stall_Angle);
    EXPECT_TRUE(e.Flyable);
    EXPECT_EQ(e.Kind, Verdict_Kind::Flies_With_Note);
    EXPECT_EQ(e.Notes, unsigned{Note_Stab_Large});
    EXPECT_EQ(e.First_Problem, Flight_Problem::None);
    EXPECT_EQ(e.Reached, Flight_Stage::Glide);
    EXPECT_NEAR(e.Neutral_Point, 36.68, 5e-3);
    EXPECT_NEAR(e.SM, 0.119, 5e-4);
    EXPECT_NEAR(e.Stab_Degrees, -0.59, 5e-3);
    EXPECT_NEAR(e.Figures.V_S, 11.81, 5e-3);
    EXPECT_NEAR(e.Evaluation.Number, 140.28, 5e-3);
    EXPECT_NEAR(e.VHw, 1.06, 5e-4);
    EXPECT_NEAR(e.VV, 0.06625, 5e-5);
}

struct Kind_Case {
    const char* name;
    void (*change)(State&);
    Flight_Problem first;
    Verdict_Kind kind;
    Flight_Stage reached;
};

TEST(FlightEvaluation, EachProblemHasItsKind) {
    const Kind_Case cases[] = {
        {"as designed", [](State&) {}, Flight_Problem::None, Verdict_Kind::Flies, Flight_Stage::Glide},
        {"no air", [](State& s) { s.Design.Configuration.Air_Density = 0; }, Flight_Problem::Lift,
         Verdict_Kind::Balance, Flight_Stage::Lift},
        {"no nose mass", [](State& s) { s.Design.Nose_Mass = 0; }, Flight_Problem::CG_Behind_NP,
         Verdict_Kind::Balance, Flight_Stage::Lift},
        {"heavy nose", [](State& s) { s.Design.Nose_Mass = 30; }, Flight_Problem::Stab_Angle, Verdict_Kind::Trim,
         Flight_Stage::Stab_Angle},
        {"slow", [](State& s) { s.Design.Velocity = 12; }, Flight_Problem::Angle_Of_Attack,
         Verdict_Kind::Stall, Flight_Stage::Angle_Of_Attack},
        {"short fin", [](State& s) { s.Design.Surfaces[VerticalTail].Span = 5; }, Flight_Problem::VT_Small,
         Verdict_Kind::Tail_Volume, Flight_Stage::Glide},
        {"no wood",
         [](State& s) {
             s.Design.Configuration.Wing_Thickness = 0;
             s.Design.Configuration.Fuse_LDensity = 0;
             s.Design.Nose_Mass = 0;
         },
         Flight_Problem::No_Mass, Verdict_Kind::Degenerate, Flight_Stage::Geometry},
        {"no lift slope", [](State& s) { s.Design.Configuration.Airfoil_Cla = 0; },
         Flight_Problem::Unusable_Values, Verdict_Kind::Degenerate, Flight_Stage::Geometry},
    };
    for (const Kind_Case& c : cases) {
        State s = Quiet_Design();
        c.change(s);
        const Flight_Evaluation e = Evaluate_Flight(s.Design, s.Design.Configuration, s.Section_Stall_Angle);
        EXPECT_EQ(e.First_Problem, c.first) << c.name;
        EXPECT_EQ(e.Kind, c.kind) << c.name;
        EXPECT_EQ(e.Reached, c.reached) << c.name;
        EXPECT_EQ(e.Flyable, c.first == Flight_Problem::None) << c.name;
        s = Fly(s);
        EXPECT_EQ(s.Result.Flyable, e.Flyable) << c.name;
    }
}

// The evaluation reads nothing but its arguments, so copies can be judged side by side.
TEST(FlightEvaluation, CopiesAreJudgedAloneInAnyThread) {
    std::mt19937 rng(11);
    std::vector<State> designs;
    for (int i = 0; i < 64; ++i) designs.push_back(Random_Design(rng));
    std::vector<Flight_Evaluation> alone, threaded(designs.size());
    for (const State& s : designs)
        alone.push_back(Evaluate_Flight(s.Design, s.Design.Configuration, s.Section_Stall_Angle));
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&, t] {
            for (std::size_t i = t; i < designs.size(); i += 4)
                threaded[i] = Evaluate_Flight(designs[i].Design, designs[i].Design.Configuration, 8);
        });
    for (std::thread& w : workers) w.join();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        EXPECT_EQ(threaded[i].Kind, alone[i].Kind) << i;
        EXPECT_EQ(threaded[i].Figures.Alpha, alone[i].Figures.Alpha) << i;
        EXPECT_EQ(threaded[i].SM, alone[i].SM) << i;
    }
}

TEST(Panel, SweptTaperedPanelCornersAndExtents) {
    // half of an 80 cm wing, chord 10, taper 0.5, swept 10 degrees, at X = 30
    Surface wing;
    wing.Span = 80;
    wing.Root_Chord = 10;
    wing.Taper_Ratio = 0.5f;
    wing.LE_Angle = 10;
    wing.X_Location = 30;
    const Panel p = Panel_Of(wing, Wing);
    const double sweep = 40 * 0.17632698;  // 40 tan 10 degrees
    EXPECT_FLOAT_EQ(p.Span, 40);
    EXPECT_FLOAT_EQ(p.Tip_Chord(), 5);
    EXPECT_NEAR(p.Tip_Sweep_Exact(), sweep, 1e-5);
    EXPECT_NEAR(p.Tip_Sweep(), sweep, 1e-5);
    EXPECT_NEAR(p.Tip_LE().X, 30 + sweep, 1e-5);
    EXPECT_NEAR(p.Tip_TE().X, 35 + sweep, 1e-5);
    EXPECT_FLOAT_EQ(p.Root_TE().X, 40);
    EXPECT_NEAR(p.Chordwise_Extent(), 5 + sweep, 1e-5);
    // the vertical tail stands on the fuselage as one panel of its whole height
    EXPECT_FLOAT_EQ(Panel_Of(wing, VerticalTail).Span, 80);
    // an unswept, strongly tapered panel reaches no farther than its root chord
    EXPECT_FLOAT_EQ(Make_Panel(20, 10, 0.4f, 0).Chordwise_Extent(), 10);
    EXPECT_FLOAT_EQ(Make_Panel(20, 10, 0.4f, 0).Tip_Reach(), 4);

    // drawn at 10 units to the cm from x0 = 2, as the plan pages and templates draw it
    const Panel::Outline_Of<double> mm = p.Outline(10.0, 2.0);
    EXPECT_DOUBLE_EQ(mm.Tip, 400);
    EXPECT_DOUBLE_EQ(mm.Root_LE, 2);
    EXPECT_NEAR(mm.Tip_LE, 2 + 10 * sweep, 1e-4);
    EXPECT_NEAR(mm.Tip_TE, 52 + 10 * sweep, 1e-4);
    EXPECT_DOUBLE_EQ(mm.Root_TE, 102);
    // the edges halfway out lie halfway between root and tip
    EXPECT_NEAR(p.LE_At(20), 30 + sweep / 2, 1e-5);
    EXPECT_NEAR(p.TE_At(20), 37.5 + sweep / 2, 1e-5);
    EXPECT_DOUBLE_EQ(p.LE_At(40), static_cast<double>(p.X_Location) + p.Tip_Sweep());
}

TEST(Flight_Model, NeutralPointAndMarginOfTailAndCanard) {
    // a_w 5, stabilizer a_h 4 at a third of the wing's area, downwash 0.25: a tail counts
    // 0.9 x 4 / 3 x 0.75 = 0.9 of stabilizer slope, a canard 1.2
    EXPECT_FLOAT_EQ(Stab_Lift_Slope<float>(1.0f / 3, 4), 1.2f);
    const float tail = Stab_Stability_Slope<float>(1.0f / 3, 4, 0.25f, false);
    const double canard = Stab_Stability_Slope<double>(1.0f / 3, 4, 0.25f, true);
    EXPECT_FLOAT_EQ(tail, 0.9f);
    EXPECT_NEAR(canard, 1.2, 1e-7);
    // wing's centre at 3 mean chords of 10 cm, stabilizer's at 6: (5 x 3 + 0.9 x 6) / 5.9
    const float hn = Neutral_Point_Chords(5, tail, 30, 60, 10);
    EXPECT_NEAR(hn, 20.4 / 5.9, 1e-6);
    EXPECT_NEAR(Static_Margin(hn, 32, 10), 20.4 / 5.9 - 3.2, 1e-6);
    // a canard ahead of the wing moves the neutral point forward
    EXPECT_NEAR(Neutral_Point_Chords(5, canard, 30, 10, 10), (15 + 1.2) / 6.2, 1e-7);
}

TEST(Flight_Model, TheBalanceAdviceFindsTheAnalysisNeutralPoint) {
    for (State s : {Worked_Example(), Quiet_Design()}) {
        const Glider_Analysis a = Analyze_Glider(s.Design, s.Section_Stall_Angle);
        ASSERT_GE(a.Flight.Reached, Flight_Stage::Neutral_Point);
        const Balance_Advice advice = Advise_Balance(s.Design, s.Section_Stall_Angle);
        ASSERT_TRUE(advice.Neutral_Point && advice.Margin_Now);
        EXPECT_FLOAT_EQ(static_cast<float>(*advice.Neutral_Point), a.Flight.Neutral_Point);
        EXPECT_NEAR(*advice.Margin_Now, a.Flight.SM, 1e-6);
        // and the report's path, through the state, gives the same figures
        Calc_CG(s);
        Analyze(s);
        EXPECT_EQ(s.Result.CG, a.Balance.CG);
        EXPECT_EQ(s.Result.Neutral_Point, a.Flight.Neutral_Point);
        EXPECT_EQ(s.Result.Flyable, a.Flight.Flyable);
    }
}

}  // namespace
}  // namespace vanu
