// Panel geometry: the area, the first moment of area and the aerodynamic centre of one
// straight-tapered, possibly swept trapezoid standing on the fuselage.
#include "analysis/geometry.h"

#include <cmath>

#include "model/design.h"

namespace vanu {

namespace {

// Leading-edge slope: cm of X per cm of span.
float LE_Slope(float le_angle) { return static_cast<float>(std::tan(le_angle * PI / 180)); }

// Trailing-edge slope: the tip's trailing edge lies c_t + s * m_LE aft of the root leading
// edge, the root's trailing edge c_r aft of it.
float TE_Slope(float s, float c_r, float taper, float m_le) {
    return (taper * c_r + s * m_le - c_r) / s;
}

}  // namespace

float Calc_Area(float s, float c_r, float taper, float le_angle) {
    float m_le = LE_Slope(le_angle);
    float m_te = TE_Slope(s, c_r, taper, m_le);
    return 0.5f * s * s * (m_te - m_le) + s * c_r;
}

float Calc_Moment(float s, float c_r, float taper, float le_angle) {
    float m_le = LE_Slope(le_angle);
    float m_te = TE_Slope(s, c_r, taper, m_le);
    return s * s * s * (m_te * m_te - m_le * m_le) / 6 + 0.5f * s * s * m_te * c_r +
           0.5f * s * c_r * c_r;
}

float Calc_AC(float s, float c_r, float taper, float le_angle) {
    // The aerodynamic centre lies at the quarter point of the mean aerodynamic chord.
    float c_mac = (2.0f / 3.0f) * c_r * (1 + taper + taper * taper) / (1 + taper);
    float y_mac = (s / 3) * (1 + 2 * taper) / (1 + taper);
    return y_mac * static_cast<float>(std::tan(le_angle * PI / 180)) + c_mac / 4;
}

}  // namespace vanu
