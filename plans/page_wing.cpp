// SPDX-License-Identifier: GPL-3.0-or-later
// Page 2: the wing on the left half of the page and the horizontal stabilizer on the right,
// span up and down the page, leading edges to the left.
#include <algorithm>

#include "plans/pages.h"
#include "plans/plan_texts.h"

namespace vanu {

namespace {

constexpr int Outline_Width = 4;
constexpr int Dimension_Width = 3;
constexpr float Arrowhead_Size = 0.2f;
constexpr float Label_Points = 10;

struct Planform {
    float x0;     // x of the root leading edge
    float yc;     // y of the root chord
    float s;      // scale factor
    const Surface& surface;
    std::string name;
};

// The factor; `overflows` is set when the planform does not fit even at the smallest.
float Fit_Planform(const Surface& surface, float width_limit, float height_limit,
                   bool& overflows) {
    const float e = Panel_Of(surface, Wing).Chordwise_Extent();
    const auto too_wide = [&](float f) { return e * f > width_limit; };
    const auto too_tall = [&](float f) { return surface.Span * f > height_limit; };
    float s = 1;
    s = Reduce_To_Fit(s, too_wide);
    s = Reduce_To_Fit(s, too_tall);
    overflows = overflows || too_wide(s) || too_tall(s);
    return s;
}

void Print_At(PlanCanvas& c, const std::string& text, float x, float y) {
    c.Set_Current_X(x);
    c.Set_Current_Y(y);
    c.Print(text);
}

void Draw_Planform(PlanRun& run, const Planform& p) {
    PlanCanvas& c = run.Canvas;
    // the upper half (wing and stabilizer alike are two halves); the lower one mirrors it
    const Panel half = Panel_Of(p.surface, Wing);
    const float b = p.surface.Span;
    const float chord = half.Root_Chord;
    const float s = p.s;
    const float yc = p.yc;

    // the upper tip's corners r1 and r2, the root's r0 and r3, the lower tip's r4 and r5
    const Panel::Outline_Of<float> o = half.Outline(s, p.x0);
    const float r0x = o.Root_LE;
    const float r1x = o.Tip_LE, r1y = yc - o.Tip;
    const float r2x = o.Tip_TE, r2y = r1y;
    const float r3x = o.Root_TE;
    const float r4x = r2x, r4y = yc + o.Tip;
    const float r5x = r1x, r5y = r4y;

    c.Set_Line_Width(Outline_Width);
    c.Set_Line_Style(LineStyle::Solid);
    c.Line(r0x, yc, r1x, r1y);
    c.Line_To(r2x, r2y);
    c.Line_To(r3x, yc);
    c.Line_To(r4x, r4y);
    c.Line_To(r5x, r5y);
    c.Line_To(r0x, yc);

    c.Set_Font_Size(Label_Points);
    c.Set_Bold(false);
    c.Set_Line_Width(Dimension_Width);

    // span, right of the outline, with a gap below the middle for the label
    const float xr = std::max(r2x, r3x);
    const float X = xr + 1.1f;
    c.Line(r2x + 0.2f, r2y, xr + 1.2f, r2y);
    c.Line(r4x + 0.2f, r4y, xr + 1.2f, r4y);
    c.Line(X, r2y, X, r2y + o.Tip);
    c.Line(X, r4y, X, r4y - (o.Tip - 0.5f));
    Arrow_Up(c, X, r2y, Arrowhead_Size);
    Arrow_Down(c, X, r4y, Arrowhead_Size);
    const std::string span = Dimension_Label(run, b);
    Print_Dimension_Label(run, span, X - c.Text_Width(span) / 2, yc);

    // root chord, inside the outline just below the root
    c.Line(r0x, yc + 0.2f, r0x, yc + 1.2f);
    c.Line(r3x, yc + 0.2f, r3x, yc + 1.2f);
    c.Line(r0x, yc + 1.1f, r3x, yc + 1.1f);
    Arrow_Left(c, r0x, yc + 1.1f, Arrowhead_Size);
    Arrow_Right(c, r3x, yc + 1.1f, Arrowhead_Size);
    const std::string root = Dimension_Label(run, chord);
    const float root_label_x = (r0x + r3x) / 2 - c.Text_Width(root) / 2;
    Print_Dimension_Label(run, root, root_label_x, yc + 1.2f);

    // the name two text lines above the root chord label; a name that would reach the span's
    // label (a long one beside a narrow drawing) ends before it, or where its half of the page
    // has no room for that, goes above the span's label
    constexpr float Name_Gap = 0.2f;
    const float name_width = c.Text_Width(p.name);
    const float span_left = X - c.Text_Width(span) / 2;
    float name_x = root_label_x;
    float name_y = yc + 1.2f - 2 * c.Text_Height(p.name);
    if (name_x + name_width > span_left - Name_Gap) {
        if (span_left - Name_Gap - name_width >= p.x0 - 1)
            name_x = span_left - Name_Gap - name_width;
        else
            name_y = yc - Name_Gap - c.Text_Height(p.name);
    }
    Print_At(c, p.name, name_x, name_y);

    if (p.surface.LE_Angle > 0) {
        c.Line(r0x, yc - 1.2f, r0x, yc - 1.2f - o.Tip);
        c.Line(r1x, r1y - 0.2f, r1x, r1y - 1.2f);
        c.Line(r0x, r1y - 1.1f, r1x + 0.5f, r1y - 1.1f);
        Arrow_Left(c, r0x, r1y - 1.1f, Arrowhead_Size);
        Arrow_Right(c, r1x, r1y - 1.1f, Arrowhead_Size);
        const std::string sweep = Dimension_Label(run, half.Tip_Sweep());
        Print_Dimension_Label(run, sweep, r1x + 0.6f, r1y - 1.1f - c.Text_Height(sweep) / 2);
    }

    // tip chord, below the lower tip
    c.Line(r5x, r5y + 0.2f, r5x, r5y + 1.2f);
    c.Line(r4x, r4y + 0.2f, r4x, r4y + 1.2f);
    c.Line(r5x, r5y + 1.1f, r4x + 0.5f, r4y + 1.1f);
    Arrow_Left(c, r5x, r5y + 1.1f, Arrowhead_Size);
    Arrow_Right(c, r4x, r4y + 1.1f, Arrowhead_Size);
    const std::string tip = Dimension_Label(run, half.Tip_Chord());
    Print_Dimension_Label(run, tip, r4x + 0.6f, r4y + 1.1f - c.Text_Height(tip) / 2);
}

}  // namespace

void Print_WHS(PlanRun& run) {
    const GliderDesign& d = run.Glider.Design;
    Print_Heading(run, 2, Said(plan_text::Wing_Title), {Said(plan_text::Scale_Warning)});

    // both factors before anything is drawn, the wing's first
    const float height_limit = run.RemainingHeight - 3;
    bool overflows = false;
    const float wing_s =
        Fit_Planform(d.Surfaces[Wing], run.PageWidth / 2 - 2, height_limit, overflows);
    const float stab_s =
        Fit_Planform(d.Surfaces[Stabilizer], run.PageWidth / 2 - 4, height_limit, overflows);
    if (overflows) Note_Shown_Reduced(run);

    const float yc = run.PageHeight - 0.5f * run.RemainingHeight;
    Draw_Planform(run, {1, yc, wing_s, d.Surfaces[Wing], Said(plan_text::Wing_Name)});
    Draw_Planform(run, {run.PageWidth / 2 + 1, yc, stab_s, d.Surfaces[Stabilizer],
                        Said(plan_text::Stab_Name)});
}

}  // namespace vanu
