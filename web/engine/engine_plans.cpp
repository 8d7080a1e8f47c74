// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's plans: the refusals, the full-size templates and the three plan pages as
// pages of primitives, and the outlines' bytes.
#include <vector>

#include "app/refusals.h"
#include "plans/map_picture.h"
#include "plans/outlines.h"
#include "plans/pages.h"
#include "plans/template_parts.h"
#include "plans/template_sheets.h"
#include "plans/templates.h"
#include "web/engine/engine.h"
#include "web/engine/json_writer.h"
#include "web/engine/web_canvas.h"

namespace vanu::web {

namespace {

constexpr double Points_Per_Cm = 72 / 2.54;
constexpr double Points_Per_Mm = 72 / 25.4;
// Line widths are pixels of a printer of this many dots per inch, as in the desktop's files.
constexpr double Line_Dpi = 600;
// The plan pages' paper, in points, and what printers leave blank along each edge.
struct Plan_Paper {
    const char* Name;
    double Width_Pt, Height_Pt;
};
constexpr Plan_Paper Plan_Papers[] = {{"A4", 595, 842}, {"Letter", 612, 792}, {"A3", 842, 1191},
                                      {"Legal", 612, 1008}};
constexpr double Plan_Margin_Pt = 18;

const char* Style_Name(LineStyle style) {
    switch (style) {
        case LineStyle::DashDot: return "dashdot";
        case LineStyle::Dashed: return "dashed";
        case LineStyle::Solid: break;
    }
    return "solid";
}

// Pages of a sheet size as JSON: every item in page centimetres from the printable area's
// top-left, line widths in points.
std::string Pages_Json(const std::vector<std::vector<Page_Item>>& pages, double width_pt, double height_pt,
                       double margin_pt) {
    Json j;
    j.Begin_Object();
    j.Field("widthPt", width_pt).Field("heightPt", height_pt).Field("marginPt", margin_pt);
    j.Field("pointsPerCm", Points_Per_Cm);
    j.Key("pages").Begin_Array();
    for (const std::vector<Page_Item>& page : pages) {
        j.Begin_Array();
        for (const Page_Item& item : page) {
            j.Begin_Object();
            switch (item.What) {
                case Page_Item::Kind::Line: j.Field("kind", "line"); break;
                case Page_Item::Kind::Rectangle: j.Field("kind", "rect"); break;
                case Page_Item::Kind::Text: j.Field("kind", "text"); break;
            }
            j.Key("a").Begin_Array().Number(item.A.x).Number(item.A.y).End_Array();
            if (item.What == Page_Item::Kind::Text) {
                j.Field("text", item.Text).Field("size", static_cast<double>(item.Text_Font.Size));
                j.Field("bold", item.Text_Font.Bold);
            } else {
                j.Key("b").Begin_Array().Number(item.B.x).Number(item.B.y).End_Array();
                j.Field("widthPt", item.Line_Pen.Width * 72 / Line_Dpi);
                j.Field("style", Style_Name(item.Line_Pen.Style));
                j.Field("filled", item.Filled);
            }
            j.End_Object();
        }
        j.End_Array();
    }
    j.End_Array();
    j.End_Object();
    return j.Str();
}

std::string Error_Json(const std::string& text, const std::string& title) {
    Json j;
    j.Begin_Object().Field("error", text).Field("title", title).End_Object();
    return j.Str();
}

}  // namespace

std::string Engine::Plans_Refusal() const {
    const std::optional<PlansRefusal> refusal = vanu::Plans_Refusal(state_);
    return refusal ? Error_Json(refusal->Text, refusal->Title) : std::string();
}

std::string Engine::Templates(const std::string& paper, double margin, double overlap) const {
    if (std::string refusal = Plans_Refusal(); !refusal.empty()) return refusal;
    TemplateOptions options;
    options.Paper = paper;
    options.Margin = margin;
    options.Overlap = overlap;
    std::string error;
    const std::optional<TemplatePlan> plan = Plan_Templates(state_, options, error);
    if (!plan) return Error_Json(error, "Templates");
    const Tiling& t = plan->Tiles;
    Web_Canvas canvas((t.Paper_Width - 2 * t.Margin) / 10, (t.Paper_Height - 2 * t.Margin) / 10);
    const TemplateSheets sheets{plan->Layout, t, state_.Design.Glider_Name, plan->Paper_Name, state_.Display_Units};
    Print_Template_Sheets(canvas, sheets);
    return Pages_Json(canvas.Pages(), t.Paper_Width * Points_Per_Mm, t.Paper_Height * Points_Per_Mm,
                      t.Margin * Points_Per_Mm);
}

std::string Engine::Plan_Pages(const std::string& paper) const {
    if (std::string refusal = Plans_Refusal(); !refusal.empty()) return refusal;
    const Plan_Paper* chosen = &Plan_Papers[0];
    for (const Plan_Paper& p : Plan_Papers)
        if (paper == p.Name) chosen = &p;
    Web_Canvas canvas((chosen->Width_Pt - 2 * Plan_Margin_Pt) / Points_Per_Cm,
                      (chosen->Height_Pt - 2 * Plan_Margin_Pt) / Points_Per_Cm);
    Print_Plan_Pages(canvas, state_);
    return Pages_Json(canvas.Pages(), chosen->Width_Pt, chosen->Height_Pt, Plan_Margin_Pt);
}

// The map's words for a cell, as the Map window says them under the pointer.
std::string Engine::Cell_Text(int i, int j) const { return Cell_Description(map_, i, j, state_.Display_Units); }

std::string Engine::Outlines(const std::string& format) const {
    if (vanu::Plans_Refusal(state_)) return std::string();
    const TemplateLayout layout = Lay_Out(Template_Parts(state_));
    if (format == "svg") return Outlines_Svg(layout, state_.Design.Glider_Name);
    return Outlines_Dxf(layout);
}

}  // namespace vanu::web
