// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/glider_scene.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "analysis/balance.h"
#include "analysis/panel.h"
#include "model/text_mark.h"

namespace vanu {

namespace {

constexpr Scene_Colour Black{0, 0, 0};
constexpr Scene_Colour Surface_Colours[4] = {Black, {255, 0, 0}, {0, 0, 255}, {255, 0, 255}};
// The balance band: a fill that stands out from the white at a glance yet leaves the black,
// red and blue lines over it plain, an outline of the same green that a thin line shows
// clearly, and its margins named where there is room.
constexpr Scene_Colour Band_Colour{160, 224, 160};
constexpr Scene_Colour Band_Outline{0, 128, 0};
const char* const Band_Label = VANU_TEXT("Vanu", "CG 0.05–0.15");
const char* const Front_Label = VANU_TEXT("Vanu", "Front");
constexpr double Label_Points = 10;
// How wide and high a label of Arial (Liberation Sans) may come out: its advance widths in
// ems, 96 pixels per inch, a tenth more for the hinting of small sizes.
constexpr double Band_Label_Ems = 6.23;
constexpr double Pixels_Per_Point = 96.0 / 72;
constexpr double Label_Slack = 1.1;
constexpr double Label_Line_Ems = 1.15;
// Points beyond this many pixels are pulled in, so a near-vertical edge stays drawable.
constexpr double Far_Away = 1e6;

// The visible model window x0, W, y0, H over an area of pw x ph pixels.
struct ViewWindow {
    double x0, W, y0, H, pw, ph;

    bool Usable() const {
        return std::isfinite(x0) && std::isfinite(W) && std::isfinite(y0) && std::isfinite(H) &&
               W != 0 && H != 0 && pw > 0 && ph > 0;
    }
    Scene_Point Map(double x, double y) const {
        const double px = (x - x0) / W * pw;
        const double py = (y - y0) / H * ph;
        auto tame = [](double v) {
            return std::isfinite(v) ? std::clamp(v, -Far_Away, Far_Away) : 0.0;
        };
        return {tame(px), tame(py)};
    }
};

// A rectangle between two corners, as its top-left and bottom-right corners.
std::vector<Scene_Point> Normalized(Scene_Point a, Scene_Point b) {
    return {{std::min(a.X, b.X), std::min(a.Y, b.Y)}, {std::max(a.X, b.X), std::max(a.Y, b.Y)}};
}

class Builder {
public:
    explicit Builder(Scene& scene) : scene_(scene) {}
    void Fill(Scene_Point a, Scene_Point b, Scene_Colour colour) {
        Scene_Item item;
        item.Kind = Scene_Item_Kind::Fill;
        item.Points = Normalized(a, b);
        item.Colour = colour;
        Add(std::move(item));
    }
    void Rect(Scene_Point a, Scene_Point b, Scene_Colour colour, double width, bool filled) {
        Scene_Item item;
        item.Kind = Scene_Item_Kind::Rect;
        item.Points = Normalized(a, b);
        item.Colour = colour;
        item.Width = width;
        item.Filled = filled;
        Add(std::move(item));
    }
    void Polygon(std::vector<Scene_Point> points, Scene_Colour colour, double width) {
        Scene_Item item;
        item.Kind = Scene_Item_Kind::Polygon;
        item.Points = std::move(points);
        item.Colour = colour;
        item.Width = width;
        Add(std::move(item));
    }
    void Line(Scene_Point a, Scene_Point b, Scene_Colour colour, double width, Line_Style style = Line_Style::Solid) {
        Scene_Item item;
        item.Kind = Scene_Item_Kind::Line;
        item.Points = {a, b};
        item.Colour = colour;
        item.Width = width;
        item.Style = style;
        Add(std::move(item));
    }
    void Text(Scene_Point at, Text_Anchor anchor, const char* text, Scene_Colour colour = Black) {
        Scene_Item item;
        item.Kind = Scene_Item_Kind::Text;
        item.Points = {at};
        item.Colour = colour;
        item.Text = text;
        item.Anchor = anchor;
        item.Text_Points = Label_Points;
        Add(std::move(item));
    }

private:
    void Add(Scene_Item&& item) { scene_.Items.push_back(std::move(item)); }
    Scene& scene_;
};

Scene Empty_Scene(double width, double height) {
    Scene scene;
    scene.Width = width;
    scene.Height = height;
    return scene;
}

}  // namespace

float Fit_Factor(float base, float needed) {
    if (!(base > 0) || !std::isfinite(base) || !std::isfinite(needed)) return 1;
    if (base >= needed) return 1;
    // Jump close to the answer, then take the last few steps of 0.05 one at a time, so a
    // tall narrow area never spins through millions of steps.
    // k = 1 + 0.05 n, counted in whole steps so no rounding error piles up.
    const double b = base, wanted = needed;
    double steps = std::max(0.0, std::floor((wanted / b - 1) / 0.05) - 1);
    for (int i = 0; i < 100 && (1 + 0.05 * steps) * b < wanted; ++i) steps += 1;
    return static_cast<float>(1 + 0.05 * steps);
}

Scene Glider_Scene(const State& state, double width, double height) {
    Scene scene = Empty_Scene(width, height);
    if (!(width > 0) || !(height > 0)) return scene;
    const GliderDesign& d = state.Design;
    const float r = static_cast<float>(height / width);

    // The longest part along the fuselage: the fuselage or a surface's tip trailing edge.
    float L = d.Fuse_Length;
    for (int s = Wing; s <= VerticalTail; ++s) L = std::max(L, Panel_Of(d.Surfaces[s], s).Tip_TE().X);
    const float S = std::max(d.Surfaces[Wing].Span, d.Surfaces[Stabilizer].Span);
    // A part the view must not cut: a root chord longer than the fuselage puts the root
    // trailing edge (or the edge-on tail's end) past L, and a fuselage wider than the margin
    // under a small span reaches below the bottom edge. The view then grows to hold them;
    // every other design keeps the view the longest part and the span give.
    const float e_vt = Panel_Of(d.Surfaces[VerticalTail], VerticalTail).Chordwise_Extent();
    float reach = L;
    for (int s = Wing; s <= Stabilizer; ++s) reach = std::max(reach, Panel_Of(d.Surfaces[s], s).Root_TE().X);
    reach = std::max(reach, d.Surfaces[VerticalTail].X_Location + e_vt);
    const double half_width = std::max(d.Configuration.Fuse_Width, d.Configuration.Wing_Thickness) / 2.0;

    float k = 1;
    ViewWindow v{};
    if (!state.OneToOne) {
        v.x0 = -0.025 * reach;
        v.W = 1.05 * reach;
    } else {
        k = Fit_Factor(S / r, reach);
    }
    v.y0 = 1.025 * k * S;
    v.H = -1.05 * k * S;
    const bool deeper = half_width > 0.025 * k * S;
    if (deeper) v.H -= half_width;
    if (state.OneToOne) {
        // equal scales: the width follows the height at the area's aspect ratio
        const double w = deeper ? -v.H / 1.05 / r : k * S / r;
        v.x0 = -0.025 * w;
        v.W = 1.05 * w;
    }
    v.pw = width;
    v.ph = height;
    if (!v.Usable()) return scene;
    Builder draw(scene);

    // Under everything, where the centre of gravity would give static margins of 0.05 to 0.15
    // of the mean chord.
    if (state.Result.Mass_Valid && state.Show_Balance_Band) {
        if (const std::optional<CG_Band> band = Balance_Band(state.Design, state.Section_Stall_Angle)) {
            const Scene_Point front = v.Map(band->Front, 0.525 * k * S), back = v.Map(band->Back, 0);
            draw.Fill(front, back, Band_Colour);
            draw.Rect(front, back, Band_Outline, 1, false);
            // The label sits on the band's top edge where it fits in the area and clears
            // "Front" above it.
            const double line = Label_Points * Pixels_Per_Point * Label_Line_Ems;
            const double label_width = Band_Label_Ems * Label_Points * Pixels_Per_Point * Label_Slack;
            const double left = std::min(front.X, back.X), top = std::min(front.Y, back.Y) - line;
            const double front_label_bottom = v.Map(0, k * S).Y + line;
            if (left >= 0 && left + label_width <= width && top >= front_label_bottom)
                draw.Text({left, top}, Text_Anchor::Left, Band_Label, Band_Outline);
        }
    }

    draw.Text(v.Map(0, k * S), Text_Anchor::Left, Front_Label);

    // The fuselage stick, seen from above.
    const float fw = d.Configuration.Fuse_Width;
    draw.Rect(v.Map(0, fw / 2), v.Map(d.Fuse_Length, -fw / 2), Black, 2, true);

    // Half of the wing, then half of the stabilizer, as outlines.
    for (int s = Wing; s <= Stabilizer; ++s) {
        const Panel p = Panel_Of(d.Surfaces[s], s);
        draw.Polygon({v.Map(p.X_Location, 0), v.Map(p.Tip_LE().X, p.Span), v.Map(p.Tip_TE().X, p.Span),
                      v.Map(p.Root_TE().X, 0)},
                     Surface_Colours[s], 2);
    }

    // The vertical tail edge-on: a sheet as thick as the wing, at least a root chord long.
    const Surface& vt = d.Surfaces[VerticalTail];
    const float e = Panel_Of(vt, VerticalTail).Chordwise_Extent();
    const float th = d.Configuration.Wing_Thickness;
    draw.Rect(v.Map(vt.X_Location, th / 2), v.Map(vt.X_Location + e, -th / 2), Surface_Colours[VerticalTail], 2,
              true);

    // The centre of gravity is known only after mass and balance ran for these values.
    if (state.Result.Mass_Valid)
        draw.Line(v.Map(state.Result.CG, 0), v.Map(state.Result.CG, 0.525 * k * S), Black, 1, Line_Style::Dashed);
    return scene;
}

Scene Surface_Scene(const State& state, int s, double width, double height) {
    Scene scene = Empty_Scene(width, height);
    if (s < Wing || s > VerticalTail) return scene;
    if (!(width > 0) || !(height > 0)) return scene;
    const float r = static_cast<float>(height / width);
    const Surface& f = state.Design.Surfaces[s];
    const bool halved = s != VerticalTail;

    // The view is sized by the largest surface the limits allow.
    float h = state.Limits(s, SpanBar, Limit_Max);
    if (halved) h /= 2;
    const float c_max = state.Limits(s, RootChordBar, Limit_Max);
    const float e_max = Make_Panel(h, c_max, 1, state.Limits(s, SweepAngleBar, Limit_Max)).Tip_Reach();
    float E = std::max(e_max, c_max);

    Panel p = Panel_Of(f, s);
    p.X_Location = 0;  // drawn from its own root leading edge
    const float c = p.Root_Chord;
    const Scene_Point P1{p.Span, p.Tip_LE().X};
    const Scene_Point P2{p.Span, p.Tip_TE().X};
    const Scene_Point P3{0, c};

    float k = 1;
    ViewWindow v{};
    if (!state.OneToOne) {
        v.x0 = -0.025 * h;
        v.W = 1.05 * h;
    } else {
        k = Fit_Factor(r * h, E);
        E = k * r * h;
        v.x0 = -0.025 * k * h;
        v.W = 1.05 * k * h;
    }
    v.y0 = -0.025 * E;
    v.H = 1.05 * E;
    v.pw = width;
    v.ph = height;
    if (!v.Usable()) return scene;
    Builder draw(scene);

    // "Front" marks the leading-edge side, at the top right.
    draw.Text(v.Map(k * h, 0), Text_Anchor::Right, Front_Label);

    // The root: a thick line over the whole height of the view.
    draw.Line(v.Map(0, 1.05 * E), v.Map(0, -0.025 * E), Black, 4);

    const Scene_Colour colour = Surface_Colours[s];
    const Scene_Point m1 = v.Map(P1.X, P1.Y), m2 = v.Map(P2.X, P2.Y), m3 = v.Map(P3.X, P3.Y);
    draw.Line(v.Map(0, 0), m1, colour, 2);
    draw.Line(m1, m2, colour, 2);
    draw.Line(m2, m3, colour, 2);

    // Lines of constant fraction j/8 of the local chord; the quarter-chord line is dashed.
    for (int j = 1; j <= 7; ++j) {
        const Scene_Point from = v.Map(0, j * c / 8.0f);
        const Scene_Point to = v.Map(P1.X, P1.Y + j * (P2.Y - P1.Y) / 8);
        if (j == 2)
            draw.Line(from, to, Black, 1, Line_Style::Dashed);
        else
            draw.Line(from, to, colour, 1);
    }

    // The right-angle mark near the lower right corner: equal legs in model units.
    const double d = 0.05 * v.H * k;
    const double mx = v.W - 3 * d, my = v.H - 2 * d;
    draw.Line(v.Map(mx, my), v.Map(mx + d, my), Black, 1);
    draw.Line(v.Map(mx + d, my), v.Map(mx + d, my - d), Black, 1);
    return scene;
}

Scene View_Scene_Of_Tab(const State& state, int tab, double width, double height) {
    if (tab >= WingTab && tab <= VerticalTailTab) return Surface_Scene(state, tab, width, height);
    return Glider_Scene(state, width, height);
}

}  // namespace vanu
