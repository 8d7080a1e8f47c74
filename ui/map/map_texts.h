// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the Flyability Map window; the classes' words live in analysis/map_fields.cpp and
// the legend's in plans/map_picture.cpp, shared with vanu-cli's picture.
#pragma once

#include <QtGlobal>

namespace vanu::map_texts {

inline const char* const Title = QT_TRANSLATE_NOOP("Vanu", "Flyability Map");
inline const char* const Across_Label = QT_TRANSLATE_NOOP("Vanu", "&Across:");
inline const char* const Up_Label = QT_TRANSLATE_NOOP("Vanu", "&Up:");
inline const char* const Close = QT_TRANSLATE_NOOP("Vanu", "&Close");
inline const char* const Hint =
    QT_TRANSLATE_NOOP("Vanu", "Point at a cell for its verdict; click it (or choose it with the arrow keys and press "
    "Return) to move the design there.");
// %1 the value's caption
inline const char* const Computed_Value = QT_TRANSLATE_NOOP("Vanu", "%1 cannot be set: the sweep type computes it.");
inline const char* const Map_Name = QT_TRANSLATE_NOOP("Vanu", "Flyability map");
// Between a page's name and a bar's caption in the axis choosers: "Wing: Span (cm)".
inline const char* const Page_Separator = QT_TRANSLATE_NOOP("Vanu", ": ");

}  // namespace vanu::map_texts
