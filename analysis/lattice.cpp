// SPDX-License-Identifier: GPL-3.0-or-later
// The vortex lattice's opinion of the design's neutral point: three lattices, each twice as
// fine as the one before, and the value they converge to.
#include "analysis/lattice.h"

#include <cmath>

#include "analysis/lattice_design.h"
#include "analysis/mass_balance.h"
#include "model/text_mark.h"

namespace vanu {

namespace {

const char* const No_Centre = VANU_TEXT("Vanu", "the glider has no mass, so it has no centre of gravity");
const char* const No_Mean_Chord = VANU_TEXT("Vanu", "the wing has no mean chord");
const char* const No_Finite_Figure = VANU_TEXT("Vanu", "the lattice gave no finite figure");

// The coarsest lattice; the coarse one cuts each of its strips and chordwise elements in two,
// and the fine one cuts those in two again. With fewer strips the coarsest lattice of a swept,
// strongly tapered wing is still too coarse for the extrapolation (0.15 % of the mean chord off
// at 8 strips, 30 degrees and a taper of 0.3).
constexpr int Coarsest_Strips = 10;
constexpr int Coarsest_Chordwise = 2;

// The value three lattices of element sizes 4h, 2h and h tend to when their error is a h + b h^2.
// On unswept surfaces the b h^2 part is nearly all of it; on swept ones the a h part is large
// (the load at a swept root and tip changes faster than the elements resolve), and an
// extrapolation that assumed the square alone would leave it: 0.2 % of the mean chord at 30
// degrees of sweep.
double Extrapolated(double coarsest, double coarse, double fine) { return (8 * fine - 6 * coarse + coarsest) / 3; }

}  // namespace

Lattice_Opinion Lattice_Neutral_Point(const GliderDesign& d) {
    Lattice_Opinion o;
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
    // every lattice shares its strips out between the surfaces as the coarsest does, so that
    // each refines the one before
    Lattice_Solution solved[3];
    Lattice_Level* levels[3] = {&o.Coarsest, &o.Coarse, &o.Fine};
    for (int k = 0; k < 3; ++k) {
        const int refine = 1 << k;
        *levels[k] = {Coarsest_Strips * refine, Coarsest_Chordwise * refine, 0};
        solved[k] = Solve_Design_Lattice(d, Coarsest_Strips, levels[k]->Chordwise, refine, balance.CG);
        if (!solved[k].Computed) {
            const std::string why = solved[k].Why_Not;
            o = Lattice_Opinion{};
            o.Why_Not = why;
            return o;
        }
        levels[k]->Neutral_Point = solved[k].Neutral_Point;
    }
    o.Neutral_Point = Extrapolated(solved[0].Neutral_Point, solved[1].Neutral_Point, solved[2].Neutral_Point);
    o.Lift_Slope = Extrapolated(solved[0].Lift_Slope, solved[1].Lift_Slope, solved[2].Lift_Slope);
    o.Mean_Chord = mean_chord;
    o.Static_Margin = (o.Neutral_Point - balance.CG) / mean_chord;
    o.Moment_Slope = -o.Lift_Slope * o.Static_Margin;
    if (!std::isfinite(o.Neutral_Point) || !std::isfinite(o.Lift_Slope) || !std::isfinite(o.Static_Margin)) {
        o = Lattice_Opinion{};
        o.Why_Not = No_Finite_Figure;
        return o;
    }
    o.Computed = true;
    return o;
}

}  // namespace vanu
