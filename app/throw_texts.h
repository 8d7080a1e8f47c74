// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of Throw It: its readouts, the sentence on the flight and the line that says where
// "Will it Fly?" and a second model disagree, in the window and in vanu-cli.
#pragma once

#include "model/text_mark.h"

namespace vanu::throw_texts {

// readouts
inline const char* const Distance = VANU_TEXT("Vanu", "Distance");
inline const char* const Time_Aloft = VANU_TEXT("Vanu", "Time aloft");
inline const char* const Glide_Speed = VANU_TEXT("Vanu", "Glide speed");
inline const char* const Glide_Angle = VANU_TEXT("Vanu", "Glide angle");
inline const char* const Phugoid = VANU_TEXT("Vanu", "Phugoid");
inline const char* const Short_Period = VANU_TEXT("Vanu", "Short period");
inline const char* const Flight = VANU_TEXT("Vanu", "Flight");
inline const char* const Note = VANU_TEXT("Vanu", "Note");

inline const char* const Metres = " m";
inline const char* const Metres_Per_Second = " m/s";
inline const char* const None = VANU_TEXT("Vanu", "none");
// the readouts' figures, whole, their figures at the places %1, %2, ...
inline const char* const Angle = VANU_TEXT("Vanu", "%1 degrees");
inline const char* const Time_Landed = VANU_TEXT("Vanu", "%1 s");
inline const char* const Time_Aloft_Still = VANU_TEXT("Vanu", "%1 s (still aloft)");
// %1 the period in seconds, %2 the damping ratio
inline const char* const Phugoid_Mode = VANU_TEXT("Vanu", "period %1 s, damping ratio %2");
inline const char* const No_Phugoid = VANU_TEXT("Vanu", "none (the slow motion does not swing)");
inline const char* const Real_Roots = VANU_TEXT("Vanu", "real roots %1 and %2 per second");
// %1 the real part, %2 the imaginary part, %3 the period in seconds, %4 the damping ratio
inline const char* const Root_Pair = VANU_TEXT("Vanu", "a pair %1 ± %2i per second (period %3 s, damping ratio %4)");

// the sentence on the flight: how it flies, then where it ends
inline const char* const Steady = VANU_TEXT("Vanu", "A steady glide: it settles on its glide path");
inline const char* const Phugoid_Flight =
    VANU_TEXT("Vanu", "A gentle phugoid: it swings slowly up and down about its glide path");
inline const char* const Stalls = VANU_TEXT("Vanu", "It climbs and stalls: a surface passes its stall angle");
// %1 the time in seconds in which the pitch doubles
inline const char* const Pitches_Away = VANU_TEXT("Vanu", "It pitches away: its pitch runs off, doubling every %1 s,");
// %1 how it flies, %2 the distance, %3 the time in seconds
inline const char* const Lands = VANU_TEXT("Vanu", "%1 and lands %2 m away after %3 s.");
inline const char* const Lands_Feet = VANU_TEXT("Vanu", "%1 and lands %2 ft away after %3 s.");
// %1 how it flies, %2 the time in seconds, %3 the distance
inline const char* const Aloft = VANU_TEXT("Vanu", "%1 and is still aloft after %2 s, %3 m away.");
inline const char* const Aloft_Feet = VANU_TEXT("Vanu", "%1 and is still aloft after %2 s, %3 ft away.");
// %1 why not
inline const char* const No_Flight = VANU_TEXT("Vanu", "No flight: %1.");

// notes
inline const char* const No_Glide =
    VANU_TEXT("Vanu", "no steady glide was found for this design: the glide and its modes have no figures.");
inline const char* const Sentence_Gap = " ";

// where "Will it Fly?" and a second model disagree: %1 the static margin of the two-surface
// formula, %2 the simulation's divergent root, %3 the vortex lattice's static margin
inline const char* const Disagree_Root = VANU_TEXT("Vanu",
    "\"Will it Fly?\" says it will fly, with a static margin of %1 by the two-surface formula, but the flight "
    "simulation finds it pitches away (a root of +%2 per second).");
inline const char* const Disagree_Lattice = VANU_TEXT("Vanu",
    "\"Will it Fly?\" says it will fly, with a static margin of %1 by the two-surface formula, but the vortex "
    "lattice gives a static margin of %3.");
inline const char* const Disagree_Both = VANU_TEXT("Vanu",
    "\"Will it Fly?\" says it will fly, with a static margin of %1 by the two-surface formula, but the flight "
    "simulation finds it pitches away (a root of +%2 per second) and the vortex lattice gives a static margin of %3.");
// the report reckons a canard's glide as a tail's: %1 the report's glide angle in degrees
inline const char* const Canard_Glide = VANU_TEXT("Vanu",
    "For a canard \"Will it Fly?\" reckons the glide with the canard counted as a tail (nine tenths of its "
    "lift, in the wing's downwash) and gives a glide angle of %1 degrees; the flight simulation flies the canard "
    "in free air.");

// the picture
inline const char* const Legend_Path = VANU_TEXT("Vanu", "path");
inline const char* const Legend_Stall = VANU_TEXT("Vanu", "a surface past its stall angle (dashed)");
// %1 the height with its unit
inline const char* const Hand = VANU_TEXT("Vanu", "hand %1");
inline const char* const Metre_Mark = " m";
inline const char* const Foot_Mark = " ft";
inline const char* const Enlarged = VANU_TEXT("Vanu", "glider drawn %1 times its size");
inline const char* const No_Picture = VANU_TEXT("Vanu", "No flight to show.");

}  // namespace vanu::throw_texts
