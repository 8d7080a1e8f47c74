// SPDX-License-Identifier: GPL-3.0-or-later
#include "plans/map_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/limits.h"
#include "model/text_mark.h"

namespace vanu {

namespace {

// The legend's and the readout's texts, in the language shown. A cell's readout: %1 and %3
// the captions of the two values, %2 and %4 the values, %5 the verdict, %6 the static margin.
constexpr const char* Line_Caption_Low = VANU_TEXT("Plans", "Static margin 0.05");
constexpr const char* Line_Caption_High = VANU_TEXT("Plans", "Static margin 0.15");
constexpr const char* Marker_Caption = VANU_TEXT("Plans", "This design");
constexpr const char* Cell_With_Margin = VANU_TEXT("Plans", "%1 %2, %3 %4: %5, static margin %6");
constexpr const char* Cell_Without_Margin =
    VANU_TEXT("Plans", "%1 %2, %3 %4: %5 (the analysis ended before the static margin)");

constexpr double Left = 74, Top = 16, Bottom = 54, Gap = 18;
constexpr double Legend_Width = 290;
constexpr double Tick_Length = 5;
constexpr double Text_Size = 12;
constexpr double Legend_Row = 20;
constexpr Map_Colour Black{0, 0, 0};
constexpr Map_Colour White{255, 255, 255};

// About six round steps over [lo, hi]: 1, 2 or 5 times a power of ten.
double Tick_Step(double lo, double hi) {
    const double raw = (hi - lo) / 6;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    const double factor = norm < 1.5 ? 1 : norm < 3 ? 2 : norm < 7 ? 5 : 10;
    return factor * magnitude;
}

std::string Tick_Text(double value, double step) {
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    if (std::fabs(value) < step * 1e-6) value = 0;  // never "-0"
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Pixel positions of one axis: cell k's middle shows value k of the map.
struct Axis_Scale {
    double Start = 0, Length = 0;  // pixels, in the direction values grow
    int Size = 1;
    float Min = 0, Max = 0;
    bool Reversed = false;  // the vertical axis grows upward

    double Cell() const { return Length / Size; }
    double At(double value) const {
        const double range = static_cast<double>(Max) - Min;
        const double k = range > 0 ? (value - Min) / range * (Size - 1) : (Size - 1) / 2.0;
        const double offset = (k + 0.5) * Cell();
        return Reversed ? Start + Length - offset : Start + offset;
    }
    // The values at the plot's two edges.
    double Low() const { return Max > Min ? Min - (double(Max) - Min) / (Size - 1) / 2 : Min; }
    double High() const { return Max > Min ? Max + (double(Max) - Min) / (Size - 1) / 2 : Max; }
};

// The ticks at round values of the units shown (`shown_per_kept` of them to a kept unit).
void Ticks(Map_Picture& p, const Axis_Scale& scale, bool across, double shown_per_kept) {
    const Map_Plot& plot = p.Plot;
    std::vector<double> values;
    double step = 1;
    const double low = scale.Low() * shown_per_kept, high = scale.High() * shown_per_kept;
    if (scale.Max > scale.Min) {
        step = Tick_Step(low, high);
        for (double v = std::ceil(low / step) * step; v <= high + step * 1e-9; v += step)
            values.push_back(v);
    } else {
        const double only = scale.Min * shown_per_kept;
        values.push_back(only);
        step = std::fabs(only) > 0 ? std::pow(10.0, std::floor(std::log10(std::fabs(only)))) / 100 : 0.01;
    }
    for (double v : values) {
        const double at = scale.At(v / shown_per_kept);
        if (across) {
            const double y = plot.Y + plot.H;
            p.Lines.push_back({at, y, at, y + Tick_Length, Black, 1});
            p.Texts.push_back({at, y + Tick_Length + 9, Tick_Text(v, step), Text_Size, Map_Text_Anchor::Centre});
        } else {
            p.Lines.push_back({plot.X - Tick_Length, at, plot.X, at, Black, 1});
            p.Texts.push_back({plot.X - Tick_Length - 3, at, Tick_Text(v, step), Text_Size, Map_Text_Anchor::Right});
        }
    }
}

}  // namespace

Map_Picture Draw_Map(const Flyability_Map& map, const GliderDesign& current, int width,
                     int height, Units units) {
    Map_Picture p;
    p.Width = width;
    p.Height = height;
    Map_Plot& plot = p.Plot;
    plot.Size = map.Size;
    plot.X = Left;
    plot.Y = Top;
    plot.W = std::max(1.0, width - Left - Gap - Legend_Width);
    plot.H = std::max(1.0, height - Top - Bottom);
    if (map.Size < 1 || map.Cells.size() != static_cast<size_t>(map.Size) * map.Size) return p;

    p.Cells.reserve(map.Cells.size());
    for (int j = map.Size - 1; j >= 0; --j)
        for (int i = 0; i < map.Size; ++i) p.Cells.push_back(Kind_Colour(map.At(i, j).Kind));

    const Axis_Scale across{plot.X, plot.W, map.Size, map.X_Min, map.X_Max, false};
    const Axis_Scale up{plot.Y, plot.H, map.Size, map.Y_Min, map.Y_Max, true};

    // the lines of equal static margin, from cell coordinates to pixels
    for (int k = 0; k < 2; ++k) {
        for (const std::vector<Map_Point>& line : Margin_Polylines(map, Map_Margins[k])) {
            Picture_Polyline drawn{{}, Black, 2, k == 1};
            for (const Map_Point& at : line)
                drawn.Points.push_back({plot.X + (at.X + 0.5) * across.Cell(),
                                        plot.Y + plot.H - (at.Y + 0.5) * up.Cell()});
            p.Polylines.push_back(std::move(drawn));
        }
    }

    // the frame and the axes
    p.Rects.push_back({plot.X, plot.Y, plot.W, plot.H, White, false, true});
    const Design_Field& x_field = Field_Of(map.X_Axis);
    const Design_Field& y_field = Field_Of(map.Y_Axis);
    Ticks(p, across, true, To_Shown(1, Field_Quantity(x_field), units));
    Ticks(p, up, false, To_Shown(1, Field_Quantity(y_field), units));
    p.Texts.push_back({plot.X + plot.W / 2, plot.Y + plot.H + 38, Field_Title(x_field, units), Text_Size + 1,
                       Map_Text_Anchor::Centre});
    p.Texts.push_back({16, plot.Y + plot.H / 2, Field_Title(y_field, units), Text_Size + 1,
                       Map_Text_Anchor::Centre, true});

    // the design itself, where it lies within the map (a value beyond the map at its edge)
    auto inside = [](double v, double lo, double hi) { return std::min(std::max(v, lo), hi); };
    const double mx = inside(across.At(Bar_Field(current, map.X_Axis.Tab, map.X_Axis.Row)), plot.X, plot.X + plot.W);
    const double my = inside(up.At(Bar_Field(current, map.Y_Axis.Tab, map.Y_Axis.Row)), plot.Y, plot.Y + plot.H);
    p.Circles.push_back({mx, my, 6, White, 4});
    p.Circles.push_back({mx, my, 6, Black, 1.5});

    // the legend: each class, the two lines and the marker
    const double lx = plot.X + plot.W + Gap;
    double ly = plot.Y + 4;
    for (Verdict_Kind kind : All_Kinds) {
        p.Rects.push_back({lx, ly, 14, 14, Kind_Colour(kind), true, true});
        p.Texts.push_back({lx + 22, ly + 7, Said(Kind_Caption(kind)), Text_Size});
        ly += Legend_Row;
    }
    ly += 6;
    for (int k = 0; k < 2; ++k) {
        p.Lines.push_back({lx, ly + 7, lx + 14, ly + 7, Black, 2, k == 1});
        p.Texts.push_back({lx + 22, ly + 7, Said(k == 0 ? Line_Caption_Low : Line_Caption_High), Text_Size});
        ly += Legend_Row;
    }
    p.Circles.push_back({lx + 7, ly + 7, 6, Black, 1.5});
    p.Texts.push_back({lx + 22, ly + 7, Said(Marker_Caption), Text_Size});
    return p;
}

bool Cell_At(const Map_Plot& plot, double x, double y, int& i, int& j) {
    if (plot.Size < 1 || !(x >= plot.X && x < plot.X + plot.W && y >= plot.Y && y < plot.Y + plot.H))
        return false;
    i = std::min(plot.Size - 1, static_cast<int>((x - plot.X) / plot.W * plot.Size));
    j = plot.Size - 1 - std::min(plot.Size - 1, static_cast<int>((y - plot.Y) / plot.H * plot.Size));
    return true;
}

std::string Cell_Description(const Flyability_Map& map, int i, int j, Units units) {
    if (i < 0 || j < 0 || i >= map.Size || j >= map.Size || !map.Complete) return {};
    const Map_Cell& cell = map.At(i, j);
    const Design_Field& x = Field_Of(map.X_Axis);
    const Design_Field& y = Field_Of(map.Y_Axis);
    const std::string x_value = Field_Value_Text(x, cell.X, units), y_value = Field_Value_Text(y, cell.Y, units);
    const std::string verdict = Said(Kind_Caption(cell.Kind));
    if (!cell.Has_Margin)
        return Said(Cell_Without_Margin, {Field_Caption(x), x_value, Field_Caption(y), y_value, verdict});
    char margin[32];
    std::snprintf(margin, sizeof margin, "%.3f", cell.Static_Margin);
    return Said(Cell_With_Margin, {Field_Caption(x), x_value, Field_Caption(y), y_value, verdict, margin});
}

}  // namespace vanu
