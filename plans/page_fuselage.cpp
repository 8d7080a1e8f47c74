// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1: the fuselage plan, the glider seen from above with the nose at the top.
#include "model/format.h"
#include "plans/pages.h"
#include "plans/plan_texts.h"

namespace vanu {

namespace {

constexpr int Outline_Width = 4;
constexpr int Root_Chord_Width = 1;
constexpr int Fin_Bar_Width = 1;
constexpr int Dimension_Width = 3;
constexpr float Arrowhead_Size = 1;
constexpr float Label_Points = 10;

// The right half of a wing or stabilizer: leading edge, tip, trailing edge, and the root
// chord on the centre line as a thin dash-dot line.
void Draw_Half_Surface(PlanCanvas& c, const Panel& p) {
    c.Line(0, p.X_Location, p.Span, p.Tip_LE().X);
    c.Line_To(p.Span, p.Tip_TE().X);
    c.Line_To(0, p.Root_TE().X);
    c.Set_Line_Width(Root_Chord_Width);
    c.Set_Line_Style(LineStyle::DashDot);
    c.Line_To(0, p.X_Location);
    c.Set_Line_Width(Outline_Width);
    c.Set_Line_Style(LineStyle::Solid);
}

// A vertical dimension line at X from Y `from` to Y `to`, with its arrowheads on the nose
// line and at `feature`.
void Dimension(PlanCanvas& c, float x, float from, float to, float feature) {
    c.Line(x, from, x, to);
    Arrow_Up(c, x, 0, Arrowhead_Size);
    Arrow_Down(c, x, feature, Arrowhead_Size);
}

void Label(PlanRun& run, float value, float x, float top) {
    const std::string text = Dimension_Label(run, value);
    Print_Dimension_Label(run, text, x - run.Canvas.Text_Width(text) / 2, top);
}

}  // namespace

void Print_Main(PlanRun& run) {
    PlanCanvas& c = run.Canvas;
    const GliderDesign& d = run.Glider.Design;
    const Surface& wing = d.Surfaces[Wing];
    const Surface& stab = d.Surfaces[Stabilizer];
    const Surface& fin = d.Surfaces[VerticalTail];
    const float L = d.Fuse_Length;
    const float w = d.Configuration.Fuse_Width;
    const float t = d.Configuration.Wing_Thickness;
    const Panel wing_panel = Panel_Of(wing, Wing);
    const float half_span = wing_panel.Span;

    run.pscale = 1;
    Print_Heading(
        run, 1, Said(plan_text::Fuselage_Title),
        {Said(plan_text::Nose_Mass_Line,
              {Plan_Figure(run, d.Nose_Mass, Quantity::Mass, "0.0", plan_text::Grams)}),
         Said(plan_text::Velocity_Line,
              {Plan_Figure(run, d.Velocity, Quantity::Speed, "0.0", plan_text::Km_Per_Hour)}),
         Said(plan_text::Incidence_Line, {Format(run.Glider.Result.Stab_Angle, "0.0")})});

    const float page_width = run.PageWidth;
    const float remaining = run.RemainingHeight;
    const auto too_wide = [&](float s) { return half_span + 45 > page_width / s; };
    const auto too_long = [&](float s) { return L + 20 > remaining / s; };
    run.pscale = Reduce_To_Fit(run.pscale, too_wide);
    run.pscale = Reduce_To_Fit(run.pscale, too_long);
    if (too_wide(run.pscale) || too_long(run.pscale)) Note_Shown_Reduced(run);

    // one drawing unit is one centimetre of the glider; the nose sits 20 % of the page
    // width from the left and 10 % of the drawing area below the heading rule
    const float s = run.pscale;
    c.Set_User_Scale(-0.2f * run.PageWidth / s, -(run.RuleY + 0.1f * run.RemainingHeight) / s,
                     run.PageWidth / s, run.PageHeight / s);

    c.Set_Line_Width(Outline_Width);
    c.Set_Line_Style(LineStyle::Solid);
    c.Rectangle(-w / 2, 0, w / 2, L);

    Draw_Half_Surface(c, wing_panel);
    Draw_Half_Surface(c, Panel_Of(stab, Stabilizer));

    // the vertical tail seen from above: a bar of the sheet's thickness over its whole
    // chordwise extent
    c.Set_Line_Style(LineStyle::Solid);
    c.Set_Line_Width(Fin_Bar_Width);
    c.Set_Fill(true);
    const float e = Panel_Of(fin, VerticalTail).Chordwise_Extent();
    c.Rectangle(-t / 2, fin.X_Location, t / 2, fin.X_Location + e);

    c.Set_Line_Width(Dimension_Width);
    c.Line(2, 0, half_span + 11, 0);
    c.Line(2, wing.X_Location, half_span + 6, wing.X_Location);
    c.Line(2, stab.X_Location, half_span + 11, stab.X_Location);
    c.Line(-2, 0, -13, 0);
    c.Line(-2, fin.X_Location, -8, fin.X_Location);
    c.Line(-2, L, -13, L);

    // the stabilizer's dimension is placed by the wing's half span, not its own
    Dimension(c, half_span + 5, -2, wing.X_Location, wing.X_Location);
    Dimension(c, half_span + 10, 0, stab.X_Location + 2, stab.X_Location);
    Dimension(c, -7, -2, fin.X_Location, fin.X_Location);
    Dimension(c, -12, 0, L + 2, L);

    c.Set_Font_Size(Label_Points);
    c.Set_Bold(false);
    const float label_height = c.Text_Height(Dimension_Label(run, L));
    Label(run, L, -12, L + 2 + run.HalfLine);
    Label(run, fin.X_Location, -7, -2 - run.HalfLine - label_height);
    Label(run, wing.X_Location, half_span + 5, -2 - run.HalfLine - label_height);
    Label(run, stab.X_Location, half_span + 10, stab.X_Location + 2 + run.HalfLine);
}

}  // namespace vanu
