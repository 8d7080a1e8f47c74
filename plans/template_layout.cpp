// SPDX-License-Identifier: GPL-3.0-or-later
#include "plans/template_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "model/format.h"
#include "model/text_mark.h"
#include "plans/template_texts.h"

namespace vanu {

namespace {

constexpr double Mm_Per_Point = 25.4 / 72;
constexpr double Part_Gap = 12;    // mm between neighbouring parts' boxes
constexpr double Canvas_Edge = 5;  // mm of empty canvas around the parts

// Exact sizes of the papers in millimetres, upright.
constexpr TemplatePaper Papers[] = {
    {"A4", 210, 297},         {"Letter", 215.9, 279.4}, {"A3", 297, 420},
    {"Legal", 215.9, 355.6},  {"Tabloid", 279.4, 431.8}, {"A5", 148, 210},
};

void Grow(MmRect& box, MmPoint p) {
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.top = std::min(box.top, p.y);
    box.bottom = std::max(box.bottom, p.y);
}

}  // namespace

MmRect Part_Extent(const TemplatePart& part) {
    MmRect box{0, 0, part.Width, part.Height};
    for (const MmSegment& s : part.Guides) {
        Grow(box, s.a);
        Grow(box, s.b);
    }
    for (const PartLabel& label : part.Labels) {
        const double w = Estimated_Text_Width(label.Text, label.Points);
        const double left = label.Align == TextAlign::Left     ? label.At.x
                            : label.Align == TextAlign::Centre ? label.At.x - w / 2
                                                               : label.At.x - w;
        Grow(box, {left, label.At.y});
        Grow(box, {left + w, label.At.y + Estimated_Text_Height(label.Points)});
    }
    return box;
}

double Estimated_Text_Width(const std::string& text, float points) {
    // count characters, not the bytes of UTF-8
    const auto chars = std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    });
    return static_cast<double>(chars) * 0.6 * points * Mm_Per_Point;
}

double Estimated_Text_Height(float points) { return 1.2 * points * Mm_Per_Point; }

TemplateLayout Lay_Out(std::vector<TemplatePart> parts, PackOrder pack, double row_width) {
    TemplateLayout layout;
    std::vector<MmRect> boxes;
    for (const TemplatePart& p : parts) boxes.push_back(Part_Extent(p));
    std::vector<std::size_t> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    auto width = [&](std::size_t i) { return boxes[i].right - boxes[i].left; };
    auto height = [&](std::size_t i) { return boxes[i].bottom - boxes[i].top; };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        switch (pack) {
            case PackOrder::Widest_First: return width(a) > width(b);
            case PackOrder::Tallest_First: return height(a) > height(b);
            case PackOrder::Largest_First: break;
        }
        return width(a) * height(a) > width(b) * height(b);
    });
    double widest = 0;
    for (std::size_t i : order) widest = std::max(widest, width(i));
    const double limit = std::max(widest, row_width - 2 * Canvas_Edge);

    // shelves: each part goes on the first row it fits, else starts a new one
    struct Row {
        std::vector<std::size_t> members;
        double used = 0;
        double height = 0;
    };
    std::vector<Row> rows;
    for (std::size_t i : order) {
        Row* home = nullptr;
        for (Row& row : rows)
            if (row.used + Part_Gap + width(i) <= limit) {
                home = &row;
                break;
            }
        if (!home) {
            rows.emplace_back();
            home = &rows.back();
            home->used = -Part_Gap;
        }
        home->used += Part_Gap + width(i);
        home->height = std::max(home->height, height(i));
        home->members.push_back(i);
    }
    layout.Origins.assign(parts.size(), MmPoint{});
    double y = Canvas_Edge;
    for (const Row& row : rows) {
        double x = Canvas_Edge;
        for (std::size_t i : row.members) {
            layout.Origins[i] = {x - boxes[i].left, y - boxes[i].top};
            x += width(i) + Part_Gap;
        }
        y += row.height + Part_Gap;
    }
    double used = 0;
    for (const Row& row : rows) used = std::max(used, row.used);
    layout.Width = used + 2 * Canvas_Edge;
    layout.Height = rows.empty() ? 2 * Canvas_Edge : y - Part_Gap + Canvas_Edge;
    layout.Parts = std::move(parts);
    return layout;
}

std::vector<std::string> Template_Paper_Names() {
    std::vector<std::string> names;
    for (const TemplatePaper& paper : Papers) names.push_back(paper.Name);
    return names;
}

const TemplatePaper* Find_Template_Paper(const std::string& name) {
    for (const TemplatePaper& paper : Papers) {
        const std::string known = paper.Name;
        if (known.size() == name.size() &&
            std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return &paper;
    }
    return nullptr;
}

double Sheets_Along(double length, double content, double overlap) {
    if (length <= content) return 1;
    return 1 + std::ceil((length - content) / (content - overlap));
}

std::optional<Tiling> Tile_One_Way(double canvas_width, double canvas_height,
                                   const TemplatePaper& paper, double margin, double overlap,
                                   bool landscape) {
    Tiling t;
    t.Landscape = landscape;
    t.Paper_Width = landscape ? paper.Height_Mm : paper.Width_Mm;
    t.Paper_Height = landscape ? paper.Width_Mm : paper.Height_Mm;
    t.Margin = margin;
    t.Overlap = overlap;
    t.Content_Width = t.Paper_Width - 2 * margin - Bar_Strip_Mm;
    t.Content_Height = t.Paper_Height - 2 * margin - Info_Band_Mm;
    if (t.Content_Width < Check_Bar_Mm || t.Content_Height < Check_Bar_Mm) return std::nullopt;
    if (t.Content_Width <= overlap || t.Content_Height <= overlap) return std::nullopt;
    const double cols = Sheets_Along(canvas_width, t.Content_Width, overlap);
    const double rows = Sheets_Along(canvas_height, t.Content_Height, overlap);
    t.Sheets = cols * rows;
    constexpr double Most = 1e6;  // the count stays exact in Sheets beyond this
    t.Columns = static_cast<int>(std::min(cols, Most));
    t.Rows = static_cast<int>(std::min(rows, Most));
    return t;
}

std::optional<Tiling> Tile(double canvas_width, double canvas_height, const TemplatePaper& paper,
                           double margin, double overlap, std::string& error) {
    std::optional<Tiling> best;
    for (bool landscape : {false, true}) {
        const auto t = Tile_One_Way(canvas_width, canvas_height, paper, margin, overlap, landscape);
        if (t && (!best || t->Sheets < best->Sheets)) best = t;
    }
    if (!best) error = No_Room_Message(paper, margin, overlap);
    return best;
}

std::string No_Room_Message(const TemplatePaper& paper, double margin, double overlap) {
    return Said(template_text::No_Room,
                {paper.Name, Format(margin, "0.0"), Format(Check_Bar_Mm + Bar_Strip_Mm, "0"),
                 Format(Check_Bar_Mm + Info_Band_Mm, "0"), Format(overlap, "0.0")});
}

std::string Column_Letters(int col) {
    std::string letters;
    for (int n = col + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

std::string Sheet_Name(int col, int row) { return Column_Letters(col) + std::to_string(row + 1); }

}  // namespace vanu
