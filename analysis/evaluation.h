// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation number: a single figure of merit of a design that flies.
#pragma once

#include <string_view>

#include "model/design.h"
#include "model/text_mark.h"

namespace vanu {

// The figures of the flight analysis that the evaluation and the statistics show.
struct Flight_Figures {
    float Alpha = 0;    // flight angle of attack, radians
    float Alpha_S = 0;  // stall angle, radians (the canard's for a canard design)
    float V_S = 0;      // stall velocity, km/h
    float CL = 0;
    float CD = 0;
    float Gamma = 0;    // glide angle, radians
    float CDo = 0;
    float A_w = 0;
    float A_h = 0;
    float a_w = 0;      // lift-curve slopes, 1/radian
    float a_h = 0;
};

// The six terms of the evaluation number, in the order they are summed.
struct Evaluation_Terms {
    float Stall_Margin = 0;    // 5 alpha_s / alpha
    float Drag = 0;            // 2 / CDo
    float Aspect_Ratios = 0;   // (A_w + A_h) / 2
    float Glide = 0;           // 30 degrees / gamma
    float Taper = 0;           // 5 / taper for each surface
    float Stall_Velocity = 0;  // -10 V_s / velocity
    float Number = 0;          // the running sum
    bool Valid = false;        // false when a term has no value (a zero flight angle of attack)
};
Evaluation_Terms Evaluate(const GliderDesign& design, const Flight_Figures& figures);

// What the evaluation line shows instead of a number that has no value.
inline constexpr std::string_view No_Evaluation_Zero_Alpha =
    VANU_TEXT("Vanu", "-- (none at a zero flight angle of attack)");
inline constexpr std::string_view No_Evaluation = VANU_TEXT("Vanu", "-- (none for this design)");

}  // namespace vanu
