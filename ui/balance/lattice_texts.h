// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the vortex lattice's rows in the Balance window.
#pragma once

#include <QtGlobal>

namespace vanu::lattice_texts {

inline const char* const Neutral_Point = QT_TRANSLATE_NOOP("Vanu", "Neutral point by the vortex lattice");
inline const char* const Margin = QT_TRANSLATE_NOOP("Vanu", "Static margin of the mean chord by the vortex lattice");
inline const char* const Which_Is_Which =
    QT_TRANSLATE_NOOP("Vanu", "Will it Fly? and every other figure here go by the two-surface formula; "
    "the vortex lattice is a second opinion.");
inline const char* const Computing = QT_TRANSLATE_NOOP("Vanu", "computing...");
inline const char* const Cannot = QT_TRANSLATE_NOOP("Vanu", "cannot be computed");
// %1 why not
inline const char* const Cannot_Because = QT_TRANSLATE_NOOP("Vanu", "cannot be computed: %1");
inline const char* const No_Finite_Figure = QT_TRANSLATE_NOOP("Vanu", "the lattice gave no finite figure");
inline const char* const Solve_Failed = QT_TRANSLATE_NOOP("Vanu", "the lattice could not be solved");
inline const char* const Cm = QT_TRANSLATE_NOOP("Vanu", " cm");
// the tooltip of the neutral point: the three lattices the figure is extrapolated from, each
// its strips on each half, its elements along the chord and the neutral point it gives
inline const char* const From_Lattices =
    QT_TRANSLATE_NOOP("Vanu", "Extrapolated from three lattices (strips on each half by elements along the chord): "
    "%1 by %2 gives %3; %4 by %5 gives %6; %7 by %8 gives %9.");

}  // namespace vanu::lattice_texts
