// SPDX-License-Identifier: GPL-3.0-or-later
// The full-size templates of a design: its parts at 1:1, laid out and tiled over sheets
// of paper, written as a PDF with an index sheet first.
#pragma once

#include <optional>
#include <string>

#include "model/state.h"
#include "plans/template_layout.h"

namespace vanu {

struct TemplateOptions {
    std::string Paper = "A4";
    double Margin = 10;   // mm left blank along each edge of the paper
    double Overlap = 10;  // mm that neighbouring sheets share
};

struct TemplatePlan {
    TemplateLayout Layout;
    Tiling Tiles;
    std::string Paper_Name;  // as the paper table spells it
};

// Most printers leave this much of each edge unprinted; a smaller margin loses what lies there.
inline constexpr double Least_Printable_Margin = 3;  // mm

// The warning for a margin (mm) below what most printers print, or nothing; in imperial units
// it names the margin in inches, as the window shows it.
std::optional<std::string> Margin_Warning(double margin, Units units = Units::Metric);

// More sheets than this are never made: no printer run or PDF of that size serves anyone.
inline constexpr double Most_Sheets = 10000;
// Beyond this many sheets the templates are tiled as one strip of parts, not packed.
inline constexpr double Most_Sheets_Packed = 200;

// The layout and tiling, or nothing with `error` saying what is wrong with the options
// (an unknown paper, a margin or overlap that is not a size, paper too small for them).
std::optional<TemplatePlan> Plan_Templates(const State& state, const TemplateOptions& options,
                                           std::string& error);
// The same on a paper of any size (a printer's own), `name` as it is to be shown.
std::optional<TemplatePlan> Plan_Templates_On(const State& state, const TemplatePaper& paper,
                                              double margin, double overlap, std::string& error);

// The index sheet and every sheet as one PDF, written atomically; the error text on failure.
std::optional<std::string> Write_Templates_Pdf(const State& state, const TemplatePlan& plan,
                                               const std::string& path);

}  // namespace vanu
