// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/throw_model.h"

#include <cmath>
#include <initializer_list>

#include "analysis/panel_moments.h"
#include "model/text_mark.h"

namespace vanu {

namespace {

// Why a design has no flight model.
// why a design has no flight, shown in the language shown where it is shown
const char* const No_Mass = VANU_TEXT("Vanu", "the glider has no mass");
const char* const At_Neutral_Point = VANU_TEXT("Vanu",
    "the center of gravity is exactly at the neutral point, where no stabilizer angle trims the glider");
const char* const No_Trim = VANU_TEXT("Vanu", "the analysis finds no trim for this design");
const char* const No_Inertia = VANU_TEXT("Vanu", "the glider's pitch inertia cannot be worked out");

constexpr double G_Cm2_To_Kg_M2 = 1e-7;  // g cm^2 to kg m^2
constexpr double Cm_To_M = 0.01;

bool All_Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

const char* Why_Not_Trimmed(Flight_Problem problem) {
    switch (problem) {
        case Flight_Problem::No_Mass: return No_Mass;
        case Flight_Problem::CG_At_NP: return At_Neutral_Point;
        default: return No_Trim;
    }
}

}  // namespace

double Pitch_Inertia(const GliderDesign& d, const Configuration& c, const Mass_Balance& b,
                     const Glider_Panels& panels) {
    const double M = b.Total_Mass;
    if (!(M > 0)) return 0;
    const double x_cg = b.CG;
    // areal density of each surface, g/cm^2, from the masses of the mass model
    auto density = [&](int i) { return b.Area[i] > 0 ? static_cast<double>(b.Mass[i]) / b.Area[i] : 0.0; };

    // the vertical tail's mass stands above the fuselage line and lifts the CG with it
    const Panel& fin = panels[VerticalTail];
    const double fin_density = density(VerticalTail);
    const double z_cg = fin_density * Height_Moment(fin) / M;

    const double L = d.Fuse_Length, depth = c.Fuse_Depth;
    const double m_f = b.Fuse_Mass, m_n = d.Nose_Mass;
    double I = m_n * (x_cg * x_cg + z_cg * z_cg);
    const double arm_f = L / 2 - x_cg;
    I += m_f * (L * L / 12 + depth * depth / 12 + arm_f * arm_f + z_cg * z_cg);
    for (int i : {Wing, Stabilizer}) {
        // two mirror-image panels, flat on the fuselage line
        I += density(i) * Panel_Count(i) * Second_Moment_X(panels[i], x_cg);
        I += static_cast<double>(b.Mass[i]) * z_cg * z_cg;
    }
    I += fin_density * (Second_Moment_X(fin, x_cg) + (fin.Span > 0 ? Height_Second_Moment(fin, z_cg) : 0));
    return I;
}

Throw_Model Throw_Model_Of(const GliderDesign& d, const Configuration& c, float section_stall_angle) {
    Throw_Model m;
    const Glider_Panels panels = Panels_Of(d);
    const Mass_Balance b = Balance_Of(d, c, panels);
    const Flight_Evaluation t = Evaluate_Trim(d, c, b, panels, section_stall_angle);
    if (t.Ending_Problem != Flight_Problem::None) {
        m.Why_Not = Why_Not_Trimmed(t.Ending_Problem);
        return m;
    }
    const Flight_Figures& f = t.Figures;
    m.Canard = t.Canard;

    m.Wing.Area = b.Area[Wing] / Cm2_Per_M2;
    m.Wing.Slope = f.a_w;
    m.Wing.Stall = Stall_Angle(f.A_w, panels[Wing], f.a_w, c.Airfoil_Cla, section_stall_angle);
    m.Wing.Arm = (static_cast<double>(b.CG) - t.AC_X[Wing]) * Cm_To_M;
    m.Wing.Efficiency = 1;
    m.Wing.Incidence = 0;

    m.Stabilizer.Area = b.Area[Stabilizer] / Cm2_Per_M2;
    m.Stabilizer.Slope = f.a_h;
    m.Stabilizer.Stall = Stall_Angle(f.A_h, panels[Stabilizer], f.a_h, c.Airfoil_Cla, section_stall_angle);
    m.Stabilizer.Arm = (static_cast<double>(b.CG) - t.AC_X[Stabilizer]) * Cm_To_M;
    // the analysis's own efficiencies, in its single precision
    m.Stabilizer.Efficiency = t.Canard ? Factor<float>(Canard_Efficiency) : Factor<float>(Stab_Efficiency);
    m.Stabilizer.Incidence = t.i_h;

    // a tail flies in the wing's downwash, a canard in free air
    m.Downwash = t.Canard ? 0 : t.Ea;
    m.Air_Density = c.Air_Density;
    m.CDo = f.CDo;
    m.Induced = 1 / (PI * t.e * f.A_w);
    m.Mass = b.Total_Mass / G_Per_Kg;
    m.Gravity = Factor<float>(Gravity);
    m.Inertia_G_Cm2 = Pitch_Inertia(d, c, b, panels);
    m.Inertia = m.Inertia_G_Cm2 * G_Cm2_To_Kg_M2;
    m.Trim_Alpha = f.Alpha;
    m.Throw_Speed = t.V;

    if (!All_Finite({m.Wing.Area, m.Wing.Slope, m.Wing.Stall, m.Wing.Arm, m.Stabilizer.Area, m.Stabilizer.Slope,
                     m.Stabilizer.Stall, m.Stabilizer.Arm, m.Stabilizer.Incidence, m.Downwash, m.Air_Density,
                     m.CDo, m.Induced, m.Mass, m.Trim_Alpha, m.Throw_Speed}) ||
        !(m.Mass > 0) || !(m.Air_Density > 0) || !(m.Wing.Area > 0)) {
        m.Why_Not = No_Trim;
        return m;
    }
    if (!(m.Inertia > 0) || !std::isfinite(m.Inertia)) {
        m.Why_Not = No_Inertia;
        return m;
    }
    m.Trimmed = true;
    return m;
}

}  // namespace vanu
