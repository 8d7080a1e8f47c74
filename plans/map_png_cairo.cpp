// SPDX-License-Identifier: GPL-3.0-or-later
// The flyability map's picture painted with cairo into a PNG, shape for shape as the window
// paints it with QPainter (ui/map/map_painter.cpp).
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <type_traits>

#include "plans/map_png.h"

namespace vanu {

namespace {

// The face the window names too, found through fontconfig.
constexpr const char* Face = "Liberation Sans";

void Set_Colour(cairo_t* cr, Map_Colour c) { cairo_set_source_rgb(cr, c.R / 255.0, c.G / 255.0, c.B / 255.0); }

void Set_Pen(cairo_t* cr, Map_Colour colour, double width, bool dashed) {
    Set_Colour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double dashes[2] = {Dash_On, Dash_Off};
    cairo_set_dash(cr, dashes, dashed ? 2 : 0, 0);
}

void Paint_Cells(cairo_t* cr, const Map_Picture& p) {
    const int n = p.Plot.Size;
    if (n < 1 || p.Cells.size() != static_cast<size_t>(n) * n) return;
    cairo_surface_t* cells = cairo_image_surface_create(CAIRO_FORMAT_RGB24, n, n);
    cairo_surface_flush(cells);
    unsigned char* data = cairo_image_surface_get_data(cells);
    const int stride = cairo_image_surface_get_stride(cells);
    for (int row = 0; row < n && data; ++row) {
        auto* line = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(row) * stride);
        for (int i = 0; i < n; ++i) {
            const Map_Colour c = p.Cells[static_cast<size_t>(row) * n + i];
            line[i] = (uint32_t{c.R} << 16) | (uint32_t{c.G} << 8) | c.B;
        }
    }
    cairo_surface_mark_dirty(cells);
    cairo_save(cr);
    cairo_rectangle(cr, p.Plot.X, p.Plot.Y, p.Plot.W, p.Plot.H);
    cairo_clip(cr);
    cairo_translate(cr, p.Plot.X, p.Plot.Y);
    cairo_scale(cr, p.Plot.W / n, p.Plot.H / n);
    cairo_set_source_surface(cr, cells, 0, 0);
    // each cell a sharp rectangle, never blurred into its neighbours
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(cells);
}

void Paint_Text(cairo_t* cr, const Picture_Text& t) {
    cairo_select_font_face(cr, Face, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, std::max(1, static_cast<int>(t.Size + 0.5)));
    cairo_text_extents_t extents;
    cairo_text_extents(cr, t.Text.c_str(), &extents);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const double width = extents.x_advance;
    const double x = t.Anchor == Map_Text_Anchor::Left ? 0 : t.Anchor == Map_Text_Anchor::Centre ? -width / 2 : -width;
    // the anchor's Y is the middle of the letters' height
    const double baseline = (font.ascent - font.descent) / 2;
    cairo_save(cr);
    cairo_translate(cr, t.X, t.Y);
    if (t.Upward) cairo_rotate(cr, -3.14159265358979323846 / 2);
    cairo_move_to(cr, x, baseline);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_show_text(cr, t.Text.c_str());
    cairo_restore(cr);
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

bool Write(const Map_Picture& p, std::string& bytes, std::string& error) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, p.Width), std::max(1, p.Height));
    cairo_t* cr = cairo_create(surface);
    Set_Colour(cr, p.Background);
    cairo_paint(cr);
    Paint_Cells(cr, p);

    for (const Picture_Polyline& l : p.Polylines) {
        if (l.Points.empty()) continue;
        Set_Pen(cr, l.Colour, l.Width, l.Dashed);
        cairo_move_to(cr, l.Points.front().X, l.Points.front().Y);
        for (const Picture_Point& at : l.Points) cairo_line_to(cr, at.X, at.Y);
        cairo_stroke(cr);
    }
    for (const Picture_Rect& r : p.Rects) {
        cairo_rectangle(cr, r.X, r.Y, r.W, r.H);
        if (r.Filled) {
            Set_Colour(cr, r.Fill);
            cairo_fill_preserve(cr);
        }
        if (r.Outlined) {
            Set_Pen(cr, {0, 0, 0}, 1, false);
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    }
    for (const Picture_Line& l : p.Lines) {
        Set_Pen(cr, l.Colour, l.Width, l.Dashed);
        cairo_move_to(cr, l.X1, l.Y1);
        cairo_line_to(cr, l.X2, l.Y2);
        cairo_stroke(cr);
    }
    for (const Picture_Circle& c : p.Circles) {
        Set_Pen(cr, c.Colour, c.Width, false);
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.X, c.Y, c.R, 0, 2 * 3.14159265358979323846);
        cairo_stroke(cr);
    }
    for (const Picture_Text& t : p.Texts) Paint_Text(cr, t);

    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status == CAIRO_STATUS_SUCCESS) {
        bytes.clear();
        status = cairo_surface_write_to_png_stream(surface, Append, &bytes);
    }
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("The map's picture could not be drawn: ") + cairo_status_to_string(status) + ".";
        return false;
    }
    return true;
}

}  // namespace

}  // namespace vanu

extern "C" __attribute__((visibility("default"))) bool vanu_write_map_png(const vanu::Map_Picture& picture,
                                                                        std::string& bytes,
                                                                        std::string& error) {
    return vanu::Write(picture, bytes, error);
}

// The program looks the entry up by this name and type.
static_assert(std::is_same_v<decltype(&vanu_write_map_png), vanu::Map_Png_Writer>);
