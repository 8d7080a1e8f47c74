// SPDX-License-Identifier: GPL-3.0-or-later
#include "plans/templates.h"

#include <cmath>
#include <tuple>

#include "model/format.h"
#include "model/text_mark.h"
#include "model/units.h"
#include "plans/output_file.h"
#include "plans/page_canvas.h"
#include "plans/template_layout.h"
#include "plans/template_pack.h"
#include "plans/template_sheets.h"
#include "plans/template_texts.h"

namespace vanu {

namespace {

constexpr double Points_Per_Mm = 72 / 25.4;
// Line widths are printer pixels; the PDF counts them as pixels of a common laser printer.
constexpr double Pdf_Dpi = 600;
// Margins and overlaps beyond this are no sizes of paper.
constexpr double Largest_Mm = 1000;

bool Is_Size(double mm) { return std::isfinite(mm) && mm >= 0 && mm <= Largest_Mm; }

}  // namespace

std::optional<std::string> Margin_Warning(double margin, Units units) {
    if (!(margin < Least_Printable_Margin)) return std::nullopt;
    if (units == Units::Imperial)
        return Said(template_text::Margin_Warning_Inches,
                    {Format(To_Shown(margin, Quantity::Millimetres, units), "0.00")});
    return Said(template_text::Margin_Warning, {Format(margin, "0.0")});
}

std::optional<TemplatePlan> Plan_Templates(const State& state, const TemplateOptions& options,
                                           std::string& error) {
    const TemplatePaper* paper = Find_Template_Paper(options.Paper);
    if (!paper) {
        error = Said(template_text::Unknown_Paper, {options.Paper});
        return std::nullopt;
    }
    return Plan_Templates_On(state, *paper, options.Margin, options.Overlap, error);
}

std::optional<TemplatePlan> Plan_Templates_On(const State& state, const TemplatePaper& paper_in,
                                              double margin, double overlap, std::string& error) {
    const TemplatePaper* paper = &paper_in;
    const TemplateOptions options{paper_in.Name, margin, overlap};
    if (!Is_Size(options.Margin) || !Is_Size(options.Overlap)) {
        error = Said(template_text::Sizes_Out_Of_Range, {Format(Largest_Mm, "0")});
        return std::nullopt;
    }
    // Both ways up, the parts taken largest, widest or tallest first: the fewest printed
    // sheets win, then the fewest parts split over sheets, then the smallest grid.
    const std::vector<TemplatePart> parts = Template_Parts(state);
    for (const TemplatePart& part : parts)
        if (const MmRect box = Part_Extent(part);
            !std::isfinite(box.left) || !std::isfinite(box.right) || !std::isfinite(box.top) ||
            !std::isfinite(box.bottom)) {
            error = Said(template_text::No_Printable_Size);
            return std::nullopt;
        }
    // More sheets than can be made whatever the layout: no layout is sought
    if (const auto grid = Tile_One_Way(0, 0, *paper, options.Margin, options.Overlap, false)) {
        if (Fewest_Sheets_Possible(parts, *grid) > Most_Sheets) {
            error = Said(template_text::More_Sheets_Than_Made,
                         {Format(Most_Sheets, "0"), paper->Name, Format(Most_Sheets, "0")});
            return std::nullopt;
        }
    }
    // More sheets than a builder prints at once: the parts are laid out in a strip and tiled
    // whole, without the search for the fewest sheets, whose work grows with the sheets each
    // part spans (a layout of thousands would take minutes).
    if (const auto grid = Tile_One_Way(0, 0, *paper, options.Margin, options.Overlap, false);
        grid && Fewest_Sheets_Possible(parts, *grid) > Most_Sheets_Packed) {
        TemplateLayout layout = Lay_Out(parts);
        std::optional<Tiling> tiles =
            Tile(layout.Width, layout.Height, *paper, options.Margin, options.Overlap, error);
        if (!tiles) return std::nullopt;
        if (tiles->Sheets > Most_Sheets) {
            error = Said(template_text::Sheets_Than_Made,
                         {Format(tiles->Sheets, "0"), paper->Name, Format(Most_Sheets, "0")});
            return std::nullopt;
        }
        Place_Labels(layout, *tiles);
        return TemplatePlan{std::move(layout), *tiles, paper->Name};
    }
    std::optional<TemplatePlan> best;
    using Score = std::tuple<double, int, double>;
    Score best_score{};
    for (bool landscape : {false, true}) {
        const auto grid = Tile_One_Way(0, 0, *paper, options.Margin, options.Overlap, landscape);
        if (!grid) continue;
        for (PackOrder order :
             {PackOrder::Largest_First, PackOrder::Widest_First, PackOrder::Tallest_First}) {
            PackedTemplates packed = Pack_On_Sheets(parts, *grid, order);
            Place_Labels(packed.Layout, packed.Tiles);
            const Score score{packed.Tiles.Sheets, packed.Split_Parts,
                              static_cast<double>(packed.Tiles.Columns) * packed.Tiles.Rows};
            if (!best || score < best_score) {
                best = TemplatePlan{std::move(packed.Layout), packed.Tiles, paper->Name};
                best_score = score;
            }
        }
    }
    if (!best) {
        error = No_Room_Message(*paper, options.Margin, options.Overlap);
        return std::nullopt;
    }
    TemplatePlan& plan = *best;
    if (plan.Tiles.Sheets > Most_Sheets) {
        error = Said(template_text::Sheets_Than_Made,
                     {Format(plan.Tiles.Sheets, "0"), plan.Paper_Name, Format(Most_Sheets, "0")});
        return std::nullopt;
    }
    return best;
}

std::optional<std::string> Write_Templates_Pdf(const State& state, const TemplatePlan& plan,
                                               const std::string& path) {
    const Tiling& t = plan.Tiles;
    const Sheet sheet{t.Paper_Width * Points_Per_Mm, t.Paper_Height * Points_Per_Mm,
                      t.Margin * Points_Per_Mm};
    std::string error;
    const auto canvas = Make_Page_Canvas(PageFormat::Pdf, sheet, Pdf_Dpi,
                                         Said(template_text::Templates_Title, {state.Design.Glider_Name}),
                                         Pdf_Dpi, error);
    if (!canvas) return error;
    const TemplateSheets sheets{plan.Layout, t, state.Design.Glider_Name, plan.Paper_Name, state.Display_Units};
    std::vector<std::string> files;
    if (!Print_Template_Sheets(*canvas, sheets) || !canvas->Finish(files, error) || files.size() != 1)
        return error.empty() ? Said(template_text::Pdf_Failed) : error;
    return Replace_File(path, files[0]);
}

}  // namespace vanu
