// "Will it Fly?": stability, trim and stall of the wing and horizontal stabilizer, with the
// verdict and its advice written into the report.
#include "analysis/flight.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "analysis/analysis.h"
#include "analysis/geometry.h"
#include "analysis/report.h"
#include "model/format.h"

namespace vanu {

namespace {

const std::string Margin_Pattern{Static_Margin_Pattern};

constexpr float Gravity = 9.806f;       // m/s^2
constexpr float Kmh_To_Ms = 0.2778f;    // km/h to m/s
constexpr float Stab_Efficiency = 0.9f;  // dynamic pressure at the stabilizer over that at the wing
constexpr float Stab_Angle_Limit = 5;    // degrees
constexpr float Margin_Recommended = 0.05f;

float Tan_Degrees(float degrees) { return static_cast<float>(std::tan(degrees * PI / 180)); }

// Lift-curve slope of a surface of aspect ratio A and leading-edge sweep (degrees).
float Lift_Slope(float A, float le_angle, float a_0) {
    double t = Tan_Degrees(le_angle);
    return static_cast<float>(2 * 1.07 * A * PI /
                              (2 + std::sqrt(4 + A * A * 4 * PI * PI * (1 + t * t) / (a_0 * a_0))));
}

// Stall angle (radians) of a surface from the section's stall angle, swept at the quarter chord.
float Stall_Angle(float A, float taper, float le_angle, float a, float a_0, float section_stall) {
    float qc_sweep = static_cast<float>(std::atan(Tan_Degrees(le_angle) - (1 - taper) / (A * (1 + taper))));
    return static_cast<float>(0.9 * a_0 * section_stall * (PI / 180) * std::cos(qc_sweep) / a);
}

bool All_Finite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

void Analyze(State& state) {
    Flight_Trace trace;
    Analyze(state, trace);
}

void Analyze(State& state, Flight_Trace& t) {
    GliderDesign& d = state.Design;
    AnalysisResult& r = state.Result;
    Surface& w = d.Surfaces[Wing];
    Surface& h = d.Surfaces[Stabilizer];
    Surface& v = d.Surfaces[VerticalTail];
    const Configuration& c = d.Configuration;
    Flight_Figures& f = t.Figures;
    std::string& report = r.Report;

    // 1
    r.Flyable = true;
    report.clear();
    report.reserve(2600);
    state.View.Info_Text.clear();

    // The steps run in a block that is left at the first problem that ends the analysis.
    do {
        // 2: aerodynamic centres; the wing and stabilizer are measured on one half panel.
        w.AC_X = w.X_Location + Calc_AC(w.Span / 2, w.Root_Chord, w.Taper_Ratio, w.LE_Angle);
        h.AC_X = h.X_Location + Calc_AC(h.Span / 2, h.Root_Chord, h.Taper_Ratio, h.LE_Angle);
        v.AC_X = v.X_Location + Calc_AC(v.Span, v.Root_Chord, v.Taper_Ratio, v.LE_Angle);
        const float x_acw = w.AC_X;
        const float x_ach = h.AC_X;
        const float S_w = w.Area;
        const float S_h = h.Area;
        const float S_v = v.Area;
        const float M = r.Total_Mass;
        const float x_cg = r.CG;
        const float L = d.Fuse_Length;
        const float rho = c.Air_Density;
        const float a_0 = c.Airfoil_Cla;

        // 3, 4
        f.A_w = w.Span * w.Span / S_w;
        f.A_h = h.Span * h.Span / S_h;
        t.e = static_cast<float>(1.78 * (1 - 0.045 * std::pow(f.A_w, 0.68)) - 0.64);

        // 5, 6
        t.W = M * Gravity / 1000;
        t.V = d.Velocity * Kmh_To_Ms;
        t.c_bar = S_w / w.Span;
        t.r_h = S_h / S_w;

        // 7: both faces of every surface and the six faces of the fuselage stick.
        const float wf = c.Fuse_Width;
        const float df = c.Fuse_Depth;
        float S_wet = 2 * S_w + 2 * S_h + 2 * S_v + 2 * wf * df + 2 * wf * L + 2 * df * L;
        f.CDo = 0.0055f * S_wet / S_w;

        // 8, 9
        f.a_w = Lift_Slope(f.A_w, w.LE_Angle, a_0);
        f.a_h = Lift_Slope(f.A_h, h.LE_Angle, a_0);
        t.Ea = static_cast<float>(2 * f.a_w / (PI * f.A_w));

        // 10
        Check_VT(state);
        Check_Stab(state);

        // 11
        f.Alpha_S = Stall_Angle(f.A_w, w.Taper_Ratio, w.LE_Angle, f.a_w, a_0, state.Section_Stall_Angle);

        // A glider without weight cannot be trimmed, and a damaged configuration can leave a
        // figure without value; both are verdicts, reported before the lift check.
        if (std::isfinite(M) && M <= 0) {
            r.Flyable = false;
            Append_Block(report, No_Mass_Problem);
            break;
        }
        const float q_s = 0.5f * rho * t.V * t.V * (S_w / 10000);
        t.Lift_Capacity = q_s * (f.a_w * f.Alpha_S + Stab_Efficiency * t.r_h * f.a_h * f.Alpha_S);
        if (!All_Finite({x_acw, x_ach, v.AC_X, S_w, S_h, S_v, x_cg, f.A_w, f.A_h, t.e, t.W, t.V, t.c_bar,
                         t.r_h, f.CDo, f.a_w, f.a_h, t.Ea, f.Alpha_S, t.Lift_Capacity}) ||
            t.c_bar == 0) {
            r.Flyable = false;
            Append_Block(report, Unusable_Values_Problem);
            break;
        }

        // 12: the stabilizer is counted at the wing's stall angle, without incidence or downwash.
        if (t.W > t.Lift_Capacity) {
            r.Flyable = false;
            Append_Block(report, Lift_Problem);
            break;
        }

        // 13: a stabilizer ahead of the CG is a canard; exactly at it counts as a tail.
        t.VH = (x_ach - x_cg) * S_h / (t.c_bar * S_w);
        t.Canard = t.VH < 0;

        // 14: the tail works in the wing's downwash, the canard in free air.
        const float k_h = Stab_Efficiency * t.r_h * f.a_h;
        const float k_t = t.Canard ? k_h : k_h * (1 - t.Ea);
        t.Hn = (f.a_w * x_acw / t.c_bar + k_t * x_ach / t.c_bar) / (f.a_w + k_t);
        const float cg_chords = x_cg / t.c_bar;
        if (!All_Finite({t.Hn, cg_chords})) {
            r.Flyable = false;
            Append_Block(report, Unusable_Values_Problem);
            break;
        }

        // 15
        if (cg_chords > t.Hn) {
            r.Flyable = false;
            Append_Block(report, CG_Problem);
            break;
        }

        // 16, 17
        t.SM = t.Hn - cg_chords;
        if (t.SM < Margin_Recommended) {
            std::string headline;
            headline.reserve(96);
            headline.append(Static_Margin_Before);
            headline += Format(t.SM, Margin_Pattern);
            headline.append(Static_Margin_After);
            Append_Headline(report, headline);
            Append_Block(report, Static_Margin_Note);  // its lines and remedies
        }
        r.Neutral_Point = t.Hn * t.c_bar;

        // 18: pitching moment about the CG zero (alpha K3 = K2 i_h), lift coefficient K1
        // (alpha K4 + i_h K5 = K1).
        t.K1 = 2 * t.W / (rho * t.V * t.V * S_w / 10000);
        if (t.Canard) {
            t.K2 = t.r_h * f.a_h * (x_ach - x_cg) / t.c_bar;
            t.K3 = (f.a_w / t.c_bar) * (x_cg - x_acw) - t.r_h * f.a_h * (x_ach - x_cg) / t.c_bar;
            t.K4 = f.a_w + t.r_h * f.a_h;
            t.K5 = t.r_h * f.a_h;
        } else {
            t.K2 = k_h * (x_ach - x_cg) / t.c_bar;
            t.K3 = (f.a_w / t.c_bar) * (x_cg - x_acw) - k_h * (1 - t.Ea) * (x_ach - x_cg) / t.c_bar;
            t.K4 = f.a_w + k_h * (1 - t.Ea);
            t.K5 = k_h;
        }

        // 19: with the CG exactly at the neutral point no incidence trims the glider.
        if (t.K3 == 0) {
            r.Flyable = false;
            Append_Block(report, No_Trim_Problem);
            break;
        }
        t.i_h = t.K1 / ((t.K2 / t.K3) * t.K4 + t.K5);
        t.Stab_Degrees = static_cast<float>(static_cast<double>(t.i_h) * 180 / PI);
        if (!All_Finite({t.K1, t.K2, t.K3, t.K4, t.K5, t.i_h, t.Stab_Degrees})) {
            r.Flyable = false;
            Append_Block(report, Unusable_Values_Problem);
            break;
        }
        r.Stab_Angle = t.Stab_Degrees;

        // 20
        if (std::fabs(t.Stab_Degrees) > Stab_Angle_Limit) {
            r.Flyable = false;
            Append_Block(report, Stab_Angle_Problem);
            break;
        }

        // 21
        f.Alpha = (t.K2 / t.K3) * t.i_h;

        if (t.Canard) {
            // 22: from here on the stall angle is the canard's, which stalls first.
            f.Alpha_S = Stall_Angle(f.A_h, h.Taper_Ratio, h.LE_Angle, f.a_h, a_0, state.Section_Stall_Angle);
            t.Canard_Angle = f.Alpha + t.i_h;
            if (!All_Finite({f.Alpha, f.Alpha_S, t.Canard_Angle})) {
                r.Flyable = false;
                Append_Block(report, Unusable_Values_Problem);
                break;
            }
            if (f.Alpha_S < t.Canard_Angle) {
                r.Flyable = false;
                Append_Block(report, Canard_Stall_Problem);
                break;
            }
        } else {
            // 23: within one degree of the wing's stall.
            t.Stall_Limit = static_cast<float>(f.Alpha_S - 1 * PI / 180);
            if (!All_Finite({f.Alpha, t.Stall_Limit})) {
                r.Flyable = false;
                Append_Block(report, Unusable_Values_Problem);
                break;
            }
            if (f.Alpha > t.Stall_Limit) {
                r.Flyable = false;
                Append_Block(report, Angle_Of_Attack_Problem);
                break;
            }
        }

        // 24: both forms count the stabilizer as a tail, with its 0.9 and the downwash.
        t.CL_max = f.a_w * f.Alpha_S + k_h * (f.Alpha_S * (1 - t.Ea) + t.i_h);
        if (!(t.CL_max > 0)) {
            r.Flyable = false;
            Append_Block(report, std::isfinite(t.CL_max) ? No_Stall_Lift_Problem : Unusable_Values_Problem);
            break;
        }
        f.V_S = std::sqrt(2 * t.W / (rho * S_w * t.CL_max / 10000)) / Kmh_To_Ms;

        // 25
        f.CL = f.a_w * f.Alpha + k_h * (f.Alpha * (1 - t.Ea) + t.i_h);
        if (!(f.CL > 0)) {
            r.Flyable = false;
            Append_Block(report, std::isfinite(f.CL) ? No_Glide_Lift_Problem : Unusable_Values_Problem);
            break;
        }
        f.CD = static_cast<float>(f.CDo + f.CL * f.CL / (PI * t.e * f.A_w));
        if (std::isfinite(f.CD) && f.CD <= 0) {
            r.Flyable = false;
            Append_Block(report, No_Drag_Problem);
            break;
        }
        f.Gamma = std::atan(f.CD / f.CL);
        if (!All_Finite({f.V_S, f.CD, f.Gamma})) {
            r.Flyable = false;
            Append_Block(report, Unusable_Values_Problem);
            break;
        }

        // 26
        Append_Statistics(state, f);
    } while (false);

    // 27
    if (r.Flyable) report.insert(0, It_Will_Fly);
    state.View.Info_Text = report;
}

}  // namespace vanu
