// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a flyability map as plain shapes in pixels: the cells, the lines of equal
// static margin, the marker of the design, the axes with their ticks, the legend. The window
// paints it with QPainter and vanu-cli writes it as PNG with cairo, so both show the same.
#pragma once

#include <string>
#include <vector>

#include "analysis/flyability_map.h"
#include "analysis/map_fields.h"
#include "model/design.h"

namespace vanu {

enum class Map_Text_Anchor { Left, Centre, Right };

struct Picture_Text {
    double X = 0, Y = 0;  // the anchor point; Y is the middle of the text's height
    std::string Text;     // UTF-8
    double Size = 12;     // pixels
    Map_Text_Anchor Anchor = Map_Text_Anchor::Left;
    bool Upward = false;  // turned a quarter anticlockwise about the anchor point
};

struct Picture_Point {
    double X = 0, Y = 0;
};

struct Picture_Line {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Map_Colour Colour{0, 0, 0};
    double Width = 1;
    bool Dashed = false;  // Dash_On pixels drawn, Dash_Off left, along the line
};
inline constexpr double Dash_On = 6, Dash_Off = 4;

struct Picture_Polyline {
    std::vector<Picture_Point> Points;
    Map_Colour Colour{0, 0, 0};
    double Width = 1;
    bool Dashed = false;
};

struct Picture_Rect {
    double X = 0, Y = 0, W = 0, H = 0;
    Map_Colour Fill{255, 255, 255};
    bool Filled = true;
    bool Outlined = false;  // a thin black outline
};

struct Picture_Circle {
    double X = 0, Y = 0, R = 0;
    Map_Colour Colour{0, 0, 0};
    double Width = 1;
};

// Where the cells lie, for drawing them and for finding the cell under the pointer.
struct Map_Plot {
    double X = 0, Y = 0, W = 0, H = 0;  // the plot's rectangle, y downward
    int Size = 0;                       // cells across and up
};

struct Map_Picture {
    int Width = 0, Height = 0;
    Map_Colour Background{255, 255, 255};
    Map_Plot Plot;
    std::vector<Map_Colour> Cells;  // Size x Size, the top row (largest value up) first
    // drawn in this order, over the cells
    std::vector<Picture_Polyline> Polylines;
    std::vector<Picture_Rect> Rects;
    std::vector<Picture_Line> Lines;
    std::vector<Picture_Circle> Circles;
    std::vector<Picture_Text> Texts;
};

inline constexpr int Map_Picture_Width = 760;   // the PNG, and the window's first size
inline constexpr int Map_Picture_Height = 520;

// The picture of `map` in `width` x `height` pixels, with a marker where `current` lies.
// Its axes are in `units`.
Map_Picture Draw_Map(const Flyability_Map& map, const GliderDesign& current, int width,
                     int height, Units units = Units::Metric);

// The cell under the pixel (x, y), false outside the plot.
bool Cell_At(const Map_Plot& plot, double x, double y, int& i, int& j);

// What the window says of a cell under the pointer: its two values and its verdict.
std::string Cell_Description(const Flyability_Map& map, int i, int j, Units units = Units::Metric);

}  // namespace vanu
