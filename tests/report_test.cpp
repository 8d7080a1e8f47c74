// Every problem and note of "Will it Fly?" reached by a small design, the order of the
// blocks, the comparisons at their limits, and designs the analysis cannot put a figure on.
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

namespace vanu {
namespace {

using test::Quiet_Design;
using test::Set_Surface;
using test::Visible;
using test::Worked_Example;

const std::string Statistics_Start = "\r\n\r\nDimensions & Statistics\r\nVanu Evaluation Number: \t";

const std::string Stab_Note = "\r\n\r\nThe stabilizer may be larger than necessary.";
const std::string VT_Note = "\r\n\r\nThe vertical tail may be larger than necessary.";
const std::string VT_Problem =
    "\r\n\r\nThe vertical tail is incorrectly placed or sized.\r\nYou should:\r\n"
    "\t\tIncrease its area, or\r\n\t\tMove it further aft.";
const std::string Stab_Problem =
    "\r\n\r\nThe stabilizer is probably incorrectly placed or sized.\r\nYou should:\r\n"
    "\t\tIncrease its area, or\r\n\t\tMove it further aft (If it's a tail), or\r\n"
    "\t\tMove it further forward (If it's a canard.)";
const std::string Lift_Text =
    "\r\n\r\nThe lift required is too large for the design.\r\nYou should:\r\n"
    "\t\tIncrease the velocity, or\r\n\t\tIncrease the size of the wing, or\r\n"
    "\t\tDecrease the mass at the nose.";
const std::string CG_Text =
    "\r\n\r\nThe center of gravity is behind the neutral point.\r\n(The glider will be unstable)\r\n"
    "You should:\r\n\t\tMove the wing farther aft, or\r\n\t\tAdd more mass to the nose.";
std::string Margin_Text(const char* margin) {
    return std::string("\r\n\r\nThe static margin for stability ") + margin +
           " is less than the recommended value (0.05).\r\n"
           "(The glider may have marginal stability if the static margin is too close to zero.)\r\n"
           "You may:\r\n\t\tMove the wing farther aft, or\r\n\t\tAdd more mass to the nose.";
}
const std::string Stab_Angle_Text =
    "\r\n\r\nThe required stabilizer angle is excessively large.\r\nYou should:\r\n"
    "\t\tDecrease the mass at the nose.\r\n"
    "\t\t(Take steps to move the neutral point closer to the center of gravity.)";
const std::string Canard_Stall_Text =
    "\r\n\r\nUnder these conditions (angle of attack and canard angle), the\r\ncanard has stalled.\r\n"
    "You should:\r\n\t\tIncrease the velocity, or\r\n\t\tDecrease the mass at the nose, or\r\n"
    "\t\tIncrease the size of the stabilizer.\r\n"
    "\t\t(Take steps to move the neutral point closer to the center of gravity.)";
const std::string Angle_Of_Attack_Text =
    "\r\n\r\nThe flight angle of attack is quite large.\r\n(The glider may fly, but it will stall easily.)\r\n"
    "You should:\r\n\t\tIncrease the velocity, or\r\n\t\tDecrease the mass to the nose, or\r\n"
    "\t\tIncrease the size of the wing.";

// The designs without a verdict of their own.
const std::string No_Mass_Text =
    "\r\n\r\nThe estimated mass of the glider is zero or less.\r\n"
    "(The glider cannot be balanced or trimmed without weight.)\r\nYou should:\r\n"
    "\t\tCheck the wing thickness and density in the configuration, or\r\n"
    "\t\tCheck the fuselage mass/length in the configuration, or\r\n\t\tAdd mass to the nose.";
const std::string Unusable_Text =
    "\r\n\r\nThe design cannot be analyzed with these values.\r\n"
    "(A figure of the analysis has no value for this design and configuration.)\r\nYou should:\r\n"
    "\t\tCheck the values of the configuration, or\r\n\t\tReturn the design to more usual sizes.";
const std::string No_Trim_Text =
    "\r\n\r\nThe center of gravity is exactly at the neutral point.\r\n"
    "(The glider has no stability, so no stabilizer angle will trim it.)\r\nYou should:\r\n"
    "\t\tMove the wing farther aft, or\r\n\t\tAdd more mass to the nose.";
const std::string No_Stall_Lift_Text =
    "\r\n\r\nThe design makes no lift at its stall angle.\r\n(The stall velocity cannot be estimated.)\r\n"
    "You should:\r\n\t\tIncrease the wing span, or\r\n\t\tDecrease the size of the stabilizer.";
const std::string No_Glide_Lift_Text =
    "\r\n\r\nThe design makes no lift in trimmed flight.\r\n(The glide angle cannot be estimated.)\r\n"
    "You should:\r\n\t\tIncrease the wing span, or\r\n\t\tDecrease the size of the stabilizer.";
const std::string No_Drag_Text =
    "\r\n\r\nThe drag of a wing this slender cannot be estimated.\r\n(The glide angle cannot be estimated.)\r\n"
    "You should:\r\n\t\tDecrease the wing span, or\r\n\t\tIncrease the wing root chord.";

State Fly(State s) {
    Show_Stats(s);
    Analyze(s);
    return s;
}

// The report up to the statistics section, and whether that section follows.
std::string Before_Statistics(const std::string& report, bool* has_statistics = nullptr) {
    std::size_t at = report.find(Statistics_Start);
    if (has_statistics) *has_statistics = at != std::string::npos;
    return at == std::string::npos ? report : report.substr(0, at);
}

bool Holds_Garbage(const std::string& text) {
    for (const char* bad : {"nan", "NAN", "inf", "INF", "Nan", "Inf"})
        if (text.find(bad) != std::string::npos) return true;
    return false;
}

// A canard that flies (the vertical tail and the canard are both generous).
State Flying_Canard() {
    State s = Worked_Example();
    s.Design.Nose_Mass = 10;
    s.Design.Velocity = 23;
    Set_Surface(s, Wing, 29, 46, 8);
    Set_Surface(s, Stabilizer, 10, 50, 5);
    Set_Surface(s, VerticalTail, 50, 15, 6);
    return s;
}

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
    Flight_Trace t;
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

bool Has(const State& s, std::string_view text) { return s.Result.Report.find(text) != std::string::npos; }

// Equal values pass: for a family of designs, find where the problem starts; at the float
// just below, the compared figures are equal in some member of the family, and there the
// problem must not appear.
struct Boundary_Case {
    const char* name;
    std::function<State(int)> design;  // member k of the family, after Show_Stats
    float lo, hi;
    std::function<void(State&, float)> vary;
    std::string_view problem;
    std::function<bool(const Flight_Trace&)> at_limit;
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
         [](const Flight_Trace& t) { return t.W == t.Lift_Capacity; }},
        {"stabilizer angle of exactly 5 degrees", nose_heavy, 30, 61, mass, Stab_Angle_Problem.Headline,
         [](const Flight_Trace& t) { return std::fabs(t.Stab_Degrees) == 5; }},
        {"angle of attack one degree below the stall", tail, 40, 140, mass, Angle_Of_Attack_Problem.Headline,
         [](const Flight_Trace& t) { return t.Figures.Alpha == t.Stall_Limit; }},
        {"canard at its stall angle", canard, 30, 85, mass, Canard_Stall_Problem.Headline,
         [](const Flight_Trace& t) { return t.Figures.Alpha_S == t.Canard_Angle; }},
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
            Flight_Trace t;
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
    auto note = [](const State& s) { return Has(s, Static_Margin_Before); };
    float first = Flip(base, 35.5f, 36.5f, cg, note);
    State at = base, below = base;
    cg(at, first);
    cg(below, std::nextafter(first, 0.0f));
    Flight_Trace t_at, t_below;
    Analyze(at, t_at);
    Analyze(below, t_below);
    EXPECT_LT(t_at.SM, 0.05f);
    EXPECT_GE(t_below.SM, 0.05f);
    EXPECT_FALSE(note(below));
    EXPECT_NE(at.Result.Report.find(Margin_Text("(0.050)")), std::string::npos) << Visible(at.Result.Report);
}

TEST(Degenerate, CentreOfGravityExactlyAtTheNeutralPoint) {
    // Look, near the neutral point of a few wing positions, for the CG at which the trim
    // coefficient K3 is exactly zero while the CG still passes its check.
    bool found = false;
    for (int k = 0; k < 40 && !found; ++k) {
        State base = Worked_Example();
        base.Design.Surfaces[Wing].X_Location = 28.6f + 0.1f * k;
        Show_Stats(base);
        base.Result.Stab_Angle = 1.5f;
        State normal = base;
        Analyze(normal);
        float x = normal.Result.Neutral_Point;
        for (int i = 0; i < 100; ++i) x = std::nextafter(x, 0.0f);
        for (int i = 0; i < 200 && !found; ++i, x = std::nextafter(x, 100.0f)) {
            State s = base;
            s.Result.CG = x;
            Flight_Trace t;
            Analyze(s, t);
            if (!Has(s, No_Trim_Problem.Headline)) continue;
            found = true;
            EXPECT_EQ(t.K3, 0);
            EXPECT_EQ(s.Result.Report, Stab_Note + Margin_Text("(0.000)") + No_Trim_Text)
                << Visible(s.Result.Report);
            EXPECT_FALSE(s.Result.Flyable);
            EXPECT_FLOAT_EQ(s.Result.Stab_Angle, 1.5f);  // no trim, so no angle stored
        }
    }
    EXPECT_TRUE(found);
}

TEST(Degenerate, ZeroFlightAngleOfAttackKeepsTheVerdict) {
    // A forward stabilizer with the CG exactly at its aerodynamic centre: no arm, so the
    // trimmed flight angle of attack is zero and the first term of the evaluation has no value.
    State s = Worked_Example();
    Set_Surface(s, Wing, 40, 80, 10);
    Set_Surface(s, Stabilizer, 5, 80, 10);
    Show_Stats(s);
    s.Result.CG = 7.5f;
    Flight_Trace t;
    Analyze(s, t);
    EXPECT_FLOAT_EQ(s.Design.Surfaces[Stabilizer].AC_X, 7.5f);
    EXPECT_EQ(t.Figures.Alpha, 0);
    EXPECT_FALSE(t.Canard);  // no arm counts as a tail
    EXPECT_TRUE(s.Result.Flyable) << Visible(s.Result.Report);
    EXPECT_EQ(Before_Statistics(s.Result.Report), "It will fly!" + Stab_Note);
    EXPECT_NE(s.Result.Report.find("\r\nVanu Evaluation Number: \t-- (none at a zero flight angle of attack)\r\n"),
              std::string::npos)
        << Visible(s.Result.Report);
    EXPECT_NE(s.Result.Report.find("\r\nFlight Angle of Attack: \t00.00 degrees\r\n"), std::string::npos);
    EXPECT_FALSE(Holds_Garbage(s.Result.Report));
}

struct Degenerate_Case {
    const char* name;
    std::function<void(State&)> change;
    std::string report;
};

TEST(Degenerate, DesignsWithoutAFigureAreUnflyableAndSaySo) {
    auto set = [](float L, float nose, float v, const float w[5], const float h[5], const float f[5]) {
        return [=](State& s) {
            s.Design.Fuse_Length = L;
            s.Design.Nose_Mass = nose;
            s.Design.Velocity = v;
            Set_Surface(s, Wing, w[0], w[1], w[2], w[3], w[4]);
            Set_Surface(s, Stabilizer, h[0], h[1], h[2], h[3], h[4]);
            Set_Surface(s, VerticalTail, f[0], f[1], f[2], f[3], f[4]);
        };
    };
    // A short wing in the downwash of a large stabilizer.
    static const float stall_w[] = {52, 5, 9, 1, 16}, stall_h[] = {47, 61, 6, 0.8f, 10},
                       stall_v[] = {65, 41, 11, 0.4f, 19};
    static const float glide_w[] = {18, 7, 9, 0.5f, 27}, glide_h[] = {1, 43, 11, 0.8f, 22},
                       glide_v[] = {10, 8, 12, 0.5f, 6};
    // A wing of aspect ratio 50, past the reach of the drag estimate.
    static const float drag_w[] = {6, 70, 2, 0.4f, 22}, drag_h[] = {14, 81, 4, 0.5f, 25},
                       drag_v[] = {9, 7, 3, 0.7f, 10};
    const Degenerate_Case cases[] = {
        {"no mass",
         [](State& s) {
             s.Design.Configuration.Wing_Thickness = 0;
             s.Design.Configuration.Fuse_LDensity = 0;
             s.Design.Nose_Mass = 0;
         },
         No_Mass_Text},
        {"negative mass", [](State& s) { s.Design.Configuration.Wing_Density = -500; }, No_Mass_Text},
        {"no lift slope", [](State& s) { s.Design.Configuration.Airfoil_Cla = 0; }, Unusable_Text},
        {"endless density", [](State& s) { s.Design.Configuration.Wing_Density = 3e38f; }, Unusable_Text},
        {"endless air", [](State& s) { s.Design.Configuration.Air_Density = 3e38f; }, Unusable_Text},
        {"fuselage width without value",
         [](State& s) { s.Design.Configuration.Fuse_Width = std::nanf(""); }, Unusable_Text},
        {"no air", [](State& s) { s.Design.Configuration.Air_Density = 0; }, Lift_Text},
        {"no stall lift", set(84, 13, 36, stall_w, stall_h, stall_v), VT_Note + Stab_Note + No_Stall_Lift_Text},
        {"no trimmed lift", set(28, 8, 40, glide_w, glide_h, glide_v),
         VT_Problem + Stab_Note + Margin_Text("(0.002)") + No_Glide_Lift_Text},
        {"no drag", set(19, 2, 35, drag_w, drag_h, drag_v), VT_Problem + Stab_Note + No_Drag_Text},
    };
    for (const Degenerate_Case& c : cases) {
        State s = Quiet_Design();
        c.change(s);
        s = Fly(s);
        EXPECT_EQ(s.Result.Report, c.report) << c.name << "\n" << Visible(s.Result.Report);
        EXPECT_FALSE(s.Result.Flyable) << c.name;
        EXPECT_TRUE(std::isfinite(s.Result.CG)) << c.name;
        EXPECT_TRUE(std::isfinite(s.Result.Stab_Angle)) << c.name;
        EXPECT_TRUE(std::isfinite(s.Result.Neutral_Point)) << c.name;
        for (const std::string& pane : s.View.Tab_Right) EXPECT_FALSE(Holds_Garbage(pane)) << c.name << pane;
    }
}

}  // namespace
}  // namespace vanu

namespace vanu {
namespace {

// One value at a time set to something no clamped design or checked configuration holds.
TEST(Degenerate, ExtremeValuesNeverShowGarbage) {
    const float extremes[] = {0, -1, 1e-30f, 1e30f, 3.4e38f, -3.4e38f, std::nanf(""), INFINITY, -INFINITY};
    std::vector<std::function<float&(State&)>> fields = {
        [](State& s) -> float& { return s.Design.Fuse_Length; },
        [](State& s) -> float& { return s.Design.Nose_Mass; },
        [](State& s) -> float& { return s.Design.Velocity; },
        [](State& s) -> float& { return s.Section_Stall_Angle; },
    };
    for (int i = Wing; i <= VerticalTail; ++i) {
        fields.push_back([i](State& s) -> float& { return s.Design.Surfaces[i].Span; });
        fields.push_back([i](State& s) -> float& { return s.Design.Surfaces[i].Root_Chord; });
        fields.push_back([i](State& s) -> float& { return s.Design.Surfaces[i].Taper_Ratio; });
        fields.push_back([i](State& s) -> float& { return s.Design.Surfaces[i].LE_Angle; });
        fields.push_back([i](State& s) -> float& { return s.Design.Surfaces[i].X_Location; });
    }
    for (float Configuration::*field :
         {&Configuration::Wing_Thickness, &Configuration::Wing_Density, &Configuration::Fuse_LDensity,
          &Configuration::Fuse_Width, &Configuration::Fuse_Depth, &Configuration::Airfoil_Cla,
          &Configuration::Air_Density})
        fields.push_back([field](State& s) -> float& { return s.Design.Configuration.*field; });

    for (std::size_t f = 0; f < fields.size(); ++f) {
        for (float value : extremes) {
            State s = Worked_Example();
            fields[f](s) = value;
            s = Fly(s);
            const std::string where = "field " + std::to_string(f) + " = " + std::to_string(value);
            EXPECT_FALSE(Holds_Garbage(s.Result.Report)) << where << "\n" << Visible(s.Result.Report);
            for (const std::string& pane : s.View.Tab_Right) EXPECT_FALSE(Holds_Garbage(pane)) << where;
            EXPECT_TRUE(std::isfinite(s.Result.CG)) << where;
            EXPECT_TRUE(std::isfinite(s.Result.Stab_Angle)) << where;
            EXPECT_TRUE(std::isfinite(s.Result.Neutral_Point)) << where;
            // a flyable verdict always comes with the statistics section
            if (s.Result.Flyable) EXPECT_NE(s.Result.Report.find(Statistics_Start), std::string::npos) << where;
        }
    }
}

}  // namespace
}  // namespace vanu
