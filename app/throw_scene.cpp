// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/throw_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/mass_balance.h"
#include "analysis/panel.h"
#include "app/throw_texts.h"
#include "model/text_mark.h"
#include "model/format.h"

namespace vanu {

namespace {

namespace tt = throw_texts;

constexpr Scene_Colour Black{0, 0, 0};
constexpr Scene_Colour Ground_Colour{120, 100, 70};
constexpr Scene_Colour Earth_Colour{236, 229, 214};
constexpr Scene_Colour Hand_Colour{90, 90, 90};
constexpr Scene_Colour Silhouette_Colour{150, 150, 150};
constexpr double Path_Width = 2;
// a dashed line's pattern is 6 dashes and 4 gaps of its width: stalled stretches are drawn in
// pieces of whole patterns, so the dashes show however finely the path is sampled
constexpr double Dash_Piece = 10 * Path_Width;
constexpr double Solid_Piece = 3;
constexpr double Margin_Left = 40, Margin_Right = 24, Margin_Top = 40, Margin_Bottom = 28;
constexpr double Label_Points = 9;
constexpr double Far_Away = 1e6;

struct Frame {
    double x0 = 0, z0 = 0, scale = 1, bottom = 0;
    Scene_Point Map(double x, double z) const {
        auto tame = [](double v) { return std::isfinite(v) ? std::clamp(v, -Far_Away, Far_Away) : 0.0; };
        return {tame(Margin_Left + (x - x0) * scale), tame(bottom - (z - z0) * scale)};
    }
};

void Add_Line(Scene& s, Scene_Point a, Scene_Point b, Scene_Colour colour, double width,
              Line_Style style = Line_Style::Solid) {
    Scene_Item item;
    item.Kind = Scene_Item_Kind::Line;
    item.Points = {a, b};
    item.Colour = colour;
    item.Width = width;
    item.Style = style;
    s.Items.push_back(std::move(item));
}

void Add_Text(Scene& s, Scene_Point at, const std::string& text, Text_Anchor anchor = Text_Anchor::Left,
              Scene_Colour colour = Black) {
    Scene_Item item;
    item.Kind = Scene_Item_Kind::Text;
    item.Points = {at};
    item.Colour = colour;
    item.Text = text;
    item.Anchor = anchor;
    item.Text_Points = Label_Points;
    s.Items.push_back(std::move(item));
}

void Add_Polygon(Scene& s, std::vector<Scene_Point> points, Scene_Colour colour, double width) {
    Scene_Item item;
    item.Kind = Scene_Item_Kind::Polygon;
    item.Points = std::move(points);
    item.Colour = colour;
    item.Width = width;
    s.Items.push_back(std::move(item));
}

double Distance(Scene_Point a, Scene_Point b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// The path in runs of stalled and unstalled samples, each drawn in pieces of at least `piece`.
void Add_Path(Scene& s, const Frame& f, const Throw_Flight& flight) {
    const std::vector<Flight_Sample>& samples = flight.Samples;
    std::size_t i = 0;
    while (i + 1 < samples.size()) {
        // the stretch up to sample j is stalled when sample j says so (since the one before)
        const bool stalled = samples[i + 1].Stalled;
        const Scene_Colour colour = stalled ? Stall_Colour : Path_Colour;
        const Line_Style style = stalled ? Line_Style::Dashed : Line_Style::Solid;
        const double piece = stalled ? Dash_Piece : Solid_Piece;
        Scene_Point from = f.Map(samples[i].X, samples[i].Z);
        std::size_t j = i + 1;
        for (; j < samples.size() && samples[j].Stalled == stalled; ++j) {
            const Scene_Point to = f.Map(samples[j].X, samples[j].Z);
            const bool last = j + 1 == samples.size() || samples[j + 1].Stalled != stalled;
            if (Distance(from, to) >= piece || last) {
                Add_Line(s, from, to, colour, Path_Width, style);
                from = to;
            }
        }
        i = j - 1;
    }
}

// The glider's side: the fuselage stick and the vertical tail standing on it, and the wing
// and stabilizer as their root chords along it; in cm aft of the nose and up from the line.
std::vector<std::vector<Scene_Point>> Side_Outline(const GliderDesign& d) {
    const double L = d.Fuse_Length, depth = d.Configuration.Fuse_Depth;
    const Panel fin = Panel_Of(d.Surfaces[VerticalTail], VerticalTail);
    std::vector<std::vector<Scene_Point>> outline;
    outline.push_back({{0, depth / 2}, {L, depth / 2}, {L, -depth / 2}, {0, -depth / 2}});
    outline.push_back({{fin.Root_LE().X, 0}, {fin.Tip_LE().X, fin.Span}, {fin.Tip_TE().X, fin.Span},
                       {fin.Root_TE().X, 0}});
    for (int i : {Wing, Stabilizer}) {
        const Surface& q = d.Surfaces[i];
        const double top = depth / 2 + 0.2;
        outline.push_back({{q.X_Location, depth / 2}, {q.X_Location + q.Root_Chord, depth / 2},
                           {q.X_Location + q.Root_Chord, top}, {q.X_Location, top}});
    }
    return outline;
}

// The outline at sample `at` of the flight, `size` times the picture's scale.
void Add_Silhouette(Scene& s, const Frame& f, const GliderDesign& d, double cg, const Flight_Sample& at,
                    double size, Scene_Colour colour, double width) {
    const double c = std::cos(at.Pitch), sn = std::sin(at.Pitch);
    for (const std::vector<Scene_Point>& part : Side_Outline(d)) {
        std::vector<Scene_Point> points;
        for (const Scene_Point& p : part) {
            // forward of the CG and up, metres at the picture's scale times `size`
            const double ahead = (cg - p.X) / 100 * size, up = p.Y / 100 * size;
            points.push_back(f.Map(at.X + ahead * c - up * sn, at.Z + ahead * sn + up * c));
        }
        Add_Polygon(s, std::move(points), colour, width);
    }
}

// A step of 1, 2 or 5 times a power of ten that puts about `count` marks over `range`.
double Mark_Step(double range, double count) {
    const double raw = range / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

}  // namespace

Flight_Sample Sample_At(const Throw_Flight& flight, double t) {
    const std::vector<Flight_Sample>& s = flight.Samples;
    if (s.empty()) return {};
    if (t <= s.front().T) return s.front();
    if (t >= s.back().T) return s.back();
    const auto next = std::lower_bound(s.begin(), s.end(), t, [](const Flight_Sample& a, double v) { return a.T < v; });
    const Flight_Sample& b = *next;
    const Flight_Sample& a = *(next - 1);
    const double k = b.T > a.T ? (t - a.T) / (b.T - a.T) : 0;
    Flight_Sample m = a;
    m.T = t;
    m.X = a.X + k * (b.X - a.X);
    m.Z = a.Z + k * (b.Z - a.Z);
    m.Speed = a.Speed + k * (b.Speed - a.Speed);
    m.Path = a.Path + k * (b.Path - a.Path);
    m.Pitch = a.Pitch + k * (b.Pitch - a.Pitch);
    m.Alpha = a.Alpha + k * (b.Alpha - a.Alpha);
    m.Q = a.Q + k * (b.Q - a.Q);
    m.Stalled = b.Stalled;
    return m;
}

Scene Throw_Scene(const GliderDesign& d, const Throw_Analysis& a, double width, double height,
                  std::optional<double> at, Units units) {
    Scene scene;
    scene.Width = width;
    scene.Height = height;
    const Throw_Flight& flight = a.Flight;
    if (!(width > Margin_Left + Margin_Right) || !(height > Margin_Top + Margin_Bottom)) return scene;
    if (flight.Samples.empty()) {
        Add_Text(scene, {Margin_Left, Margin_Top}, Said(tt::No_Picture));
        return scene;
    }

    // one scale for distance and height, so the path climbs and sinks at its true angles
    double x_lo = 0, x_hi = 0, z_hi = flight.Samples.front().Z;
    for (const Flight_Sample& s : flight.Samples) {
        x_lo = std::min(x_lo, s.X);
        x_hi = std::max(x_hi, s.X);
        z_hi = std::max(z_hi, s.Z);
    }
    const double glider = d.Fuse_Length / 100;  // m
    x_lo -= glider;
    x_hi += glider;
    z_hi += glider / 2;
    const double plot_w = width - Margin_Left - Margin_Right, plot_h = height - Margin_Top - Margin_Bottom;
    Frame f;
    f.x0 = x_lo;
    f.z0 = 0;
    f.scale = std::min(plot_w / std::max(x_hi - x_lo, 1e-6), plot_h / std::max(z_hi, 1e-6));
    f.bottom = height - Margin_Bottom;
    const double size = std::max(1.0, Smallest_Silhouette / std::max(glider * f.scale, 1e-9));

    // the ground, with distance marks every few metres
    const Scene_Point g0 = f.Map(x_lo, 0), g1{width - Margin_Right, f.bottom};
    Scene_Item earth;
    earth.Kind = Scene_Item_Kind::Fill;
    earth.Points = {{0, f.bottom}, {width, height}};
    earth.Colour = Earth_Colour;
    scene.Items.push_back(earth);
    Add_Line(scene, {0, f.bottom}, {width, f.bottom}, Ground_Colour, 1);
    // the marks at round distances of the units shown
    const double per_metre = To_Shown(1, Quantity::Metres, units);
    const char* const mark = units == Units::Imperial ? tt::Foot_Mark : tt::Metre_Mark;
    const double step = Mark_Step((g1.X - g0.X) / f.scale * per_metre, 8);
    int marks = 0;
    for (double shown = std::ceil(x_lo * per_metre / step) * step;
         f.Map(shown / per_metre, 0).X <= g1.X && marks < 50; shown += step, ++marks) {
        const Scene_Point p = f.Map(shown / per_metre, 0);
        Add_Line(scene, p, {p.X, p.Y + 4}, Ground_Colour, 1);
        Add_Text(scene, {p.X - 8, p.Y + 6}, Format(shown, "0") + mark);
    }

    // the launching hand at its height
    const Flight_Sample& first = flight.Samples.front();
    const Scene_Point hand = f.Map(first.X, first.Z), foot = f.Map(first.X, 0);
    Add_Line(scene, foot, hand, Hand_Colour, 2);
    Scene_Item palm;
    palm.Kind = Scene_Item_Kind::Rect;
    palm.Points = {{hand.X - 3, hand.Y - 3}, {hand.X + 3, hand.Y + 3}};
    palm.Colour = Hand_Colour;
    palm.Filled = true;
    scene.Items.push_back(palm);
    Add_Text(scene, {hand.X + 6, hand.Y + 4},
             Said(tt::Hand, {Format(first.Z * per_metre, "0.0") + mark}),
             Text_Anchor::Left, Hand_Colour);

    // a silhouette every quarter second (up to the replay's time), and the replayed glider
    const double cg = Balance_Of(d, d.Configuration).CG;
    const double until = at ? *at : flight.Time;
    for (int k = 0; k * Silhouette_Every <= until + 1e-9; ++k)
        Add_Silhouette(scene, f, d, cg, Sample_At(flight, k * Silhouette_Every), size, Silhouette_Colour, 1);
    // the path over the silhouettes, so its stalled stretch always shows
    Add_Path(scene, f, flight);
    if (at) Add_Silhouette(scene, f, d, cg, Sample_At(flight, *at), size, Black, 2);

    // the legend
    Add_Line(scene, {Margin_Left, 12}, {Margin_Left + 30, 12}, Path_Colour, Path_Width);
    Add_Text(scene, {Margin_Left + 36, 5}, Said(tt::Legend_Path));
    Add_Line(scene, {Margin_Left + 90, 12}, {Margin_Left + 90 + 2 * Dash_Piece, 12}, Stall_Colour, Path_Width,
             Line_Style::Dashed);
    Add_Text(scene, {Margin_Left + 96 + 2 * Dash_Piece, 5}, Said(tt::Legend_Stall));
    if (size > 1)
        Add_Text(scene, {width - Margin_Right, 5}, Said(tt::Enlarged, {Format(size, "0.0")}),
                 Text_Anchor::Right);
    return scene;
}

}  // namespace vanu
