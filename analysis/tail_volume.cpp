// The two rule-of-thumb tail volume checks, both measured from the wing's aerodynamic centre.
#include "analysis/analysis.h"
#include "analysis/report.h"

namespace vanu {

void Check_VT(State& state) {
    const Surface* s = state.Design.Surfaces;
    AnalysisResult& r = state.Result;
    float vv = (s[VerticalTail].AC_X - s[Wing].AC_X) * s[VerticalTail].Area /
               (s[Wing].Span * s[Wing].Area);
    if (vv < 0.035f) {
        r.Flyable = false;
        Append_Headline(r.Report, VT_Small_Headline);
        Append_Line(r.Report, You_Should);
        Append_Remedy(r.Report, VT_Small_Remedy_Area);
        Append_Remedy(r.Report, VT_Small_Remedy_Aft);
    } else if (vv > 0.07f) {
        Append_Headline(r.Report, VT_Large_Headline);
    }
}

void Check_Stab(State& state) {
    const Surface* s = state.Design.Surfaces;
    AnalysisResult& r = state.Result;
    // The arm from the wing's aerodynamic centre (not from the CG) over the wing's mean chord.
    float vhw = (s[Stabilizer].AC_X - s[Wing].AC_X) * s[Stabilizer].Area /
                (s[Wing].Area * s[Wing].Area / s[Wing].Span);
    if (vhw > 0.7f || vhw < -0.2f) {
        Append_Headline(r.Report, Stab_Large_Headline);
    } else if (vhw < 0.5f && vhw > -0.1f) {
        r.Flyable = false;
        Append_Headline(r.Report, Stab_Small_Headline);
        Append_Line(r.Report, You_Should);
        Append_Remedy(r.Report, Stab_Small_Remedy_Area);
        Append_Remedy(r.Report, Stab_Small_Remedy_Tail);
        Append_Remedy(r.Report, Stab_Small_Remedy_Canard);
    }
}

}  // namespace vanu
