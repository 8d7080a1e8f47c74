// SPDX-License-Identifier: GPL-3.0-or-later
// Balance and trim advice against the worked figures of the default design, and the property
// that the nose mass given for a margin gives that margin in "Will it Fly?".
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/balance.h"
#include "analysis/flight.h"
#include "analysis_designs.h"
#include "model/limits.h"

namespace vanu {
namespace {

using test::Worked_Example;

struct Analysed {
    bool Flyable = false;
    bool Has_Margin = false;
    float Margin = 0;
};

Analysed Will_It_Fly(State s) {
    Calc_CG(s);
    // the neutral point is stored once the analysis has passed the centre-of-gravity check
    s.Result.Neutral_Point = std::nanf("");
    Flight_Evaluation t;
    Analyze(s, t);
    return {s.Result.Flyable, std::isfinite(s.Result.Neutral_Point), t.SM};
}

TEST(Balance, DefaultDesignFigures) {
    const State s = Worked_Example();
    const Balance_Advice a = Advise_Balance(s.Design, s.Section_Stall_Angle, 0.10);
    EXPECT_NEAR(a.Mass_Without_Nose, 39.268, 0.0005);
    EXPECT_NEAR(a.CG_Without_Nose, 42.722, 0.0005);
    ASSERT_TRUE(a.Neutral_Point && a.Mean_Chord && a.Margin_Now && a.CG);
    EXPECT_NEAR(*a.Neutral_Point, 36.682, 0.0005);
    EXPECT_NEAR(*a.Mean_Chord, 10, 1e-6);
    EXPECT_NEAR(*a.Margin_Now, 0.119, 0.0005);
    ASSERT_TRUE(a.Fly_Min && a.Fly_Max);
    EXPECT_NEAR(*a.Fly_Min, 6.47, 1e-9);
    EXPECT_NEAR(*a.Fly_Max, 19.49, 1e-9);
    EXPECT_FALSE(a.Fly_Gaps);
    // trimmed at -0.59 degrees: raise the trailing edge of the 80 mm root chord 0.82 mm
    ASSERT_TRUE(a.Stab_Angle && a.Trim_Height);
    EXPECT_NEAR(*a.Stab_Angle, -0.59, 0.005);
    EXPECT_NEAR(*a.Trim_Height, -0.82, 0.005);
    EXPECT_EQ(a.Trim_Raise, Trim_Edge::Trailing);
    // CL 0.306, span 80 cm, fin's aerodynamic centre at 59 cm, CG 35.49 cm: 5.21 degrees, and
    // each tip of the 40 cm panels 3.63 cm over the centre
    ASSERT_TRUE(a.Lift_Coefficient && a.Tail_Arm && a.Dihedral && a.Tip_Height);
    EXPECT_NEAR(*a.Lift_Coefficient, 0.306, 0.0005);
    EXPECT_NEAR(*a.Tail_Arm, 59 - 35.49, 0.005);
    EXPECT_NEAR(*a.Dihedral, 5 * *a.Lift_Coefficient * 80 / *a.Tail_Arm, 1e-9);
    EXPECT_NEAR(*a.Dihedral, 5.21, 0.005);
    EXPECT_NEAR(*a.Tip_Height, 3.635, 0.0005);
}

// A flying range that runs up to the configuration's largest nose mass ends at that mass as
// the builder reads it, whatever the single-precision form of the decimal is.
TEST(Balance, TheFlyingRangeReachesTheLargestNoseMass) {
    State s = Worked_Example();
    int short_of_it = 0;
    for (int hundredths = 1000; hundredths <= 1940; hundredths += 7) {
        s.Design.Configuration.Max_Nose_Mass = static_cast<float>(hundredths / 100.0);
        s.Design.Nose_Mass = 8;
        const Balance_Advice a = Advise_Balance(s.Design, s.Section_Stall_Angle, 0.10);
        ASSERT_TRUE(a.Fly_Min && a.Fly_Max) << hundredths;
        EXPECT_NEAR(*a.Fly_Min, 6.47, 1e-9) << hundredths;
        short_of_it += std::fabs(*a.Fly_Max - hundredths / 100.0) > 1e-9;
    }
    EXPECT_EQ(short_of_it, 0);
}

// The trim is a height only for an incidence the builder can set: beyond 5 degrees either
// way the tangent is no height to raise an edge by, and the advice says why instead.
TEST(Balance, TheTrimHeightOnlyForAnAngleThatCanBeSet) {
    State s = Worked_Example();
    s.Design.Configuration.Max_Nose_Mass = 200;
    const struct {
        float Nose_Mass;
        double Angle;  // degrees the trim takes
        bool Settable;
    } cases[] = {{8, -0.59, true}, {19, -4.81, true}, {25, -7.11, false}, {60, -20.54, false}};
    for (const auto& c : cases) {
        s.Design.Nose_Mass = c.Nose_Mass;
        const Balance_Advice a = Advise_Balance(s.Design, s.Section_Stall_Angle, 0.10);
        ASSERT_TRUE(a.Stab_Angle) << c.Nose_Mass;
        EXPECT_NEAR(*a.Stab_Angle, c.Angle, 0.005) << c.Nose_Mass;
        EXPECT_EQ(a.Trim_Height.has_value(), c.Settable) << c.Nose_Mass;
        if (a.Trim_Height) {
            EXPECT_NEAR(*a.Trim_Height, 80 * std::tan(*a.Stab_Angle * PI / 180), 1e-9) << c.Nose_Mass;
        }
    }
}

TEST(Balance, NoseMassAndWingLocationForEachMargin) {
    struct Case {
        double margin, nose_mass, wing_location;
    };
    const Case cases[] = {{0.05, 7.098, 28.31}, {0.10, 7.748, 29.54}, {0.15, 8.416, 30.76}};
    const State s = Worked_Example();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.margin);
        const Balance_Advice a = Advise_Balance(s.Design, s.Section_Stall_Angle, c.margin);
        ASSERT_TRUE(a.Nose_Mass && a.Wing_Location);
        EXPECT_NEAR(*a.Nose_Mass, c.nose_mass, 0.0005);
        EXPECT_EQ(a.Nose_Mass_Held, Mass_Hold::None);
        EXPECT_NEAR(*a.Wing_Location, c.wing_location, 0.005);
        EXPECT_EQ(a.Wing_Held, Wing_Hold::None);
    }
}

TEST(Balance, NoseMassHeldAtItsLimits) {
    State s = Worked_Example();
    // without nose mass the margin is -0.604; 10 g give 0.246
    const Nose_Mass_Answer less = Nose_Mass_For_Margin(s.Design, s.Section_Stall_Angle, -0.7);
    ASSERT_TRUE(less.Mass);
    EXPECT_EQ(*less.Mass, 0);
    EXPECT_EQ(less.Held, Mass_Hold::AtZero);
    s.Design.Configuration.Max_Nose_Mass = 10;
    const Nose_Mass_Answer more = Nose_Mass_For_Margin(s.Design, s.Section_Stall_Angle, 0.3);
    ASSERT_TRUE(more.Mass);
    EXPECT_EQ(*more.Mass, 10);
    EXPECT_EQ(more.Held, Mass_Hold::AtMaximum);
    // the neutral point at 36.68 cm: a margin of 3.7 chords would need the CG ahead of the nose
    const Nose_Mass_Answer none = Nose_Mass_For_Margin(s.Design, s.Section_Stall_Angle, 3.7);
    EXPECT_FALSE(none.Mass);
    EXPECT_EQ(none.Held, Mass_Hold::NoBalance);
}

TEST(Balance, WingLocationHeldOnTheFuselage) {
    // the margin moves by about 0.04 a centimetre of wing location
    State s = Worked_Example();
    s.Design.Nose_Mass = 30;
    const Balance_Advice front = Advise_Balance(s.Design, s.Section_Stall_Angle, -1);
    ASSERT_TRUE(front.Wing_Location);
    EXPECT_EQ(*front.Wing_Location, 0);
    EXPECT_EQ(front.Wing_Held, Wing_Hold::AtFront);
    s.Design.Nose_Mass = 0;
    const Balance_Advice back = Advise_Balance(s.Design, s.Section_Stall_Angle, 1);
    ASSERT_TRUE(back.Wing_Location);
    EXPECT_EQ(*back.Wing_Location, 55);  // 65 cm fuselage less the 10 cm chord
    EXPECT_EQ(back.Wing_Held, Wing_Hold::AtBack);
}

TEST(Balance, NothingFliesWhenTheStabilizerIsTooSmall) {
    State s = Worked_Example();
    s.Design.Surfaces[Stabilizer].Span = 10;
    s.Design.Surfaces[Stabilizer].Root_Chord = 2;
    const Balance_Advice a = Advise_Balance(s.Design, s.Section_Stall_Angle, 0.10);
    EXPECT_FALSE(a.Fly_Min);
    EXPECT_FALSE(a.Fly_Max);
}

TEST(Trim, HeightOverTheRootChord) {
    struct Case {
        double chord_cm, degrees, mm;
    };
    const Case cases[] = {{8, -0.59, -0.8238}, {8, 0.59, 0.8238}, {8, 0, 0}, {5, 2, 1.7460}};
    for (const Case& c : cases) EXPECT_NEAR(Trim_Height_Mm(c.chord_cm, c.degrees), c.mm, 5e-5) << c.degrees;
}

TEST(Trim, GlideSpeedOfAnIncidence) {
    const State s = Worked_Example();
    const Balance_Advice a = Advise_Balance(s.Design, s.Section_Stall_Angle);
    ASSERT_TRUE(a.Stab_Angle);
    // the design's own incidence glides at the throwing velocity; the lift coefficient goes
    // with the incidence, the speed with its inverse square root
    const std::optional<double> own = Glide_Speed(s.Design, s.Section_Stall_Angle, *a.Stab_Angle);
    ASSERT_TRUE(own);
    EXPECT_NEAR(*own, 20, 0.001);
    const std::optional<double> steeper = Glide_Speed(s.Design, s.Section_Stall_Angle, *a.Stab_Angle * 4);
    ASSERT_TRUE(steeper);
    EXPECT_NEAR(*steeper, 10, 0.001);
    EXPECT_FALSE(Glide_Speed(s.Design, s.Section_Stall_Angle, 0));
    EXPECT_FALSE(Glide_Speed(s.Design, s.Section_Stall_Angle, 1));  // leading edge up: no lift in trim for this tail
}

TEST(Dihedral, RuleAndTipHeight) {
    EXPECT_NEAR(Least_Dihedral(0.5, 100, 25), 10, 1e-12);
    EXPECT_NEAR(Tip_Height_Cm(80, 30), 20, 1e-5);
}

// Random designs within the limits: the nose mass for a margin, stored as the design holds
// it, gives that margin in the analysis unless it was held at a limit.
TEST(Balance, NoseMassForAMarginGivesThatMargin) {
    std::mt19937 random(8);
    std::uniform_real_distribution<float> unit(0, 1);
    int checked = 0;
    for (int n = 0; n < 400; ++n) {
        State s = Worked_Example();
        Set_Limits(s);
        for (int tab = MainTab; tab <= VerticalTailTab; ++tab) {
            for (int row = 0; row < Bar_Count(tab); ++row) {
                Set_Limits(s);
                const float lo = s.Limits(tab, row, Limit_Min);
                const float hi = s.Limits(tab, row, Limit_Max);
                Bar_Value(s, tab, row) = lo + unit(random) * (hi - lo);
            }
        }
        const double margin = 0.3 * unit(random);
        const Nose_Mass_Answer m = Nose_Mass_For_Margin(s.Design, s.Section_Stall_Angle, margin);
        if (!m.Mass || m.Held != Mass_Hold::None) continue;
        s.Design.Nose_Mass = static_cast<float>(*m.Mass);
        const Analysed r = Will_It_Fly(s);
        if (!r.Has_Margin) continue;  // the analysis ended before the margin (the lift check)
        EXPECT_NEAR(r.Margin, margin, 0.001) << "design " << n;
        ++checked;
    }
    EXPECT_GT(checked, 40);  // the property was tried on enough designs to mean something
}

}  // namespace
}  // namespace vanu
