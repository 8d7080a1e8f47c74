// SPDX-License-Identifier: GPL-3.0-or-later
// Page 3: the vertical tail from the side, the stabilizer incidence template and the data
// block.
#include <algorithm>
#include <cmath>

#include "model/format.h"
#include "plans/pages.h"
#include "plans/plan_texts.h"

namespace vanu {

namespace {

constexpr int Template_Width = 6;
constexpr int Outline_Width = 4;
constexpr int Dimension_Width = 3;
constexpr float Arrowhead_Size = 0.2f;
constexpr float Text_Points = 10;

void Print_At(PlanCanvas& c, const std::string& text, float x, float y) {
    c.Set_Current_X(x);
    c.Set_Current_Y(y);
    c.Print(text);
}

// A right triangle, always opening to the right, whose vertical side is the stabilizer's
// root chord and whose angle at the top is the incidence angle: full size, to set the
// stabilizer by.
void Print_Incidence_Template(PlanRun& run, float y0) {
    PlanCanvas& c = run.Canvas;
    const float c_s = run.Glider.Design.Surfaces[Stabilizer].Root_Chord;
    const float alpha = run.Glider.Result.Stab_Angle;
    const float a = static_cast<float>(std::fabs(alpha) * PI / 180);
    const float run_out = c_s * static_cast<float>(std::tan(a));
    const float x = 0.75f * run.PageWidth;

    c.Set_Line_Width(Template_Width);
    c.Set_Line_Style(LineStyle::Solid);
    c.Line(x, y0, x, y0 - c_s);
    c.Line_By(run_out, c_s);
    c.Line_By(-run_out, 0);

    c.Set_Font_Size(Text_Points);
    c.Set_Bold(false);
    const std::string text = Said(plan_text::Template_Angle, {Format(alpha, "0.00")});
    Print_At(c, text, x - c.Text_Width(text) / 2, y0 + 0.5f);
}

void Print_Fin(PlanRun& run, float y0) {
    PlanCanvas& c = run.Canvas;
    const Surface& fin = run.Glider.Design.Surfaces[VerticalTail];
    const Panel panel = Panel_Of(fin, VerticalTail);
    const float h = panel.Span;
    const float chord = panel.Root_Chord;

    const float e = panel.Chordwise_Extent();
    const float width_limit = run.PageWidth / 2 - 4;
    // the tip stays at least 3 below the top of the printable area
    const float height_limit = run.PageHeight - 0.5f * run.RemainingHeight;
    const auto too_wide = [&](float f) { return e * f > width_limit; };
    const auto too_tall = [&](float f) { return h * f > height_limit; };
    float s = 1;
    s = Reduce_To_Fit(s, too_wide);
    s = Reduce_To_Fit(s, too_tall);
    if (too_wide(s) || too_tall(s)) Note_Shown_Reduced(run);

    // the root's corners q0 and q3, the tip's q1 and q2
    const Panel::Outline_Of<float> o = panel.Outline(s, 2.0f);
    const float q0x = o.Root_LE;
    const float q1x = o.Tip_LE, q1y = y0 - o.Tip;
    const float q2x = o.Tip_TE, q2y = q1y;
    const float q3x = o.Root_TE;

    c.Set_Line_Width(Outline_Width);
    c.Set_Line_Style(LineStyle::Solid);
    c.Line(q0x, y0, q1x, q1y);
    c.Line_To(q2x, q2y);
    c.Line_To(q3x, y0);
    c.Line_To(q0x, y0);

    c.Set_Font_Size(Text_Points);
    c.Set_Bold(false);
    c.Set_Line_Width(Dimension_Width);

    // height, right of the outline, with a gap below the middle for the label
    const float xr = std::max(q2x, q3x);
    const float X = xr + 1.1f;
    c.Line(q2x + 0.2f, q2y, xr + 1.2f, q2y);
    c.Line(q3x + 0.2f, y0, xr + 1.2f, y0);
    c.Line(X, q2y, X, q2y + o.Tip / 2);
    c.Line(X, y0, X, y0 - (o.Tip / 2 - 0.5f));
    Arrow_Up(c, X, q2y, Arrowhead_Size);
    Arrow_Down(c, X, y0, Arrowhead_Size);
    const std::string height = Dimension_Label(run, h);
    Print_Dimension_Label(run, height, X - c.Text_Width(height) / 2, q2y + o.Tip / 2 + 0.1f);

    // root chord, below the root line
    c.Line(q0x, y0 + 0.2f, q0x, y0 + 1.2f);
    c.Line(q3x, y0 + 0.2f, q3x, y0 + 1.2f);
    c.Line(q0x, y0 + 1.1f, q3x, y0 + 1.1f);
    Arrow_Left(c, q0x, y0 + 1.1f, Arrowhead_Size);
    Arrow_Right(c, q3x, y0 + 1.1f, Arrowhead_Size);
    const std::string root = Dimension_Label(run, chord);
    Print_Dimension_Label(run, root, (q0x + q3x) / 2 - c.Text_Width(root) / 2, y0 + 1.2f);

    if (fin.LE_Angle > 0) {
        c.Line(q0x, y0 - 1.2f, q0x, y0 - 1.2f - o.Tip);
        c.Line(q0x, q1y - 1.1f, q1x, q1y - 1.1f);
        Arrow_Left(c, q0x, q1y - 1.1f, Arrowhead_Size);
        Arrow_Right(c, q1x, q1y - 1.1f, Arrowhead_Size);
        const std::string sweep = Dimension_Label(run, panel.Tip_Sweep());
        Print_Dimension_Label(run, sweep, (q0x + q1x) / 2 - c.Text_Width(sweep) / 2,
                              q1y - 1.2f - c.Text_Height(sweep));
    }

    // tip chord, above the tip, whatever the sweep
    c.Line(q1x, q1y - 0.2f, q1x, q1y - 1.2f);
    c.Line(q2x, q2y - 0.2f, q2x, q2y - 1.2f);
    c.Line(q1x, q1y - 1.1f, q2x + 0.5f, q2y - 1.1f);
    Arrow_Left(c, q1x, q1y - 1.1f, Arrowhead_Size);
    Arrow_Right(c, q2x, q2y - 1.1f, Arrowhead_Size);
    const std::string tip = Dimension_Label(run, panel.Tip_Chord());
    Print_Dimension_Label(run, tip, q2x + 0.6f, q1y - 1.1f - c.Text_Height(tip) / 2);
}

// Double-spaced: every line but the last carries a line break of its own.
void Print_Data_Block(PlanRun& run, float y0) {
    PlanCanvas& c = run.Canvas;
    const GliderDesign& d = run.Glider.Design;
    const AnalysisResult& r = run.Glider.Result;
    const float wing_loading = r.Total_Mass / d.Surfaces[Wing].Area;
    constexpr float x = 1.5f;

    c.Set_Font_Size(Text_Points);
    c.Set_Bold(true);
    Print_At(c, Said(plan_text::Data_Heading) + CRLF, x, y0 + 3);
    c.Set_Bold(false);
    const std::string lines[] = {
        Said(plan_text::File_Line, {d.Glider_File}) + CRLF,
        Said(plan_text::Config_Line, {d.Configuration.Config_Filename}) + CRLF,
        Said(plan_text::CG_Line, {Dimension_Label(run, r.CG)}) + CRLF,
        Said(plan_text::NP_Line, {Dimension_Label(run, r.Neutral_Point)}) + CRLF,
        Said(plan_text::Loading_Line,
             {Plan_Figure(run, wing_loading, Quantity::Loading, "0.000", plan_text::Loading_Unit)}),
    };
    for (const std::string& line : lines) {
        c.Set_Current_X(x);
        c.Print(line);
    }
}

}  // namespace

void Print_VS(PlanRun& run) {
    Print_Heading(run, 3, Said(plan_text::Fin_Title), {});
    const float y0 = run.PageHeight - 0.5f * run.RemainingHeight + 3;
    Print_Incidence_Template(run, y0);
    Print_Fin(run, y0);
    Print_Data_Block(run, y0);
}

}  // namespace vanu
