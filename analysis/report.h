// SPDX-License-Identifier: GPL-3.0-or-later
// The report of "Will it Fly?": its three forms of appended text and every problem and note
// it can hold, word for word as the user reads them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/text_mark.h"

namespace vanu {

// headline: a blank line, then the text.
void Append_Headline(std::string& report, std::string_view text);
// line: a line break, then the text.
void Append_Line(std::string& report, std::string_view text);
// remedy: a line break, two tabs, then the text.
void Append_Remedy(std::string& report, std::string_view text);

// A problem or note: its headline, the lines under it (the last of which is "You should:" or
// "You may:") and its remedies; empty entries are left out. Each text is composed in the
// language shown (Said): the English as it stands when none is set.
struct Report_Block {
    std::string_view Headline;
    std::string_view Lines[3];
    std::string_view Remedies[4];
};
void Append_Block(std::string& report, const Report_Block& block);

// The report's tab counts are made for the widths of its English labels. In another language
// each figure after a label goes to the first tab stop past the widest label, so the figures
// stand in one column again; lines that start with tabs (the remedies) stay as they are.
// `stops_reached(label)` is the number of tab stops the label's end has passed, plus one: the
// stop a single tab after it leads to, in the font and tab width the report is shown with.
std::string Figures_Lined_Up(std::string_view report, const std::function<int(std::string_view)>& stops_reached);

// A problem's headline as one sentence, its first line joined to it where the headline runs
// on into it, in the language shown: "The center of gravity is behind the neutral point."
std::string Block_Sentence(const Report_Block& block);

inline constexpr std::string_view It_Will_Fly = VANU_TEXT("Vanu", "It will fly!");
inline constexpr std::string_view You_Should = VANU_TEXT("Vanu", "You should:");
inline constexpr std::string_view You_May = VANU_TEXT("Vanu", "You may:");

// Tail volume checks.
inline constexpr Report_Block VT_Small_Problem = {
    VANU_TEXT("Vanu", "The vertical tail is incorrectly placed or sized."),
    {You_Should},
    {VANU_TEXT("Vanu", "Increase its area, or"), VANU_TEXT("Vanu", "Move it further aft.")}};
inline constexpr Report_Block VT_Large_Note = {
    VANU_TEXT("Vanu", "The vertical tail may be larger than necessary."), {}, {}};
inline constexpr Report_Block Stab_Small_Problem = {
    VANU_TEXT("Vanu", "The stabilizer is probably incorrectly placed or sized."),
    {You_Should},
    {VANU_TEXT("Vanu", "Increase its area, or"), VANU_TEXT("Vanu", "Move it further aft (If it's a tail), or"),
     VANU_TEXT("Vanu", "Move it further forward (If it's a canard.)")}};
inline constexpr Report_Block Stab_Large_Note = {
    VANU_TEXT("Vanu", "The stabilizer may be larger than necessary."), {}, {}};

// The flight analysis.
inline constexpr Report_Block Lift_Problem = {
    VANU_TEXT("Vanu", "The lift required is too large for the design."),
    {You_Should},
    {VANU_TEXT("Vanu", "Increase the velocity, or"), VANU_TEXT("Vanu", "Increase the size of the wing, or"),
     VANU_TEXT("Vanu", "Decrease the mass at the nose.")}};

inline constexpr Report_Block CG_Problem = {
    VANU_TEXT("Vanu", "The center of gravity is behind the neutral point."),
    {VANU_TEXT("Vanu", "(The glider will be unstable)"), You_Should},
    {VANU_TEXT("Vanu", "Move the wing farther aft, or"), VANU_TEXT("Vanu", "Add more mass to the nose.")}};

// The static margin note's headline holds the margin formatted "(0.000)" at its place %1.
inline constexpr std::string_view Static_Margin_Headline =
    VANU_TEXT("Vanu", "The static margin for stability %1 is less than the recommended value (0.05).");
inline constexpr std::string_view Static_Margin_Pattern = "(0.000)";
inline constexpr Report_Block Static_Margin_Note = {
    "",  // the headline holds the margin
    {VANU_TEXT("Vanu", "(The glider may have marginal stability if the static margin is too close to zero.)"),
     You_May},
    {VANU_TEXT("Vanu", "Move the wing farther aft, or"), VANU_TEXT("Vanu", "Add more mass to the nose.")}};

inline constexpr Report_Block Stab_Angle_Problem = {
    VANU_TEXT("Vanu", "The required stabilizer angle is excessively large."),
    {You_Should},
    {VANU_TEXT("Vanu", "Decrease the mass at the nose."),
     VANU_TEXT("Vanu", "(Take steps to move the neutral point closer to the center of gravity.)")}};

// Its headline runs on into its first line; a language other than English gives the sentence
// whole, as the headline: this is the two joined, marked for translation.
inline constexpr std::string_view Canard_Stall_Sentence =
    VANU_TEXT("Vanu", "Under these conditions (angle of attack and canard angle), the canard has stalled.");
inline constexpr Report_Block Canard_Stall_Problem = {
    "Under these conditions (angle of attack and canard angle), the",
    {"canard has stalled.", You_Should},
    {VANU_TEXT("Vanu", "Increase the velocity, or"), VANU_TEXT("Vanu", "Decrease the mass at the nose, or"),
     VANU_TEXT("Vanu", "Increase the size of the stabilizer."),
     VANU_TEXT("Vanu", "(Take steps to move the neutral point closer to the center of gravity.)")}};

inline constexpr Report_Block Angle_Of_Attack_Problem = {
    VANU_TEXT("Vanu", "The flight angle of attack is quite large."),
    {VANU_TEXT("Vanu", "(The glider may fly, but it will stall easily.)"), You_Should},
    {VANU_TEXT("Vanu", "Increase the velocity, or"), VANU_TEXT("Vanu", "Decrease the mass to the nose, or"),
     VANU_TEXT("Vanu", "Increase the size of the wing.")}};

// Designs the analysis cannot put a figure on. Each ends the analysis like the problems above.

// The wood gives the glider no weight (or a negative one): nothing to hold up or balance.
inline constexpr Report_Block No_Mass_Problem = {
    VANU_TEXT("Vanu", "The estimated mass of the glider is zero or less."),
    {VANU_TEXT("Vanu", "(The glider cannot be balanced or trimmed without weight.)"), You_Should},
    {VANU_TEXT("Vanu", "Check the wing thickness and density in the configuration, or"),
     VANU_TEXT("Vanu", "Check the fuselage mass/length in the configuration, or"),
     VANU_TEXT("Vanu", "Add mass to the nose.")}};

// Configuration or design values so extreme that a figure of the analysis has no value.
inline constexpr Report_Block Unusable_Values_Problem = {
    VANU_TEXT("Vanu", "The design cannot be analyzed with these values."),
    {VANU_TEXT("Vanu", "(A figure of the analysis has no value for this design and configuration.)"), You_Should},
    {VANU_TEXT("Vanu", "Check the values of the configuration, or"),
     VANU_TEXT("Vanu", "Return the design to more usual sizes.")}};

// Centre of gravity exactly at the neutral point: the stabilizer angle that trims has no value.
inline constexpr Report_Block No_Trim_Problem = {
    VANU_TEXT("Vanu", "The center of gravity is exactly at the neutral point."),
    {VANU_TEXT("Vanu", "(The glider has no stability, so no stabilizer angle will trim it.)"), You_Should},
    {VANU_TEXT("Vanu", "Move the wing farther aft, or"), VANU_TEXT("Vanu", "Add more mass to the nose.")}};

// The lift at the stall angle is not positive (a short wing in the downwash of a large
// stabilizer): the stall velocity has no value.
inline constexpr Report_Block No_Stall_Lift_Problem = {
    VANU_TEXT("Vanu", "The design makes no lift at its stall angle."),
    {VANU_TEXT("Vanu", "(The stall velocity cannot be estimated.)"), You_Should},
    {VANU_TEXT("Vanu", "Increase the wing span, or"), VANU_TEXT("Vanu", "Decrease the size of the stabilizer.")}};

// The trimmed lift is not positive: the glide angle has no value.
inline constexpr Report_Block No_Glide_Lift_Problem = {
    VANU_TEXT("Vanu", "The design makes no lift in trimmed flight."),
    {VANU_TEXT("Vanu", "(The glide angle cannot be estimated.)"), You_Should},
    {VANU_TEXT("Vanu", "Increase the wing span, or"), VANU_TEXT("Vanu", "Decrease the size of the stabilizer.")}};

// A wing so slender that the drag estimate comes out at zero or below, so that the glider
// would glide level or climb: the glide angle has no value.
inline constexpr Report_Block No_Drag_Problem = {
    VANU_TEXT("Vanu", "The drag of a wing this slender cannot be estimated."),
    {VANU_TEXT("Vanu", "(The glide angle cannot be estimated.)"), You_Should},
    {VANU_TEXT("Vanu", "Decrease the wing span, or"), VANU_TEXT("Vanu", "Increase the wing root chord.")}};

}  // namespace vanu
