// Mass and balance: what the glider weighs and where it balances, from the wood it is cut from.
#include <cmath>

#include "analysis/analysis.h"
#include "analysis/geometry.h"

namespace vanu {

void Calc_CG(State& state) {
    GliderDesign& d = state.Design;
    AnalysisResult& r = state.Result;
    Surface& wing = d.Surfaces[Wing];
    Surface& stab = d.Surfaces[Stabilizer];
    Surface& vt = d.Surfaces[VerticalTail];
    const Configuration& c = d.Configuration;

    // Wing and stabilizer are two mirror-image panels; the vertical tail is one.
    wing.Area = 2 * Calc_Area(wing.Span / 2, wing.Root_Chord, wing.Taper_Ratio, wing.LE_Angle);
    stab.Area = 2 * Calc_Area(stab.Span / 2, stab.Root_Chord, stab.Taper_Ratio, stab.LE_Angle);
    vt.Area = Calc_Area(vt.Span, vt.Root_Chord, vt.Taper_Ratio, vt.LE_Angle);

    wing.Centroid_X =
        2 * Calc_Moment(wing.Span / 2, wing.Root_Chord, wing.Taper_Ratio, wing.LE_Angle) / wing.Area;
    stab.Centroid_X =
        2 * Calc_Moment(stab.Span / 2, stab.Root_Chord, stab.Taper_Ratio, stab.LE_Angle) / stab.Area;
    vt.Centroid_X = Calc_Moment(vt.Span, vt.Root_Chord, vt.Taper_Ratio, vt.LE_Angle) / vt.Area;

    // All three surfaces are cut from the wing sheet: cm^3 times kg/m^3 / 1000 gives grams.
    for (int i = Wing; i <= VerticalTail; ++i) {
        Surface& s = d.Surfaces[i];
        s.Mass = s.Area * c.Wing_Thickness * c.Wing_Density / 1000;
    }

    // cm times kg/m times 10 gives grams.
    r.Fuse_Mass = d.Fuse_Length * c.Fuse_LDensity * 10;
    r.Total_Mass = r.Fuse_Mass + d.Nose_Mass + wing.Mass + stab.Mass + vt.Mass;

    // The nose mass sits at X = 0, the stick's mass at its middle, each surface's at its centroid.
    float moment = r.Fuse_Mass * d.Fuse_Length / 2 + d.Nose_Mass * 0;
    for (int i = Wing; i <= VerticalTail; ++i) {
        const Surface& s = d.Surfaces[i];
        moment += s.Mass * (s.X_Location + s.Centroid_X);
    }
    // A glider without mass has no balance point; it is left at the nose rather than
    // stored as a value without meaning.
    float cg = r.Total_Mass != 0 ? moment / r.Total_Mass : 0.0f;
    r.CG = std::isfinite(cg) ? cg : 0.0f;

    r.Mass_Valid = true;
}

}  // namespace vanu
