// SPDX-License-Identifier: GPL-3.0-or-later
// Every problem and note of "Will it Fly?" reached by a small design, the order of the
// blocks and the comparisons at their limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/flight.h"
#include "analysis/report.h"
#include "tests/analysis_designs.h"
#include "tests/report_texts.h"

namespace vanu {
namespace {

using namespace vanu::test;

struct Verdict_Case {
    const char* name;
    std::function<void(State&)> change;
    std::string before_statistics;  // the whole report when there are no statistics
    bool statistics;
    bool flyable;
};

TEST(Report, EveryProblemAndNote) {
    const Verdict_Case cases[] = {
        {"flies quietly", [](State&) {}, "It will fly!", true, true},
        {"lift", [](State& s) { s.Design.Velocity = 5; }, Lift_Text, false, false},
        {"centre of gravity", [](State& s) { s.Design.Nose_Mass = 4; }, CG_Text, false, false},
        {"static margin", [](State& s) { s.Design.Nose_Mass = 6; }, "It will fly!" + Margin_Text("(0.009)"),
         true, true},
        {"stabilizer angle", [](State& s) { s.Design.Nose_Mass = 30; }, Stab_Angle_Text, false, false},
        {"angle of attack", [](State& s) { s.Design.Velocity = 12; }, Angle_Of_Attack_Text, false, false},
        {"vertical tail small", [](State& s) { s.Design.Surfaces[VerticalTail].Span = 10; }, VT_Problem, true,
         false},
        {"vertical tail large", [](State& s) { s.Design.Surfaces[VerticalTail].Span = 40; }, VT_Note + CG_Text,
         false, false},
        {"stabilizer small", [](State& s) { s.Design.Surfaces[Stabilizer].Span = 20; }, Stab_Problem, true,
         false},
        {"stabilizer large", [](State& s) { s = Worked_Example(); }, "It will fly!" + Stab_Note, true, true},
        {"both tails small",
         [](State& s) {
             s.Design.Surfaces[VerticalTail].Span = 10;
             s.Design.Surfaces[Stabilizer].Span = 20;
         },
         VT_Problem + Stab_Problem, true, false},
        {"canard stalls",
         [](State& s) {
             s.Design.Nose_Mass = 7;
             s.Design.Velocity = 11;
             Set_Surface(s, Wing, 48, 64, 13);
             Set_Surface(s, Stabilizer, 4, 57, 4);
             Set_Surface(s, VerticalTail, 54, 18, 8);
         },
         VT_Problem + Stab_Note + Canard_Stall_Text, false, false},
        {"canard flies", [](State& s) { s = Flying_Canard(); }, "It will fly!" + VT_Note + Stab_Note, true, true},
    };
    for (const Verdict_Case& c : cases) {
        State s = Quiet_Design();
        c.change(s);
        s = Fly(s);
        bool statistics = false;
        std::string head = Before_Statistics(s.Result.Report, &statistics);
        EXPECT_EQ(head, c.before_statistics) << c.name << "\n" << Visible(s.Result.Report);
        EXPECT_EQ(statistics, c.statistics) << c.name;
        EXPECT_EQ(s.Result.Flyable, c.flyable) << c.name;
        EXPECT_EQ(s.View.Info_Text, s.Result.Report) << c.name;
        // "It will fly!" only ever opens a flyable report
        EXPECT_EQ(s.Result.Report.find("It will fly!") != std::string::npos, c.flyable) << c.name;
    }
}

// The sentence a translation gives whole is the English headline and first line joined.
TEST(Report, CanardStallSentenceIsItsHeadlineRunOnIntoItsFirstLine) {
    EXPECT_EQ(Problem_Headline(Flight_Problem::Canard_Stall), Canard_Stall_Sentence);
    EXPECT_EQ(Problem_Headline(Flight_Problem::CG_Behind_NP), CG_Problem.Headline);
}

TEST(Report, ProblemThatEndsTheAnalysisKeepsEarlierResults) {
    State s = Quiet_Design();
    s.Design.Velocity = 5;
    s.Result.Neutral_Point = 12.5f;
    s.Result.Stab_Angle = -1.25f;
    s = Fly(s);
    EXPECT_FLOAT_EQ(s.Result.Neutral_Point, 12.5f);
    EXPECT_FLOAT_EQ(s.Result.Stab_Angle, -1.25f);
    EXPECT_FLOAT_EQ(s.Design.Surfaces[Wing].AC_X, 32.5f);  // stored at the start of every analysis

    // Past the centre-of-gravity check the neutral point is stored, before the trim the angle is not.
    State t = Quiet_Design();
    t.Design.Nose_Mass = 30;
    t.Result.Stab_Angle = -1.25f;
    t = Fly(t);
    EXPECT_NEAR(t.Result.Neutral_Point, 34.979, 1e-3);
    EXPECT_NEAR(t.Result.Stab_Angle, -14.876, 1e-3);  // stored, then found too large
}

TEST(Report, CanardShowsTheCanardStallAngle) {
    State s = Flying_Canard();
    Show_Stats(s);
    Flight_Evaluation t;
    Analyze(s, t);
    ASSERT_TRUE(t.Canard);
    ASSERT_TRUE(s.Result.Flyable);
    char line[64];
    std::snprintf(line, sizeof line, "ESTIMATED Stall Angle: \t%05.2f degrees", t.Figures.Alpha_S * 180 / PI);
    EXPECT_NE(s.Result.Report.find(line), std::string::npos) << line << "\n" << Visible(s.Result.Report);
    // the wing's own stall angle is not what the canard design shows
    EXPECT_GT(std::fabs(t.Figures.Alpha_S - 0.14878f), 1e-3);
}

// The smallest float in [lo, hi] at which `problem` holds for `vary`, given it holds at hi
// and not at lo (a bisection over the floats themselves, so the boundary is exact).
float Flip(const State& base, float lo, float hi, const std::function<void(State&, float)>& vary,
           const std::function<bool(const State&)>& problem) {
    auto bits = [](float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    auto from_bits = [](std::uint32_t u) {
        float f;
        std::memcpy(&f, &u, sizeof f);
        return f;
    };
    std::uint32_t a = bits(lo), b = bits(hi);
    while (b - a > 1) {
        std::uint32_t m = a + (b - a) / 2;
        State s = base;
        vary(s, from_bits(m));
        Analyze(s);
        if (problem(s)) b = m; else a = m;
    }
    return from_bits(b);
}

// Equal values pass: for a family of designs, find where the problem starts; at the float
// just below, the compared figures are equal in some member of the family, and there the
// problem must not appear.
struct Boundary_Case {
    const char* name;
    std::function<State(int)> design;  // member k of the family, after Show_Stats
    float lo, hi;
    std::function<void(State&, float)> vary;
    std::string_view problem;
    std::function<bool(const Flight_Evaluation&)> at_limit;
};

TEST(Report, EqualValuesPassEveryComparison) {
    auto tail = [](int k) {
        State s = Worked_Example();
        s.Design.Velocity = 20 + 0.1f * k;
        Show_Stats(s);
        return s;
    };
    // nose-heavy enough that a stabilizer angle of 5 degrees comes before the lift limit
    auto nose_heavy = [](int k) {
        State s = Worked_Example();
        s.Design.Nose_Mass = 22 + 0.1f * k;
        Show_Stats(s);
        return s;
    };
    // the canard stalls from about 75 g at 20 km/h, well before the lift limit
    auto canard = [](int k) {
        State s = Flying_Canard();
        s.Design.Velocity = 20;
        s.Design.Configuration.Air_Density = 1.225f + 0.0001f * k;
        Show_Stats(s);
        return s;
    };
    auto mass = [](State& s, float m) { s.Result.Total_Mass = m; };
    const Boundary_Case cases[] = {
        {"weight equal to the lift capacity", tail, 40, 200, mass, Lift_Problem.Headline,
         [](const Flight_Evaluation& t) { return t.W == t.Lift_Capacity; }},
        {"stabilizer angle of exactly 5 degrees", nose_heavy, 30, 61, mass, Stab_Angle_Problem.Headline,
         [](const Flight_Evaluation& t) { return std::fabs(t.Stab_Degrees) == 5; }},
        {"angle of attack one degree below the stall", tail, 40, 140, mass, Angle_Of_Attack_Problem.Headline,
         [](const Flight_Evaluation& t) { return t.Figures.Alpha == t.Stall_Limit; }},
        {"canard at its stall angle", canard, 30, 85, mass, Canard_Stall_Problem.Headline,
         [](const Flight_Evaluation& t) { return t.Figures.Alpha_S == t.Canard_Angle; }},
    };
    for (const Boundary_Case& c : cases) {
        bool reached = false;
        for (int k = 0; k < 60 && !reached; ++k) {
            State base = c.design(k);
            auto problem = [&](const State& s) { return Has(s, c.problem); };
            float lo = c.lo, hi = c.hi;
            State s = base;
            c.vary(s, hi);
            Analyze(s);
            ASSERT_TRUE(problem(s)) << c.name << " at " << hi;
            float first = Flip(base, lo, hi, c.vary, problem);
            State below = base;
            c.vary(below, std::nextafter(first, 0.0f));
            Flight_Evaluation t;
            Analyze(below, t);
            ASSERT_FALSE(problem(below)) << c.name;
            if (c.at_limit(t)) reached = true;
        }
        EXPECT_TRUE(reached) << c.name << ": no member of the family met the limit exactly";
    }
}

TEST(Report, StaticMarginNoteStartsBelowTheRecommendedValue) {
    // The margin is a difference of two numbers near 3.5; it meets 0.05 only approximately,
    // so the note is checked on both sides of where it starts.
    State base = Worked_Example();
    Show_Stats(base);
    auto cg = [](State& s, float x) { s.Result.CG = x; };
    auto note = [](const State& s) { return Has(s, "The static margin for stability "); };
    float first = Flip(base, 35.5f, 36.5f, cg, note);
    State at = base, below = base;
    cg(at, first);
    cg(below, std::nextafter(first, 0.0f));
    Flight_Evaluation t_at, t_below;
    Analyze(at, t_at);
    Analyze(below, t_below);
    EXPECT_LT(t_at.SM, 0.05f);
    EXPECT_GE(t_below.SM, 0.05f);
    EXPECT_FALSE(note(below));
    EXPECT_NE(at.Result.Report.find(Margin_Text("(0.050)")), std::string::npos) << Visible(at.Result.Report);
}

}  // namespace
}  // namespace vanu
