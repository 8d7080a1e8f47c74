// The vortex lattice's opinion of the design's neutral point: two lattices, one twice as fine
// as the other, and the value they converge to.
#include "analysis/lattice.h"

#include <cmath>

#include "analysis/lattice_design.h"
#include "analysis/mass_balance.h"

namespace vanu {

namespace {

const char* const No_Centre = "the glider has no mass, so it has no centre of gravity";
const char* const No_Mean_Chord = "the wing has no mean chord";

// The coarse lattice; the fine one cuts each of its strips and chordwise elements in two.
constexpr int Coarse_Strips = 16;
constexpr int Coarse_Chordwise = 2;
// The neutral point's error falls as the square of the element size, so the fine lattice's
// remaining error is about a third of the difference between the two.
constexpr double Richardson = 1.0 / 3;

}  // namespace

Lattice_Opinion Lattice_Neutral_Point(const State& state) {
    Lattice_Opinion o;
    const GliderDesign& d = state.Design;
    o.Why_Not = Lattice_Fault(d);
    if (!o.Why_Not.empty()) return o;
    const Mass_Balance balance = Balance_Of(d, d.Configuration);
    if (!(balance.Total_Mass > 0) || !std::isfinite(balance.CG)) {
        o.Why_Not = No_Centre;
        return o;
    }
    const double mean_chord = static_cast<double>(balance.Area[Wing]) / d.Surfaces[Wing].Span;
    if (!(mean_chord > 0) || !std::isfinite(mean_chord)) {
        o.Why_Not = No_Mean_Chord;
        return o;
    }
    o.Coarse = {Coarse_Strips, Coarse_Chordwise, 0};
    o.Fine = {2 * Coarse_Strips, 2 * Coarse_Chordwise, 0};
    const Lattice_Solution coarse = Solve_Design_Lattice(d, o.Coarse.Strips, o.Coarse.Chordwise, 1, balance.CG);
    const Lattice_Solution fine = Solve_Design_Lattice(d, o.Coarse.Strips, o.Fine.Chordwise, 2, balance.CG);
    if (!coarse.Computed || !fine.Computed) {
        o.Why_Not = coarse.Computed ? fine.Why_Not : coarse.Why_Not;
        return o;
    }
    o.Coarse.Neutral_Point = coarse.Neutral_Point;
    o.Fine.Neutral_Point = fine.Neutral_Point;
    o.Neutral_Point = fine.Neutral_Point + (fine.Neutral_Point - coarse.Neutral_Point) * Richardson;
    o.Lift_Slope = fine.Lift_Slope + (fine.Lift_Slope - coarse.Lift_Slope) * Richardson;
    o.Mean_Chord = mean_chord;
    o.Static_Margin = (o.Neutral_Point - balance.CG) / mean_chord;
    o.Moment_Slope = -o.Lift_Slope * o.Static_Margin;
    if (!std::isfinite(o.Neutral_Point) || !std::isfinite(o.Lift_Slope) || !std::isfinite(o.Static_Margin)) {
        o = Lattice_Opinion{};
        o.Why_Not = No_Mean_Chord;
        return o;
    }
    o.Computed = true;
    return o;
}

}  // namespace vanu
