// The flight analysis with the figures it reached, for the statistics and for tests that
// need to know how close a design came to a limit.
#pragma once

#include "analysis/evaluation.h"
#include "model/state.h"

namespace vanu {

struct Flight_Trace {
    Flight_Figures Figures;      // what the statistics section shows
    float W = 0;                 // weight, N
    float V = 0;                 // throwing velocity, m/s
    float e = 0;                 // Oswald efficiency
    float c_bar = 0;             // wing mean geometric chord, cm
    float r_h = 0;               // stabilizer area / wing area
    float Ea = 0;                // downwash gradient
    float Lift_Capacity = 0;     // N at the wing's stall angle
    float VH = 0;                // stabilizer volume about the CG
    bool Canard = false;
    float Hn = 0;                // neutral point in wing mean chords
    float SM = 0;                // static margin
    float K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0;
    float i_h = 0;               // stabilizer incidence, radians
    float Stab_Degrees = 0;      // the same in degrees
    float Stall_Limit = 0;       // tail: stall angle less one degree, radians
    float Canard_Angle = 0;      // canard: its own angle of attack, radians
    float CL_max = 0;
};

// Analyze, keeping the figures it reached in `trace`.
void Analyze(State& state, Flight_Trace& trace);

}  // namespace vanu
