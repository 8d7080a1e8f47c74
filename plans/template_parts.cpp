// SPDX-License-Identifier: GPL-3.0-or-later
#include "plans/template_parts.h"

#include <algorithm>
#include <cmath>

#include "analysis/balance.h"
#include "analysis/flight_model.h"
#include "analysis/panel.h"
#include "model/format.h"
#include "model/text_mark.h"
#include "plans/plan_frame.h"
#include "model/units.h"
#include "plans/template_labels.h"
#include "plans/template_texts.h"

namespace vanu {

namespace {

namespace tt = template_text;

constexpr float Name_Points = 8;
constexpr double Label_Inset = 2;        // mm between an edge and the label beside it
constexpr double Label_Line = 3.5;       // mm of a line of 8-point text, with its leading
constexpr double Grain_Longest = 60;     // mm
constexpr double Grain_Head = 3;         // mm
constexpr double Balance_Head = 3;       // mm, the triangle under the balance point
constexpr double Band_Rise = 1.5;        // mm, the balance band's bracket over the stick

double Mm(float cm) { return static_cast<double>(cm) * Mm_Per_Cm; }

PartLabel Label(double x, double y, const char* text, TextAlign align = TextAlign::Left) {
    return PartLabel{{x, y}, Said(text), Name_Points, false, align};
}

// The grain arrow: a shaft from `from` to `to` with a head at each end, as the grain runs
// both ways.
void Add_Grain(TemplatePart& part, MmPoint from, MmPoint to) {
    part.Guides.push_back({from, to});
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length <= 0) return;
    const double ux = (to.x - from.x) / length, uy = (to.y - from.y) / length;
    for (const MmSegment& s : Arrow_Head(to, ux, uy, Grain_Head)) part.Guides.push_back(s);
    for (const MmSegment& s : Arrow_Head(from, -ux, -uy, Grain_Head)) part.Guides.push_back(s);
}

// Extent of an outline; moves it so that its top-left corner is (0, 0).
void Normalise(TemplatePart& part, double& dx, double& dy) {
    double left = part.Outline[0].x, top = part.Outline[0].y;
    double right = left, bottom = top;
    for (const MmPoint& p : part.Outline) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    dx = -left;
    dy = -top;
    for (MmPoint& p : part.Outline) {
        p.x += dx;
        p.y += dy;
    }
    part.Width = right - left;
    part.Height = bottom - top;
}

std::string Chord_Figures(const char* sizes, double span, double root, double tip, Units units) {
    return Said(sizes, {Mm_Text(span, units), Mm_Text(root, units), Mm_Text(tip, units)});
}

// Wing or stabilizer: the whole span laid out left to right, leading edge at the top,
// the root chord in the middle.
TemplatePart Planform(const Surface& s, const char* name, const char* id, Units units) {
    TemplatePart part;
    part.Name = Said(name);
    part.Id = id;
    // one half's outline in millimetres, the root leading edge at 0
    const Panel::Outline_Of<double> o = Panel_Of(s, Wing).Outline(Mm_Per_Cm, 0.0);
    const double half = o.Tip, b = 2 * half, c = o.Root_TE, tip = s.Taper_Ratio * c;
    const double sweep = o.Tip_LE;
    part.Figures = Chord_Figures(tt::Span_Sizes, b, c, tip, units);
    part.Outline = {{half, 0}, {b, sweep}, {b, o.Tip_TE}, {half, c}, {0, o.Tip_TE}, {0, sweep}};
    double dx = 0, dy = 0;
    Normalise(part, dx, dy);
    const MmPoint root_le{half + dx, dy}, root_te{half + dx, c + dy};
    part.Marks.push_back({root_le, root_te});  // the centreline, where the halves meet

    // labels inside the outline
    const double mid_root = (root_le.y + root_te.y) / 2;
    part.Labels.push_back(Label(root_le.x + Label_Inset, mid_root - Label_Line / 2, tt::Root));
    part.Labels.push_back(Label(root_le.x + Label_Inset, mid_root + Label_Line / 2,
                                tt::Centreline));
    const double tip_mid = sweep + dy + tip / 2 - Label_Line / 2;
    part.Labels.push_back(Label(Label_Inset, tip_mid, tt::Tip));
    part.Labels.push_back(Label(part.Width - Label_Inset, tip_mid, tt::Tip, TextAlign::Right));
    // the leading edge halfway out on each side, just behind it
    const double le_y = sweep / 2 + dy + Label_Inset;
    part.Labels.push_back(Label(half / 2, le_y, tt::Leading_Edge, TextAlign::Centre));
    part.Labels.push_back(Label(half * 1.5, le_y, tt::Leading_Edge, TextAlign::Centre));

    // the grain runs along the span, drawn at the middle of the chord halfway out
    const double station = half / 2;  // from the left tip
    const double le_there = sweep / 2 + dy;
    const double te_there = (o.Tip_TE + c) / 2 + dy;
    const double y = (le_there + te_there) / 2 + Label_Line / 2;
    const double length = std::min(Grain_Longest, half / 2);
    Add_Grain(part, {station - length / 2, y}, {station + length / 2, y});
    part.Labels.push_back(Label(station, y - Label_Line - 1, tt::Grain, TextAlign::Centre));
    return part;
}

// Seen from the side: root at the bottom, leading edge to the left.
TemplatePart Fin(const Surface& s, Units units) {
    TemplatePart part;
    part.Name = Said(tt::Fin_Name);
    part.Id = tt::Fin_Id;
    // the outline in millimetres, the root leading edge at 0
    const Panel::Outline_Of<double> o = Panel_Of(s, VerticalTail).Outline(Mm_Per_Cm, 0.0);
    const double h = o.Tip, c = o.Root_TE, tip = s.Taper_Ratio * c;
    const double sweep = o.Tip_LE;
    part.Figures = Chord_Figures(tt::Height_Sizes, h, c, tip, units);
    part.Outline = {{0, h}, {sweep, 0}, {o.Tip_TE, 0}, {c, h}};
    double dx = 0, dy = 0;
    Normalise(part, dx, dy);
    part.Labels.push_back(Label(dx + c / 2, h + dy - Label_Inset - Label_Line, tt::Root,
                                TextAlign::Centre));
    part.Labels.push_back(Label(dx + sweep + tip / 2, dy + Label_Inset, tt::Tip,
                                TextAlign::Centre));
    // leading edge a third of the way down, just behind it
    const double third = h / 3;
    part.Labels.push_back(Label(dx + sweep * (2.0 / 3) + Label_Inset, dy + third,
                                tt::Leading_Edge));
    // the grain runs along the height, at the middle of the chord
    const double mid_y = h * 0.6;
    const double le_x = sweep * (1 - mid_y / h), te_x = o.Tip_TE + (c - o.Tip_TE) * mid_y / h;
    const double x = dx + (le_x + te_x) / 2;
    const double length = std::min(Grain_Longest, h / 3);
    Add_Grain(part, {x, dy + mid_y - length / 2}, {x, dy + mid_y + length / 2});
    part.Labels.push_back(Label(x + Label_Inset, dy + mid_y - Label_Line / 2, tt::Grain));
    return part;
}

// The stick seen from the side, nose to the left, with where the other parts go.
TemplatePart Fuselage(const State& state) {
    const GliderDesign& d = state.Design;
    TemplatePart part;
    part.Name = Said(tt::Fuselage_Name);
    part.Id = tt::Fuselage_Id;
    const double length = Mm(d.Fuse_Length), depth = Mm(d.Configuration.Fuse_Depth);
    part.Figures = Said(tt::Length_Sizes,
                        {Mm_Text(length, state.Display_Units), Mm_Text(depth, state.Display_Units)});
    part.Outline = {{0, 0}, {length, 0}, {length, depth}, {0, depth}};
    part.Width = length;
    part.Height = depth;
    auto across = [&](double x) { part.Marks.push_back({{x, 0}, {x, depth}}); };
    const Surface& fin = d.Surfaces[VerticalTail];
    const double wing = Mm(d.Surfaces[Wing].X_Location);
    const double stab = Mm(d.Surfaces[Stabilizer].X_Location);
    const double fin_front = Mm(fin.X_Location), fin_back = fin_front + Mm(fin.Root_Chord);
    for (double x : {wing, stab, fin_front, fin_back}) across(x);
    const double above = -1 - Label_Line;
    const double below = depth + 1;
    part.Labels.push_back(Label(wing + 1, above, tt::Wing_LE));
    part.Labels.push_back(Label(stab + 1, above, tt::Stab_LE));
    part.Labels.push_back(Label(fin_front + 1, below, tt::Fin_Mark));
    part.Labels.push_back(Label(Label_Inset, (depth - Label_Line) / 2, tt::Nose));

    // the balance point: a mark across the stick, a triangle under it and its words
    const double cg = Mm(state.Result.CG);
    across(cg);
    const double half = Balance_Head * Tan_Degrees(30);
    part.Guides.push_back({{cg, depth}, {cg + half, depth + Balance_Head}});
    part.Guides.push_back({{cg + half, depth + Balance_Head}, {cg - half, depth + Balance_Head}});
    part.Guides.push_back({{cg - half, depth + Balance_Head}, {cg, depth}});
    part.Labels.push_back(
        Label(cg, depth + Balance_Head + 1, tt::Balance_Here, TextAlign::Centre));

    // where the balance point gives static margins of 0.15 to 0.05 of the mean chord: a
    // bracket over the stick, its words a line above the part marks' own
    if (state.Show_Balance_Band) {
        if (const std::optional<CG_Band> band = Balance_Band(state.Design, state.Section_Stall_Angle)) {
            const double front = band->Front * Mm_Per_Cm, back = band->Back * Mm_Per_Cm;
            part.Guides.push_back({{front, 0}, {front, -Band_Rise}});
            part.Guides.push_back({{front, -Band_Rise}, {back, -Band_Rise}});
            part.Guides.push_back({{back, -Band_Rise}, {back, 0}});
            part.Labels.push_back(Label((front + back) / 2, above - Label_Line - 0.5, tt::Balance_Band,
                                        TextAlign::Centre));
        }
    }
    return part;
}

}  // namespace

std::string Mm_Text(double mm) { return Format(mm, "0.0") + template_text::Millimetres; }

std::string Mm_Text(double mm, Units units) {
    if (units == Units::Metric) return Mm_Text(mm);
    return Shown_Value(mm, Quantity::Millimetres, units, "0.0");
}

std::vector<MmSegment> Arrow_Head(MmPoint tip, double dx, double dy, double length) {
    const double t = Tan_Degrees(20);
    const MmPoint base{tip.x - dx * length, tip.y - dy * length};
    const MmPoint left{base.x - dy * length * t, base.y + dx * length * t};
    const MmPoint right{base.x + dy * length * t, base.y - dx * length * t};
    return {{tip, left}, {left, right}, {right, tip}};
}

std::vector<TemplatePart> Template_Parts(const State& state) {
    const GliderDesign& d = state.Design;
    std::vector<TemplatePart> parts;
    const Units units = state.Display_Units;
    parts.push_back(Planform(d.Surfaces[Wing], tt::Wing_Name, tt::Wing_Id, units));
    parts.push_back(Planform(d.Surfaces[Stabilizer], tt::Stab_Name, tt::Stab_Id, units));
    parts.push_back(Fin(d.Surfaces[VerticalTail], units));
    parts.push_back(Fuselage(state));
    for (TemplatePart& part : parts) {
        part.Labels.insert(part.Labels.begin(),
                           PartLabel{{0, 0}, Said(tt::Title, {part.Name, part.Figures}), 10, true,
                                     TextAlign::Left, true});
        Settle_Labels(part);
    }
    return parts;
}

}  // namespace vanu
