// The evaluation number, a single figure of merit, and the "Dimensions & Statistics" section.
#include "analysis/evaluation.h"

#include <cmath>
#include <string>

#include "analysis/report.h"
#include "model/format.h"

namespace vanu {

namespace {

const std::string P_00 = "00";
const std::string P_0_00 = "0.00";
const std::string P_00_00 = "00.00";
const std::string P_000_00 = "000.00";
const std::string P_0000_00 = "0000.00";
const std::string P_0_000 = "0.000";

enum class Form { Headline, Line };

struct Stat_Line {
    Form form;
    std::string_view label;
    int tabs;
    const std::string* pattern;
    std::string_view unit;
};

constexpr std::string_view Statistics_Headline = "Dimensions & Statistics";
constexpr std::string_view Evaluation_Label = "Vanu Evaluation Number: ";

// Everything after the evaluation number, in the order of the report.
const Stat_Line Stat_Lines[] = {
    {Form::Line, "Fuselage Length: ", 2, &P_000_00, " cm"},
    {Form::Line, "Wing Location: ", 2, &P_000_00, " cm"},
    {Form::Line, "Stabilizer Location: ", 1, &P_000_00, " cm"},
    {Form::Line, "Vertical Tail Location: ", 1, &P_000_00, " cm"},
    {Form::Line, "Mass at Nose: ", 2, &P_00_00, " g"},
    {Form::Headline, "Center of Gravity Location: ", 1, &P_000_00, " cm"},
    {Form::Line, "Neutral Point Location: ", 1, &P_000_00, " cm"},
    {Form::Line, "ESTIMATED Mass: ", 1, &P_000_00, " g"},
    {Form::Line, "Wing Loading", 2, &P_00_00, "  g/cm^2"},
    {Form::Headline, "Throwing Velocity: ", 2, &P_00_00, " km/hr"},
    {Form::Line, "Flight Angle of Attack: ", 1, &P_00_00, " degrees"},
    {Form::Line, "Stabilizer Incidence Angle: ", 1, &P_00_00, " degrees (positive upward)"},
    {Form::Line, "ESTIMATED Stall Angle: ", 1, &P_00_00, " degrees"},
    {Form::Line, "ESTIMATED Stall Velocity: ", 1, &P_00_00, " km/hr"},
    {Form::Line, "ESTIMATED Glide Angle: ", 1, &P_00_00, " degrees (positive downward)"},
    {Form::Line, "ESTIMATED CDo: ", 2, &P_0_000, ""},
    {Form::Headline, "Wing Span: ", 1, &P_000_00, " cm"},
    {Form::Line, "Planform Area", 1, &P_0000_00, "  cm^2"},
    {Form::Line, "Wing Root Chord: ", 1, &P_00_00, " cm"},
    {Form::Line, "Wing Taper Ratio: ", 1, &P_0_00, ""},
    {Form::Line, "Wing Tip Chord: ", 1, &P_00_00, " cm"},
    {Form::Line, "Wing Tip Sweep Distance: ", 2, &P_00_00, "  cm"},
    {Form::Line, "Wing Leading Edge Sweep Angle: ", 1, &P_00_00, " degrees"},
    {Form::Line, "Wing Aspect Ratio: ", 1, &P_00_00, ""},
    {Form::Line, "CL,alpha: ", 2, &P_0_00, " 1/radian"},
    {Form::Headline, "Stabilizer Span: ", 2, &P_000_00, " cm"},
    {Form::Line, "Planform Area", 2, &P_0000_00, "  cm^2"},
    {Form::Line, "Stabilizer Root Chord: ", 1, &P_00_00, " cm"},
    {Form::Line, "Stabilizer Taper Ratio: ", 1, &P_0_00, ""},
    {Form::Line, "Stabilizer Tip Chord: ", 1, &P_00_00, " cm"},
    {Form::Line, "Stabilizer Tip Sweep Distance: ", 2, &P_00_00, "  cm"},
    {Form::Line, "Stabilizer Leading Edge Sweep Angle: ", 1, &P_00_00, " degrees"},
    {Form::Line, "Stabilizer Aspect Ratio: ", 1, &P_00_00, ""},
    {Form::Line, "CL,alpha: ", 2, &P_0_00, " 1/radian"},
    {Form::Headline, "Vertical Tail Height: ", 2, &P_000_00, " cm"},
    {Form::Line, "Planform Area", 2, &P_0000_00, "  cm^2"},
    {Form::Line, "Vertical Tail Root Chord: ", 1, &P_00_00, " cm"},
    {Form::Line, "Vertical Tail Taper Ratio: ", 1, &P_0_00, ""},
    {Form::Line, "Vertical Tail Tip Chord: ", 1, &P_00_00, " cm"},
    {Form::Line, "Vertical Tail Tip Sweep Distance: ", 2, &P_00_00, "  cm"},
    {Form::Line, "Vertical Tail Leading Edge Sweep Angle: ", 1, &P_00_00, " degrees"},
};
constexpr int Stat_Line_Count = sizeof Stat_Lines / sizeof Stat_Lines[0];

double Degrees(float radians) { return static_cast<double>(radians) * 180 / PI; }

// The tip's leading edge aft of the root's; `panel_span` is the half span of a wing or
// stabilizer and the whole height of the vertical tail.
double Tip_Sweep(double panel_span, float le_angle) { return panel_span * std::tan(le_angle * PI / 180); }

}  // namespace

Evaluation_Terms Evaluate(const State& state, const Flight_Figures& f) {
    const GliderDesign& d = state.Design;
    Evaluation_Terms t;
    // At a zero flight angle of attack the stall margin term has no value.
    t.Stall_Margin = f.Alpha != 0 ? 5 * f.Alpha_S / f.Alpha : 0.0f;
    t.Drag = 2 / f.CDo;
    t.Aspect_Ratios = (f.A_w + f.A_h) / 2;
    t.Glide = static_cast<float>((PI / 6) / f.Gamma);
    t.Taper = 5 / d.Surfaces[Wing].Taper_Ratio + 5 / d.Surfaces[Stabilizer].Taper_Ratio +
              5 / d.Surfaces[VerticalTail].Taper_Ratio;
    t.Stall_Velocity = -(10 * f.V_S / d.Velocity);
    // Each term is added to the running sum in turn, the three taper terms one by one, so the
    // sum rounds as the number is built up.
    float n = t.Stall_Margin;
    n = n + t.Drag;
    n = n + t.Aspect_Ratios;
    n = static_cast<float>(n + (PI / 6) / f.Gamma);
    n = n + 5 / d.Surfaces[Wing].Taper_Ratio;
    n = n + 5 / d.Surfaces[Stabilizer].Taper_Ratio;
    n = n + 5 / d.Surfaces[VerticalTail].Taper_Ratio;
    n = n - 10 * f.V_S / d.Velocity;
    t.Number = n;
    t.Valid = f.Alpha != 0 && std::isfinite(n);
    return t;
}

void Append_Statistics(State& state, const Flight_Figures& f) {
    const GliderDesign& d = state.Design;
    const AnalysisResult& r = state.Result;
    const Surface& wing = d.Surfaces[Wing];
    const Surface& stab = d.Surfaces[Stabilizer];
    const Surface& vt = d.Surfaces[VerticalTail];
    std::string& report = state.Result.Report;

    Append_Headline(report, Statistics_Headline);
    Append_Line(report, Evaluation_Label);
    report += '\t';
    Evaluation_Terms t = Evaluate(state, f);
    if (t.Valid)
        report += Format(t.Number, P_00);
    else
        report += f.Alpha == 0 ? No_Evaluation_Zero_Alpha : No_Evaluation;

    const double values[Stat_Line_Count] = {
        d.Fuse_Length,
        wing.X_Location,
        stab.X_Location,
        vt.X_Location,
        d.Nose_Mass,
        r.CG,
        r.Neutral_Point,
        r.Total_Mass,
        r.Total_Mass / wing.Area,
        d.Velocity,
        Degrees(f.Alpha),
        r.Stab_Angle,
        Degrees(f.Alpha_S),
        f.V_S,
        Degrees(f.Gamma),
        f.CDo,
        wing.Span,
        wing.Area,
        wing.Root_Chord,
        wing.Taper_Ratio,
        wing.Taper_Ratio * wing.Root_Chord,
        Tip_Sweep(0.5 * wing.Span, wing.LE_Angle),
        wing.LE_Angle,
        f.A_w,
        f.a_w,
        stab.Span,
        stab.Area,
        stab.Root_Chord,
        stab.Taper_Ratio,
        stab.Taper_Ratio * stab.Root_Chord,
        Tip_Sweep(0.5 * stab.Span, stab.LE_Angle),
        stab.LE_Angle,
        f.A_h,
        f.a_h,
        vt.Span,
        vt.Area,
        vt.Root_Chord,
        vt.Taper_Ratio,
        vt.Taper_Ratio * vt.Root_Chord,
        Tip_Sweep(vt.Span, vt.LE_Angle),
        vt.LE_Angle,
    };
    for (int i = 0; i < Stat_Line_Count; ++i) {
        const Stat_Line& line = Stat_Lines[i];
        if (line.form == Form::Headline)
            Append_Headline(report, line.label);
        else
            Append_Line(report, line.label);
        report.append(static_cast<std::size_t>(line.tabs), '\t');
        report += Format(values[i], *line.pattern);
        report += line.unit;
    }
}

}  // namespace vanu
