// Panel geometry: one straight-tapered, possibly swept trapezoid on the fuselage.
#pragma once

namespace vanu {

// s panel span, c_r root chord, taper tip/root, le_angle leading-edge sweep in degrees.
float Calc_Area(float s, float c_r, float taper, float le_angle);
float Calc_Moment(float s, float c_r, float taper, float le_angle);
float Calc_AC(float s, float c_r, float taper, float le_angle);

}  // namespace vanu
