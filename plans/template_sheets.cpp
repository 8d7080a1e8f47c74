// SPDX-License-Identifier: GPL-3.0-or-later
#include "plans/template_sheets.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/flight_model.h"
#include "model/format.h"
#include "model/text_mark.h"
#include "plans/clip.h"
#include "plans/template_pack.h"
#include "plans/template_texts.h"

namespace vanu {

namespace {

namespace tt = template_text;

constexpr int Furniture_Width = 2;
constexpr int Check_Bar_Width = 4;
// the compass of neighbours in the band, mm
constexpr double Compass_Gap = 14, Compass_Down = 5.4, Compass_Hub = 0.8, Compass_Arm = 3.5,
                 Compass_Head = 1.2;
constexpr double Bar_Down = 11;  // mm from the content's bottom to the band's check bar
constexpr double Tick_Short = 1.5, Tick_Long = 3;
constexpr float Label_Points = 12, Small_Points = 8, Text_Points = 10;
constexpr double Band_Gap = 3;  // mm between the band's texts

// Drawing in millimetres of the printable area; the canvas takes centimetres.
struct Page {
    PlanCanvas& canvas;

    void Line(MmPoint a, MmPoint b, int width) {
        canvas.Set_Line_Width(width);
        canvas.Line(static_cast<float>(a.x / Mm_Per_Cm), static_cast<float>(a.y / Mm_Per_Cm),
                    static_cast<float>(b.x / Mm_Per_Cm), static_cast<float>(b.y / Mm_Per_Cm));
    }
    void Font(float points, bool bold) {
        canvas.Set_Font_Size(points);
        canvas.Set_Bold(bold);
    }
    double Width(const std::string& text) { return canvas.Text_Width(text) * Mm_Per_Cm; }
    double Height(const std::string& text) { return canvas.Text_Height(text) * Mm_Per_Cm; }
    void Text(MmPoint top_left, const std::string& text) {
        canvas.Set_Current_X(static_cast<float>(top_left.x / Mm_Per_Cm));
        canvas.Set_Current_Y(static_cast<float>(top_left.y / Mm_Per_Cm));
        canvas.Print(text);
    }
    // The text as it fits `width` mm: whole, or cut short with an ellipsis.
    std::string Shortened(const std::string& text, double width) {
        return vanu::Shortened(canvas, text, static_cast<float>(width / Mm_Per_Cm));
    }
    // The text in lines no wider than `width` mm.
    std::vector<std::string> Wrapped(const std::string& text, double width) {
        return vanu::Wrapped(canvas, text, static_cast<float>(width / Mm_Per_Cm));
    }
    // Places by alignment; returns the box it took.
    MmRect Text(MmPoint at, const std::string& text, TextAlign align) {
        const double w = Width(text);
        const double left = align == TextAlign::Left     ? at.x
                            : align == TextAlign::Centre ? at.x - w / 2
                                                         : at.x - w;
        Text({left, at.y}, text);
        return {left, at.y, left + w, at.y + Height(text)};
    }
};

// A window onto the canvas: canvas millimetres inside `window` land at `origin` on the
// page, `scale` times smaller or larger.
struct View {
    Page& page;
    MmRect window;
    MmPoint origin;
    double scale = 1;

    MmPoint To_Page(MmPoint p) const {
        return {origin.x + (p.x - window.left) * scale, origin.y + (p.y - window.top) * scale};
    }
    void Segment(MmSegment s, int width) {
        if (!Clip_Segment(s, window)) return;
        page.Line(To_Page(s.a), To_Page(s.b), width);
    }
};

MmPoint Plus(MmPoint a, MmPoint b) { return {a.x + b.x, a.y + b.y}; }

// The content area of a sheet on its page: right of the upright bar's strip.
MmRect Content_On_Page(const Tiling& t) {
    return {Bar_Strip_Mm, 0, Bar_Strip_Mm + t.Content_Width, t.Content_Height};
}

MmRect Sheet_Window(const Tiling& t, int col, int row) {
    const MmPoint o = t.Origin(col, row);
    return {o.x, o.y, o.x + t.Content_Width, o.y + t.Content_Height};
}

void Draw_Parts(View& view, const TemplateLayout& layout, bool guides) {
    for (std::size_t i = 0; i < layout.Parts.size(); ++i) {
        const TemplatePart& part = layout.Parts[i];
        const MmPoint o = layout.Origins[i];
        const std::size_t n = part.Outline.size();
        for (std::size_t k = 0; k < n; ++k)
            view.Segment({Plus(o, part.Outline[k]), Plus(o, part.Outline[(k + 1) % n])},
                         Cut_Width);
        if (!guides) continue;
        for (const MmSegment& m : part.Marks)
            view.Segment({Plus(o, m.a), Plus(o, m.b)}, Mark_Width);
        for (const MmSegment& g : part.Guides)
            view.Segment({Plus(o, g.a), Plus(o, g.b)}, Guide_Width);
    }
}

// A label lies on every sheet that holds it whole; one that no sheet holds whole goes,
// moved the least distance inside, on the sheet that holds its middle.
void Draw_Labels(Page& page, const TemplateSheets& sheets, int col, int row) {
    const Tiling& t = sheets.Tiles;
    const MmRect window = Sheet_Window(t, col, row);
    const MmRect content = Content_On_Page(t);
    const TemplateLayout& layout = sheets.Layout;
    for (std::size_t i = 0; i < layout.Parts.size(); ++i) {
        for (const PartLabel& label : layout.Parts[i].Labels) {
            // a label nowhere near this sheet is not measured: measuring is what texts cost
            const MmPoint near = Plus(layout.Origins[i], label.At);
            const double reach = 1.5 * Estimated_Text_Width(label.Text, label.Points) + 5;
            if (near.x + reach < window.left || near.x - reach > window.right ||
                near.y + reach < window.top || near.y - reach > window.bottom)
                continue;
            page.Font(label.Points, label.Bold);
            const double w = page.Width(label.Text), h = page.Height(label.Text);
            const MmPoint at = Plus(layout.Origins[i], label.At);
            const double left = label.Align == TextAlign::Left     ? at.x
                                : label.Align == TextAlign::Centre ? at.x - w / 2
                                                                   : at.x - w;
            MmRect box{left, at.y, left + w, at.y + h};
            if (!window.Holds(box)) {
                // columns and rows whose sheets hold the label whole, if any
                auto first = [](double lo, double hi, double step, double size, int count) {
                    const int c = std::max(0, static_cast<int>(std::ceil((hi - size) / step)));
                    return c < count && c * step <= lo ? c : -1;
                };
                const bool held = first(box.left, box.right, t.Step_X(), t.Content_Width,
                                        t.Columns) >= 0 &&
                                  first(box.top, box.bottom, t.Step_Y(), t.Content_Height,
                                        t.Rows) >= 0;
                if (held) continue;
                const MmPoint middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
                const int home_col = std::min(t.Columns - 1, std::max(0, static_cast<int>(
                                                                 middle.x / t.Step_X())));
                const int home_row = std::min(t.Rows - 1, std::max(0, static_cast<int>(
                                                                 middle.y / t.Step_Y())));
                if (home_col != col || home_row != row) continue;
                box = Move_Inside(box, window);
            }
            page.Text({content.left + box.left - window.left, content.top + box.top - window.top},
                      label.Text);
        }
    }
}

// Crosses centred in the overlap strips, near their ends: the same canvas points on both
// sheets, so laying one over the other puts cross on cross.
void Draw_Crosses(View& view, const Tiling& t) {
    const std::vector<MmSegment> lines = Cross_Lines(t);
    for (std::size_t k = 0; k + 1 < lines.size(); k += 2) {
        const MmPoint centre{(lines[k].a.x + lines[k].b.x) / 2, lines[k].a.y};
        if (!view.window.Holds(centre)) continue;
        view.Segment(lines[k], Furniture_Width);
        view.Segment(lines[k + 1], Furniture_Width);
    }
}

// The neighbours as a small compass in the band: an arrow each way there is a sheet,
// with that sheet's name at its tip.
// Returns the right end of what it drew.
double Draw_Neighbours(Page& page, const Tiling& t, int col, int row, double label_right) {
    const MmPoint centre{label_right + Compass_Gap, t.Content_Height + Compass_Down};
    page.Font(Small_Points, true);
    double right = label_right;
    auto arrow = [&](double dx, double dy, const std::string& name) {
        const MmPoint tail{centre.x + dx * Compass_Hub, centre.y + dy * Compass_Hub};
        const MmPoint tip{centre.x + dx * Compass_Arm, centre.y + dy * Compass_Arm};
        page.Line(tail, tip, Furniture_Width);
        for (const MmSegment& s : Arrow_Head(tip, dx, dy, Compass_Head))
            page.Line(s.a, s.b, Furniture_Width);
        const double h = page.Height(name);
        MmRect box{};
        if (dx < 0) box = page.Text({tip.x - 0.5, tip.y - h / 2}, name, TextAlign::Right);
        if (dx > 0) box = page.Text({tip.x + 0.5, tip.y - h / 2}, name, TextAlign::Left);
        if (dy < 0) box = page.Text({tip.x + 1, tip.y - h / 2}, name, TextAlign::Left);
        if (dy > 0) box = page.Text({tip.x + 1, tip.y - h / 2}, name, TextAlign::Left);
        right = std::max(right, box.right);
    };
    // only towards printed sheets: a blank one is not there to be laid over
    if (t.Is_Printed(col - 1, row)) arrow(-1, 0, Sheet_Name(col - 1, row));
    if (t.Is_Printed(col + 1, row)) arrow(1, 0, Sheet_Name(col + 1, row));
    if (t.Is_Printed(col, row - 1)) arrow(0, -1, Sheet_Name(col, row - 1));
    if (t.Is_Printed(col, row + 1)) arrow(0, 1, Sheet_Name(col, row + 1));
    return right;
}

// Dashed lines through the middle of the strips this sheet shares with the sheets to its
// left and above: cut there and lay the sheet over its neighbour. One dashed line each,
// rather than its dashes one by one: the same marks, a fraction of the drawing.
void Draw_Trim_Lines(Page& page, const Tiling& t, int col, int row) {
    const MmRect c = Content_On_Page(t);
    const double half = t.Overlap / 2;
    page.canvas.Set_Line_Style(LineStyle::Dashed);
    if (t.Is_Printed(col - 1, row))
        page.Line({c.left + half, c.top}, {c.left + half, c.bottom}, Furniture_Width);
    if (t.Is_Printed(col, row - 1))
        page.Line({c.left, c.top + half}, {c.right, c.top + half}, Furniture_Width);
    page.canvas.Set_Line_Style(LineStyle::Solid);
}

// 100 mm bars with a tick every 10 mm: one along the band, one upright in the strip.
// In imperial a 4 in bar lies beside each 100 mm one, with a tick every quarter inch on the
// side away from it: below the band's bar, right of the upright one.
void Draw_Check_Bars(Page& page, const Tiling& t, Units units) {
    const double y = t.Content_Height + Bar_Down;
    const double x0 = Bar_Strip_Mm;
    page.Line({x0, y}, {x0 + Check_Bar_Mm, y}, Check_Bar_Width);
    const double x = Bar_Strip_Mm - 3;
    page.Line({x, 0}, {x, Check_Bar_Mm}, Check_Bar_Width);
    for (int k = 0; k <= 10; ++k) {
        const double tick = (k % 5 == 0) ? Tick_Long : Tick_Short;
        page.Line({x0 + 10.0 * k, y}, {x0 + 10.0 * k, y - tick}, Furniture_Width);
        page.Line({x, 10.0 * k}, {x - tick, 10.0 * k}, Furniture_Width);
    }
    page.Font(Small_Points, false);
    if (units != Units::Imperial) {
        page.Text({x0, y + 2}, Said(tt::Check_Line));
        return;
    }
    constexpr double Inch_Gap = 1.5;  // mm between the two bars
    constexpr double Inch_Tick_Short = 0.8, Inch_Tick_Long = 1.6;
    const double inches = 4 * unit_factor::Mm_Per_Inch;
    const double yi = y + Inch_Gap, xi = x + Inch_Gap;
    page.Line({x0, yi}, {x0 + inches, yi}, Check_Bar_Width);
    page.Line({xi, 0}, {xi, inches}, Check_Bar_Width);
    for (int k = 0; k <= 16; ++k) {
        const double at = k * unit_factor::Mm_Per_Inch / 4;
        const double tick = (k % 4 == 0) ? Inch_Tick_Long : Inch_Tick_Short;
        page.Line({x0 + at, yi}, {x0 + at, yi + tick}, Furniture_Width);
        page.Line({xi, at}, {xi + tick, at}, Furniture_Width);
    }
    // its line ends within the band
    page.Text({x0, yi + Inch_Tick_Long + 0.4}, Said(tt::Check_Line_Imperial));
}

// The sheet's name, its neighbours (on a sheet of the grid), the design's name in what room
// is left, and the check bars.
void Draw_Band(Page& page, const TemplateSheets& sheets, const std::string& label,
               std::optional<std::pair<int, int>> sheet) {
    const Tiling& t = sheets.Tiles;
    const double top = t.Content_Height + 1;
    page.Font(Label_Points, true);
    const MmRect taken = page.Text({Bar_Strip_Mm, top}, label, TextAlign::Left);
    double used = taken.right;
    if (sheet) used = Draw_Neighbours(page, t, sheet->first, sheet->second, taken.right);
    page.Font(Small_Points, false);
    const double right = t.Paper_Width - 2 * t.Margin;
    const std::string name =
        page.Shortened(Said(tt::Templates_Title, {sheets.Design_Name}), right - used - Band_Gap);
    if (!name.empty()) page.Text({right, top}, name, TextAlign::Right);
    Draw_Check_Bars(page, t, sheets.Display_Units);
}

}  // namespace

std::string Sheet_Label(const Tiling& tiles, int col, int row) {
    return Said(tt::Sheet_Of,
                {Sheet_Name(col, row), std::to_string(tiles.Columns), std::to_string(tiles.Rows)});
}

bool Print_Template_Sheet(PlanCanvas& canvas, const TemplateSheets& sheets, int col, int row) {
    canvas.Scale_Centimetres();
    Page page{canvas};
    const Tiling& t = sheets.Tiles;
    View view{page, Sheet_Window(t, col, row), {Bar_Strip_Mm, 0}, 1};
    canvas.Set_Line_Style(LineStyle::Solid);
    Draw_Parts(view, sheets.Layout, true);
    Draw_Crosses(view, t);
    Draw_Labels(page, sheets, col, row);
    Draw_Trim_Lines(page, t, col, row);
    Draw_Band(page, sheets, Sheet_Label(t, col, row), std::pair{col, row});
    return canvas.End_Document();
}

bool Print_Index_Sheet(PlanCanvas& canvas, const TemplateSheets& sheets) {
    canvas.Scale_Centimetres();
    Page page{canvas};
    const Tiling& t = sheets.Tiles;
    const MmRect content = Content_On_Page(t);
    const double width = content.right - content.left;
    page.Font(Label_Points, true);
    MmRect taken{content.left, content.top, content.left, content.top - 1};
    for (const std::string& line : page.Wrapped(Said(tt::Index_Title, {sheets.Design_Name}), width))
        taken = page.Text({content.left, taken.bottom + 1}, line, TextAlign::Left);
    page.Font(Text_Points, false);
    const double blank = static_cast<double>(t.Columns) * t.Rows - t.Sheets;
    const char* const count_sentence =
        blank > 0 ? (t.Landscape ? tt::Index_Landscape_Blank : tt::Index_Portrait_Blank)
                  : (t.Landscape ? tt::Index_Landscape : tt::Index_Portrait);
    const std::string count =
        Said(count_sentence, {Format(t.Sheets, "0"), sheets.Paper_Name, std::to_string(t.Columns),
                              std::to_string(t.Rows), Format(blank, "0")});
    for (const std::string& line : page.Wrapped(count, width))
        taken = page.Text({content.left, taken.bottom + 1}, line, TextAlign::Left);
    page.Font(Small_Points, false);
    for (const char* hint : tt::Index_Hint)
        for (const std::string& line : page.Wrapped(Said(hint), width))
            taken = page.Text({content.left, taken.bottom + 0.5}, line, TextAlign::Left);

    // the grid of sheets over a small picture of the whole layout; a blank sheet dashed,
    // without its name
    const double covered_w = t.Columns * t.Step_X() + t.Overlap;
    const double covered_h = t.Rows * t.Step_Y() + t.Overlap;
    const MmRect area{content.left, taken.bottom + 4, content.right, content.bottom};
    const double scale = std::min((area.right - area.left) / covered_w,
                                  (area.bottom - area.top) / covered_h);
    if (scale > 0) {
        View view{page, {0, 0, covered_w, covered_h}, {area.left, area.top}, scale};
        Draw_Parts(view, sheets.Layout, false);
        page.Font(Small_Points, true);
        for (bool printed : {false, true})  // printed frames over the blank ones' dashes
            for (int c = 0; c < t.Columns; ++c)
                for (int r = 0; r < t.Rows; ++r) {
                    if (t.Is_Printed(c, r) != printed) continue;
                    const MmRect w = Sheet_Window(t, c, r);
                    const MmPoint a = view.To_Page({w.left, w.top}),
                                  b = view.To_Page({w.right, w.bottom});
                    canvas.Set_Line_Style(printed ? LineStyle::Solid : LineStyle::Dashed);
                    page.Line(a, {b.x, a.y}, Furniture_Width);
                    page.Line({b.x, a.y}, b, Furniture_Width);
                    page.Line(b, {a.x, b.y}, Furniture_Width);
                    page.Line({a.x, b.y}, a, Furniture_Width);
                    canvas.Set_Line_Style(LineStyle::Solid);
                    if (!printed) continue;
                    // the name in the corner the cell has to itself: left of and above
                    // its neighbours' overlap
                    const std::string name = Sheet_Name(c, r);
                    const double room_w = (t.Step_X() - t.Overlap) * scale - 2;
                    const double room_h = (t.Step_Y() - t.Overlap) * scale - 2;
                    if (page.Width(name) <= room_w && page.Height(name) <= room_h)
                        page.Text({a.x + t.Overlap * scale + 1, a.y + t.Overlap * scale + 1}, name);
                }
    }
    Draw_Band(page, sheets, Said(tt::Index_Label), std::nullopt);
    return canvas.End_Document();
}

bool Print_Template_Sheets(PlanCanvas& canvas, const TemplateSheets& sheets) {
    if (!Print_Index_Sheet(canvas, sheets)) return false;
    for (int r = 0; r < sheets.Tiles.Rows; ++r)
        for (int c = 0; c < sheets.Tiles.Columns; ++c)
            if (sheets.Tiles.Is_Printed(c, r) && !Print_Template_Sheet(canvas, sheets, c, r))
                return false;
    return true;
}

}  // namespace vanu
