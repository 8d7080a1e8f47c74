// SPDX-License-Identifier: GPL-3.0-or-later
// The frame the three plan pages share: the run's page values, the border, the heading
// block with footer and "Front" arrow, arrowheads, dimension labels and the fit-to-page
// reduction. The pages themselves are in pages.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analysis/panel.h"
#include "model/state.h"
#include "plans/canvas.h"

namespace vanu {

// What the plan printer keeps for one print run; lengths in centimetres.
struct PlanRun {
    PlanCanvas& Canvas;
    const State& Glider;
    float PageWidth = 0;
    float PageHeight = 0;
    float HalfLine = 0;         // measured on page 1, the spacing unit of all three pages
    float RemainingHeight = 0;  // from the heading rule down to the bottom of the page
    float RuleY = 0;            // y of the heading rule
    float pscale = 1;           // drawing scale of the fuselage plan
    PagePoint Footer_Corner = {0, 0};  // top-left of the footer, in page centimetres
    // Top of the note that a drawing is shown reduced, in page centimetres; the note spans
    // the page's width from there down to the footer. Negative while there is none.
    float Note_Top = -1;
};

// Page setup and border; starts every page.
void Print_Border(PlanRun& run);

// Steps of the heading block: title, heading lines, rule, footer and "Front" arrow.
// `page` is 1, 2 or 3; page 1 also measures HalfLine.
void Print_Heading(PlanRun& run, int page, const std::string& title,
                   const std::vector<std::string>& heading_lines);

// Arrowheads with the tip at (x, y), `size` long from tip to base, in drawing units.
void Arrow_Up(PlanCanvas& canvas, float x, float y, float size);
void Arrow_Down(PlanCanvas& canvas, float x, float y, float size);
void Arrow_Left(PlanCanvas& canvas, float x, float y, float size);
void Arrow_Right(PlanCanvas& canvas, float x, float y, float size);

// Prints a dimension label with its top-left corner at (x, y), in drawing units. A label
// that would fall outside the printable area or over the footer is moved the least
// distance that keeps it inside and clear of it (a printer drops what lies outside).
void Print_Dimension_Label(PlanRun& run, const std::string& label, float x, float y);

// The one line, at the bottom left of the page, saying that a drawing too large for the
// page even at the smallest factor is shown reduced and where it is at true size. In page
// centimetres: call it before a user scale is installed.
void Note_Shown_Reduced(PlanRun& run);

// A length as its dimension label: one decimal, a blank and "cm" ("12.5 cm").
std::string Dimension_Label(float value);
// The same in the units the run's state shows: "4.92 in" in imperial.
std::string Dimension_Label(const PlanRun& run, float value);
// A figure of the heading or data lines in the run's units: in metric the number put into
// `metric_sentence` ("%1 grams") in the language shown, or the value converted with the
// imperial unit ("0.282 oz", "12.4 mph").
std::string Plan_Figure(const PlanRun& run, double value, Quantity quantity, const char* metric_pattern,
                        const char* metric_sentence);

// The fit-to-page rule: lowers `factor` by 0.05 while `too_big(factor)` holds, but never
// below 0.05, so that no drawing is reduced to nothing.
float Reduce_To_Fit(float factor, const std::function<bool(float)>& too_big);

}  // namespace vanu
