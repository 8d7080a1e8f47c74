// SPDX-License-Identifier: GPL-3.0-or-later
// The "Dimensions & Statistics" section: one table of lines, each with the value it shows.
#include "analysis/statistics_section.h"

#include <string_view>

#include "analysis/panel.h"
#include "analysis/report.h"
#include "model/format.h"
#include "model/text_mark.h"
#include "model/units.h"

namespace vanu {

namespace {

const std::string P_00 = "00";
const std::string P_0_00 = "0.00";
const std::string P_00_00 = "00.00";
const std::string P_000_00 = "000.00";
const std::string P_0000_00 = "0000.00";
const std::string P_0_000 = "0.000";

constexpr std::string_view Statistics_Headline = VANU_TEXT("Vanu", "Dimensions & Statistics");
constexpr std::string_view Evaluation_Label = VANU_TEXT("Vanu", "Vanu Evaluation Number: ");

// What a line's value is read from.
struct Source {
    const GliderDesign& d;
    const Mass_Balance& b;
    const Flight_Evaluation& e;
    Glider_Panels p;

    const Surface& s(int i) const { return d.Surfaces[i]; }
    const Flight_Figures& f() const { return e.Figures; }
};

double Degrees(float radians) { return static_cast<double>(radians) * 180 / PI; }

enum class Form { Headline, Line };

struct Stat_Line {
    Form form;
    std::string_view label;
    int tabs;
    const std::string* pattern;
    std::string_view unit;
    double (*value)(const Source&);
};

// Everything after the evaluation number, in the order of the report.
const Stat_Line Stat_Lines[] = {
    {Form::Line, VANU_TEXT("Vanu", "Fuselage Length: "), 2, &P_000_00, " cm",
     [](const Source& x) -> double { return x.d.Fuse_Length; }},
    {Form::Line, VANU_TEXT("Vanu", "Wing Location: "), 2, &P_000_00, " cm",
     [](const Source& x) -> double { return x.s(Wing).X_Location; }},
    {Form::Line, VANU_TEXT("Vanu", "Stabilizer Location: "), 1, &P_000_00, " cm",
     [](const Source& x) -> double { return x.s(Stabilizer).X_Location; }},
    {Form::Line, VANU_TEXT("Vanu", "Vertical Tail Location: "), 1, &P_000_00, " cm",
     [](const Source& x) -> double { return x.s(VerticalTail).X_Location; }},
    {Form::Line, VANU_TEXT("Vanu", "Mass at Nose: "), 2, &P_00_00, " g",
     [](const Source& x) -> double { return x.d.Nose_Mass; }},
    {Form::Headline, VANU_TEXT("Vanu", "Center of Gravity Location: "), 1, &P_000_00, " cm",
     [](const Source& x) -> double { return x.b.CG; }},
    {Form::Line, VANU_TEXT("Vanu", "Neutral Point Location: "), 1, &P_000_00, " cm",
     [](const Source& x) -> double { return x.e.Neutral_Point; }},
    {Form::Line, VANU_TEXT("Vanu", "ESTIMATED Mass: "), 1, &P_000_00, " g",
     [](const Source& x) -> double { return x.b.Total_Mass; }},
    {Form::Line, VANU_TEXT("Vanu", "Wing Loading"), 2, &P_00_00, "  g/cm^2",
     [](const Source& x) -> double { return x.b.Total_Mass / x.b.Area[Wing]; }},
    {Form::Headline, VANU_TEXT("Vanu", "Throwing Velocity: "), 2, &P_00_00, VANU_TEXT("Vanu", " km/hr"),
     [](const Source& x) -> double { return x.d.Velocity; }},
    {Form::Line, VANU_TEXT("Vanu", "Flight Angle of Attack: "), 1, &P_00_00, VANU_TEXT("Vanu", " degrees"),
     [](const Source& x) { return Degrees(x.f().Alpha); }},
    {Form::Line, VANU_TEXT("Vanu", "Stabilizer Incidence Angle: "), 1, &P_00_00,
     VANU_TEXT("Vanu", " degrees (positive upward)"),
     [](const Source& x) -> double { return x.e.Stab_Degrees; }},
    {Form::Line, VANU_TEXT("Vanu", "ESTIMATED Stall Angle: "), 1, &P_00_00, VANU_TEXT("Vanu", " degrees"),
     [](const Source& x) { return Degrees(x.f().Alpha_S); }},
    {Form::Line, VANU_TEXT("Vanu", "ESTIMATED Stall Velocity: "), 1, &P_00_00, VANU_TEXT("Vanu", " km/hr"),
     [](const Source& x) -> double { return x.f().V_S; }},
    {Form::Line, VANU_TEXT("Vanu", "ESTIMATED Glide Angle: "), 1, &P_00_00,
     VANU_TEXT("Vanu", " degrees (positive downward)"),
     [](const Source& x) { return Degrees(x.f().Gamma); }},
    {Form::Line, VANU_TEXT("Vanu", "ESTIMATED CDo: "), 2, &P_0_000, "",
     [](const Source& x) -> double { return x.f().CDo; }},

    {Form::Headline, VANU_TEXT("Vanu", "Wing Span: "), 1, &P_000_00, " cm",
     [](const Source& x) -> double { return x.s(Wing).Span; }},
    {Form::Line, VANU_TEXT("Vanu", "Planform Area"), 1, &P_0000_00, "  cm^2",
     [](const Source& x) -> double { return x.b.Area[Wing]; }},
    {Form::Line, VANU_TEXT("Vanu", "Wing Root Chord: "), 1, &P_00_00, " cm",
     [](const Source& x) -> double { return x.s(Wing).Root_Chord; }},
    {Form::Line, VANU_TEXT("Vanu", "Wing Taper Ratio: "), 1, &P_0_00, "",
     [](const Source& x) -> double { return x.s(Wing).Taper_Ratio; }},
    {Form::Line, VANU_TEXT("Vanu", "Wing Tip Chord: "), 1, &P_00_00, " cm",
     [](const Source& x) -> double { return x.p[Wing].Tip_Chord(); }},
    {Form::Line, VANU_TEXT("Vanu", "Wing Tip Sweep Distance: "), 2, &P_00_00, "  cm",
     [](const Source& x) { return x.p[Wing].Tip_Sweep_Exact(); }},
    {Form::Line, VANU_TEXT("Vanu", "Wing Leading Edge Sweep Angle: "), 1, &P_00_00, VANU_TEXT("Vanu", " degrees"),
     [](const Source& x) -> double { return x.s(Wing).LE_Angle; }},
    {Form::Line, VANU_TEXT("Vanu", "Wing Aspect Ratio: "), 1, &P_00_00, "",
     [](const Source& x) -> double { return x.f().A_w; }},
    {Form::Line, VANU_TEXT("Vanu", "CL,alpha: "), 2, &P_0_00, VANU_TEXT("Vanu", " 1/radian"),
     [](const Source& x) -> double { return x.f().a_w; }},

    {Form::Headline, VANU_TEXT("Vanu", "Stabilizer Span: "), 2, &P_000_00, " cm",
     [](const Source& x) -> double { return x.s(Stabilizer).Span; }},
    {Form::Line, VANU_TEXT("Vanu", "Planform Area"), 2, &P_0000_00, "  cm^2",
     [](const Source& x) -> double { return x.b.Area[Stabilizer]; }},
    {Form::Line, VANU_TEXT("Vanu", "Stabilizer Root Chord: "), 1, &P_00_00, " cm",
     [](const Source& x) -> double { return x.s(Stabilizer).Root_Chord; }},
    {Form::Line, VANU_TEXT("Vanu", "Stabilizer Taper Ratio: "), 1, &P_0_00, "",
     [](const Source& x) -> double { return x.s(Stabilizer).Taper_Ratio; }},
    {Form::Line, VANU_TEXT("Vanu", "Stabilizer Tip Chord: "), 1, &P_00_00, " cm",
     [](const Source& x) -> double { return x.p[Stabilizer].Tip_Chord(); }},
    {Form::Line, VANU_TEXT("Vanu", "Stabilizer Tip Sweep Distance: "), 2, &P_00_00, "  cm",
     [](const Source& x) { return x.p[Stabilizer].Tip_Sweep_Exact(); }},
    {Form::Line, VANU_TEXT("Vanu", "Stabilizer Leading Edge Sweep Angle: "), 1, &P_00_00,
     VANU_TEXT("Vanu", " degrees"),
     [](const Source& x) -> double { return x.s(Stabilizer).LE_Angle; }},
    {Form::Line, VANU_TEXT("Vanu", "Stabilizer Aspect Ratio: "), 1, &P_00_00, "",
     [](const Source& x) -> double { return x.f().A_h; }},
    {Form::Line, VANU_TEXT("Vanu", "CL,alpha: "), 2, &P_0_00, VANU_TEXT("Vanu", " 1/radian"),
     [](const Source& x) -> double { return x.f().a_h; }},

    {Form::Headline, VANU_TEXT("Vanu", "Vertical Tail Height: "), 2, &P_000_00, " cm",
     [](const Source& x) -> double { return x.s(VerticalTail).Span; }},
    {Form::Line, VANU_TEXT("Vanu", "Planform Area"), 2, &P_0000_00, "  cm^2",
     [](const Source& x) -> double { return x.b.Area[VerticalTail]; }},
    {Form::Line, VANU_TEXT("Vanu", "Vertical Tail Root Chord: "), 1, &P_00_00, " cm",
     [](const Source& x) -> double { return x.s(VerticalTail).Root_Chord; }},
    {Form::Line, VANU_TEXT("Vanu", "Vertical Tail Taper Ratio: "), 1, &P_0_00, "",
     [](const Source& x) -> double { return x.s(VerticalTail).Taper_Ratio; }},
    {Form::Line, VANU_TEXT("Vanu", "Vertical Tail Tip Chord: "), 1, &P_00_00, " cm",
     [](const Source& x) -> double { return x.p[VerticalTail].Tip_Chord(); }},
    {Form::Line, VANU_TEXT("Vanu", "Vertical Tail Tip Sweep Distance: "), 2, &P_00_00, "  cm",
     [](const Source& x) { return x.p[VerticalTail].Tip_Sweep_Exact(); }},
    {Form::Line, VANU_TEXT("Vanu", "Vertical Tail Leading Edge Sweep Angle: "), 1, &P_00_00,
     VANU_TEXT("Vanu", " degrees"),
     [](const Source& x) -> double { return x.s(VerticalTail).LE_Angle; }},
};

// What a line's unit measures, and the line's unit in inches and ounces (its blanks kept).
struct Imperial_Unit {
    std::string_view metric;
    Quantity quantity;
    std::string_view imperial;
};
const Imperial_Unit Imperial_Units[] = {
    {" cm", Quantity::Length, " in"},
    {"  cm", Quantity::Length, "  in"},
    {" g", Quantity::Mass, " oz"},
    {"  g/cm^2", Quantity::Loading, "  oz/ft^2"},
    {"  cm^2", Quantity::Area, "  in^2"},
    {" km/hr", Quantity::Speed, " mph"},
};

// The figure and unit of a line in imperial units; a line of another unit as it is.
void Append_Imperial_Figure(std::string& report, const Stat_Line& line, double value) {
    for (const Imperial_Unit& u : Imperial_Units) {
        if (u.metric != line.unit) continue;
        report += Shown_Number(value, u.quantity, Units::Imperial, *line.pattern);
        report += u.imperial;
        return;
    }
    report += Format(value, *line.pattern);
    report += Said(line.unit);
}

}  // namespace

void Append_Statistics(std::string& report, const GliderDesign& d, const Mass_Balance& b,
                       const Flight_Evaluation& e, Units units) {
    const Source source{d, b, e, Panels_Of(d)};

    // the labels and units in the language shown; the window lines up the figures of a
    // language other than English by the widths of its labels
    Append_Headline(report, Said(Statistics_Headline));
    Append_Line(report, Said(Evaluation_Label));
    report += '\t';
    const Evaluation_Terms& t = e.Evaluation;
    if (t.Valid)
        report += Format(t.Number, P_00);
    else
        report += Said(e.Figures.Alpha == 0 ? No_Evaluation_Zero_Alpha : No_Evaluation);

    for (const Stat_Line& line : Stat_Lines) {
        if (line.form == Form::Headline)
            Append_Headline(report, Said(line.label));
        else
            Append_Line(report, Said(line.label));
        report.append(static_cast<std::size_t>(line.tabs), '\t');
        if (units == Units::Imperial) {
            Append_Imperial_Figure(report, line, line.value(source));
            continue;
        }
        report += Format(line.value(source), *line.pattern);
        report += Said(line.unit);
    }
}

}  // namespace vanu
