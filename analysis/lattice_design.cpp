// SPDX-License-Identifier: GPL-3.0-or-later
// The wing and stabilizer of a design laid out as the halves of a vortex lattice.
#include "analysis/lattice_design.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "analysis/mass_balance.h"
#include "analysis/panel.h"
#include "model/text_mark.h"

namespace vanu {

namespace {

const char* const Not_Finite = VANU_TEXT("Vanu", "the wing's or stabilizer's figures are not all numbers");
const char* const Wing_No_Span = VANU_TEXT("Vanu", "the wing has no span");
const char* const Wing_No_Chord = VANU_TEXT("Vanu", "the wing has no chord");
const char* const Wing_Negative_Tip = VANU_TEXT("Vanu", "the wing's tip chord is less than zero");
const char* const Stab_No_Span = VANU_TEXT("Vanu", "the stabilizer has no span");
const char* const Stab_No_Chord = VANU_TEXT("Vanu", "the stabilizer has no chord");
const char* const Stab_Negative_Tip = VANU_TEXT("Vanu", "the stabilizer's tip chord is less than zero");
const char* const Overlap = VANU_TEXT("Vanu", "the wing and the stabilizer lie on each other in plan");

// Spans this close (relative to the wider) are one: no sliver of a strip between them.
constexpr double Same_Span = 1e-6;
// Strips on each side of the narrower surface's tip, however narrow that side: fewer leave
// the coarser lattice too coarse there for its error to fall evenly.
constexpr int Least_Zone_Strips = 4;
// Chords that share less than this part of the longer root chord only touch.
constexpr double Touching = 1e-6;

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// How much of their chords the two panels share at y (negative: the gap between them).
double Shared_Chord(const Panel& a, const Panel& b, double y) {
    return std::min(a.TE_At(y), b.TE_At(y)) - std::max(a.LE_At(y), b.LE_At(y));
}

// Whether wing and stabilizer laid in one plane share some area. The shared chord is the least
// of two straight lines less the greatest of two others, so its largest value over the common
// span lies at an end of that span or where two of those lines cross.
bool Overlapping(const Panel& w, const Panel& s) {
    const double m = std::min(w.Span, s.Span);
    std::vector<double> at = {0, m};
    auto crossing = [&](double a0, double a1, double b0, double b1) {
        // lines from a0 (root) to a1 (at m), and b0 to b1
        const double d0 = a0 - b0, d1 = a1 - b1;
        if (d0 != d1) {
            const double t = d0 / (d0 - d1);
            if (t > 0 && t < 1) at.push_back(t * m);
        }
    };
    crossing(w.LE_At(0), w.LE_At(m), s.LE_At(0), s.LE_At(m));
    crossing(w.TE_At(0), w.TE_At(m), s.TE_At(0), s.TE_At(m));
    const double least = Touching * std::max(w.Root_Chord, s.Root_Chord);
    for (double y : at)
        if (Shared_Chord(w, s, y) > least) return true;
    return false;
}

const char* Surface_Fault(const Panel& p, const char* no_span, const char* no_chord, const char* negative_tip) {
    if (!Finite({p.Span, p.Root_Chord, p.Taper_Ratio, p.X_Location, p.Tip_Sweep()})) return Not_Finite;
    if (!(p.Span > 0)) return no_span;
    if (!(p.Root_Chord > 0)) return no_chord;
    if (!(p.Tip_Chord() >= 0)) return negative_tip;
    return nullptr;
}

// `count` strip edges after `from` up to `to`, closer together towards both ends, where the
// load changes fastest (a tip, or the tip of the other surface), and each strip's control point
// at the middle of its angle rather than of its width, which makes the lattice converge many
// times faster.
void Add_Stations(std::vector<double>& out, std::vector<double>& controls, double from, double to, int count) {
    const double half = (to - from) / 2;
    auto at = [&](double k) { return from + half * (1 - std::cos(Lattice_Pi * k / count)); };
    for (int k = 1; k < count; ++k) out.push_back(at(k));
    out.push_back(to);
    for (int k = 0; k < count; ++k) controls.push_back(at(k + 0.5));
}

Lattice_Trapezoid Half_Of(const Panel& p, std::vector<double> stations, int chordwise) {
    Lattice_Trapezoid t;
    t.Root_LE_X = p.X_Location;
    t.Root_Chord = p.Root_Chord;
    t.Tip_LE_X = p.LE_At(p.Span);
    t.Tip_Chord = p.Tip_Chord();
    t.Half_Span = p.Span;
    t.Stations = std::move(stations);
    t.Chordwise = chordwise;
    return t;
}

}  // namespace

std::string Lattice_Fault(const GliderDesign& design) {
    const Glider_Panels panels = Panels_Of(design);
    const Panel& w = panels[Wing];
    const Panel& s = panels[Stabilizer];
    if (const char* f = Surface_Fault(w, Wing_No_Span, Wing_No_Chord, Wing_Negative_Tip)) return f;
    if (const char* f = Surface_Fault(s, Stab_No_Span, Stab_No_Chord, Stab_Negative_Tip)) return f;
    if (Overlapping(w, s)) return Overlap;
    return {};
}

std::vector<Lattice_Trapezoid> Lattice_Halves(const GliderDesign& design, int strips, int chordwise, int refine) {
    const Glider_Panels panels = Panels_Of(design);
    const Panel& w = panels[Wing];
    const Panel& s = panels[Stabilizer];
    strips = std::max(strips, 2);
    refine = std::max(refine, 1);
    const double wide = std::max(w.Span, s.Span), narrow = std::min(w.Span, s.Span);
    std::vector<double> inner = {0}, outer, inner_c, outer_c;
    if (wide - narrow <= Same_Span * wide) {
        Add_Stations(inner, inner_c, 0, narrow, strips * refine);
        outer = inner;
        outer_c = inner_c;
    } else {
        // the strips shared out by width between the common span and the wider surface's rest,
        // the same share on every refinement so that each refines the one before
        const int least = std::min(Least_Zone_Strips, strips / 2);
        const int n = std::clamp(static_cast<int>(std::lround(strips * narrow / wide)), least, strips - least);
        Add_Stations(inner, inner_c, 0, narrow, n * refine);
        outer = inner;
        outer_c = inner_c;
        Add_Stations(outer, outer_c, narrow, wide, (strips - n) * refine);
    }
    // the last station is the tip itself, not a sum that rounds near it
    inner.back() = narrow;
    outer.back() = wide;
    const bool wing_wider = w.Span >= s.Span;
    std::vector<Lattice_Trapezoid> h = {Half_Of(w, wing_wider ? outer : inner, chordwise),
                                        Half_Of(s, wing_wider ? inner : outer, chordwise)};
    h[0].Controls = wing_wider ? outer_c : inner_c;
    h[1].Controls = wing_wider ? inner_c : outer_c;
    return h;
}

Lattice_Solution Solve_Design_Lattice(const GliderDesign& design, int strips, int chordwise, int refine,
                                      double moment_x) {
    const std::string fault = Lattice_Fault(design);
    if (!fault.empty()) {
        Lattice_Solution s;
        s.Why_Not = fault;
        return s;
    }
    const Mass_Balance balance = Balance_Of(design, design.Configuration);
    Lattice_Reference reference;
    reference.Area = balance.Area[Wing];
    reference.Chord = static_cast<double>(balance.Area[Wing]) / design.Surfaces[Wing].Span;
    reference.X = moment_x;
    return Solve_Lattice(Lattice_Halves(design, strips, chordwise, refine), reference, 0);
}

}  // namespace vanu
