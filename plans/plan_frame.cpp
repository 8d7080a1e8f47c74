// SPDX-License-Identifier: GPL-3.0-or-later
#include "plans/plan_frame.h"

#include <cmath>

#include "model/format.h"
#include "model/text_mark.h"
#include "model/units.h"
#include "plans/clip.h"
#include "plans/plan_texts.h"

namespace vanu {

namespace {

constexpr float Reduction_Step = 0.05f;
// The smallest factor a drawing keeps; a little below 0.05 so that the float steps from 1
// still reach it.
constexpr float Smallest_Factor = 0.0499f;

constexpr int Border_Width = 6;
constexpr int Rule_Width = 6;
constexpr int Arrowhead_Width = 3;
constexpr float Front_Arrowhead = 0.4f;
constexpr float Heading_Points = 12;
constexpr float Text_Points = 10;
constexpr float Note_Points = 10;

std::string Trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += CRLF;
        text += lines[i];
    }
    return text;
}

// Three connected lines from the tip around the head and back to the tip, at width 3.
void Arrowhead(PlanCanvas& canvas, float x, float y, float x1, float y1, float x2, float y2) {
    const int width = canvas.Line_Width();
    const LineStyle style = canvas.Line_Style();
    canvas.Set_Line_Width(Arrowhead_Width);
    canvas.Set_Line_Style(LineStyle::Solid);
    canvas.Line(x, y, x1, y1);
    canvas.Line_To(x2, y2);
    canvas.Line_To(x, y);
    canvas.Set_Line_Width(width);
    canvas.Set_Line_Style(style);
}

float Arrow_Half_Width(float size) { return Tan_Degrees(20) * size; }

// Page 1: the nose points to the top of the page; pages 2 and 3: leading edges face left.
void Print_Front_Arrow(PlanRun& run, int page) {
    PlanCanvas& c = run.Canvas;
    c.Set_Font_Size(Text_Points);
    c.Set_Bold(false);
    const std::string front = Said(plan_text::Front);
    const float label_width = c.Text_Width(front);
    const float label_height = c.Text_Height(front);
    if (page == 1) {
        const float x = run.PageWidth - 0.5f;
        c.Line(x, run.RuleY + 2.5f, x, run.RuleY + 7.5f);
        Arrow_Up(c, x, run.RuleY + 2.5f, Front_Arrowhead);
        c.Set_Current_X(x - label_width);
        c.Set_Current_Y(run.RuleY + 2.5f + label_height);
    } else {
        const float y = run.RuleY + 0.3f;
        c.Line(run.PageWidth / 2 - 2.5f, y, run.PageWidth / 2 + 2.5f, y);
        Arrow_Left(c, run.PageWidth / 2 - 2.5f, y, Front_Arrowhead);
        c.Set_Current_X(run.PageWidth / 2 - 2.5f - label_width);
        c.Set_Current_Y(y - label_height / 2);
    }
    c.Print(front);
}

}  // namespace

float Reduce_To_Fit(float factor, const std::function<bool(float)>& too_big) {
    while (too_big(factor)) {
        const float lower = factor - Reduction_Step;
        if (lower < Smallest_Factor) break;
        factor = lower;
    }
    return factor;
}

void Print_Dimension_Label(PlanRun& run, const std::string& label, float x, float y) {
    PlanCanvas& c = run.Canvas;
    const double w = c.Text_Width(label), h = c.Text_Height(label);
    const PagePoint top_left = c.From_Page({0, 0});
    const PagePoint bottom_right = c.From_Page({run.PageWidth, run.PageHeight});
    const PagePoint footer = c.From_Page(run.Footer_Corner);
    const MmRect area{top_left.x, top_left.y, bottom_right.x, bottom_right.y};
    // the footer, and the note over the whole width when there is one
    const PagePoint note = c.From_Page({0, run.Note_Top});
    const MmRect keep_out = run.Note_Top >= 0
                                ? MmRect{top_left.x, note.y, bottom_right.x, bottom_right.y}
                                : MmRect{footer.x, footer.y, bottom_right.x, bottom_right.y};
    const MmRect box{x, y, x + w, y + h};
    const MmRect placed = Move_Inside_Clear(box, area, keep_out);
    // a label already inside and clear keeps its very coordinates
    const bool moved = placed.left != box.left || placed.top != box.top;
    c.Set_Current_X(moved ? static_cast<float>(placed.left) : x);
    c.Set_Current_Y(moved ? static_cast<float>(placed.top) : y);
    c.Print(label);
}

void Note_Shown_Reduced(PlanRun& run) {
    PlanCanvas& c = run.Canvas;
    c.Set_Font_Size(Note_Points);
    c.Set_Bold(false);
    // in lines inside the page's width, the last one a half line above the footer
    const std::string note = Said(plan_text::Shown_Reduced);
    const std::vector<std::string> lines = Wrapped(c, note, run.PageWidth - 2 * run.HalfLine);
    const float line = c.Text_Height(note);
    float y = run.Footer_Corner.y - run.HalfLine / 2 - line * static_cast<float>(lines.size());
    run.Note_Top = y;
    for (const std::string& text : lines) {
        c.Set_Current_X(run.HalfLine);
        c.Set_Current_Y(y);
        c.Print(text);
        y += line;
    }
}

std::string Dimension_Label(float value) {
    return Trim(Format(value, "0.0") + plan_text::Centimetres);
}

std::string Dimension_Label(const PlanRun& run, float value) {
    const Units units = run.Glider.Display_Units;
    if (units == Units::Metric) return Dimension_Label(value);
    // a tenth of a centimetre is about four hundredths of an inch
    return Trim(Shown_Value(value, Quantity::Length, units, "0.00"));
}

std::string Plan_Figure(const PlanRun& run, double value, Quantity quantity, const char* metric_pattern,
                        const char* metric_sentence) {
    const Units units = run.Glider.Display_Units;
    if (units == Units::Metric) return Said(metric_sentence, {Format(value, metric_pattern)});
    return Figure_Text(value, quantity, units, metric_pattern, "");
}

void Print_Border(PlanRun& run) {
    PlanCanvas& c = run.Canvas;
    c.Scale_Centimetres();
    run.PageWidth = c.Printable_Width();
    run.PageHeight = c.Printable_Height();
    c.Set_Line_Style(LineStyle::Solid);
    c.Set_Line_Width(Border_Width);
    c.Rectangle(0, 0, run.PageWidth, run.PageHeight);
}

void Print_Heading(PlanRun& run, int page, const std::string& title,
                   const std::vector<std::string>& heading_lines) {
    PlanCanvas& c = run.Canvas;
    c.Set_Bold(true);
    c.Set_Line_Style(LineStyle::Solid);
    run.RemainingHeight = run.PageHeight;
    run.Note_Top = -1;  // each page says it for itself

    if (page == 1) {
        c.Set_Font_Size(Text_Points);
        run.HalfLine = 0.5f * c.Text_Height(title);
    }

    c.Set_Font_Size(Heading_Points);
    c.Set_Current_X((run.PageWidth - c.Text_Width(title)) / 2);
    c.Set_Current_Y(run.HalfLine);
    c.Print(title);
    run.RemainingHeight = run.RemainingHeight - run.HalfLine - c.Text_Height(title);

    c.Set_Bold(false);
    float lines_height = 0;
    if (!heading_lines.empty()) {
        c.Set_Current_Y(run.PageHeight - run.RemainingHeight + run.HalfLine);
        for (const std::string& line : heading_lines) {
            c.Set_Current_X((run.PageWidth - c.Text_Width(line)) / 2);
            c.Print(line);
        }
        lines_height = c.Text_Height(Joined(heading_lines));
    }
    run.RemainingHeight = run.RemainingHeight - 2 * run.HalfLine - lines_height;

    run.RuleY = run.PageHeight - run.RemainingHeight;
    c.Set_Line_Width(Rule_Width);
    c.Line(0, run.RuleY, run.PageWidth, run.RuleY);

    c.Set_Font_Size(Text_Points);
    // a name too long for the page is cut short, so that the page number stays on it
    const std::string number = std::to_string(page);
    const float words = c.Text_Width(Said(plan_text::Footer, {"", number}));
    const std::string footer = Said(
        plan_text::Footer,
        {Shortened(c, run.Glider.Design.Glider_Name, run.PageWidth - 2 * run.HalfLine - words), number});
    c.Set_Current_X(run.PageWidth - run.HalfLine - c.Text_Width(footer));
    c.Set_Current_Y(run.PageHeight - run.HalfLine - c.Text_Height(footer));
    run.Footer_Corner = {c.Current_X(), c.Current_Y()};
    c.Print(footer);

    Print_Front_Arrow(run, page);
}

void Arrow_Up(PlanCanvas& canvas, float x, float y, float size) {
    const float t = Arrow_Half_Width(size);
    Arrowhead(canvas, x, y, x + t, y + size, x - t, y + size);
}

void Arrow_Down(PlanCanvas& canvas, float x, float y, float size) {
    const float t = Arrow_Half_Width(size);
    Arrowhead(canvas, x, y, x + t, y - size, x - t, y - size);
}

void Arrow_Left(PlanCanvas& canvas, float x, float y, float size) {
    const float t = Arrow_Half_Width(size);
    Arrowhead(canvas, x, y, x + size, y - t, x + size, y + t);
}

void Arrow_Right(PlanCanvas& canvas, float x, float y, float size) {
    const float t = Arrow_Half_Width(size);
    Arrowhead(canvas, x, y, x - size, y - t, x - size, y + t);
}

}  // namespace vanu
