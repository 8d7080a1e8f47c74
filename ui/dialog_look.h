// SPDX-License-Identifier: GPL-3.0-or-later
// The common look of the main window's dialogs: sizes in twips, Arial, the grey face; and the
// height the program's windows keep for their wrapped texts.
#pragma once

#include <Qt>

class QFont;
class QPalette;
class QWidget;

namespace vanu {

// Moves and sizes `widget` inside its parent, all four values in twips (15 to a pixel at
// 96 dpi, following the screen's logical dpi).
void Place_Twips(QWidget* widget, int left, int top, int width, int height);

// Gives a top-level dialog a fixed client size in twips.
void Fix_Size_Twips(QWidget* dialog, int width, int height);

QFont Arial(double points);

// The program's own colours, whatever the desktop's theme: the grey face (192, 192, 192) with
// black text, white text boxes with black text, navy selections with white text. Every
// background comes with its text colour, so no theme can pair a light text with the grey.
QPalette Classic_Palette();

// The classic palette on `widget` and the popup menus it owns (popups are windows of their
// own and would otherwise take the theme's colours).
void Paint_Grey(QWidget* widget);

// A dialog frame with a title but no window menu, no close box and no minimize or maximize
// boxes: it closes only through its own buttons.
Qt::WindowFlags Dialog_Frame();

// A modal dialog that a window manager's keys minimise anyway comes straight back: hidden,
// it would leave the main window waiting for it with no way to reach it (some window managers
// minimise the main window with it).
void Refuse_Minimize(QWidget* dialog);

// Keeps a window with a layout at least as high as its wrapped texts need at its width, the
// window growing with them: a window's layout gives it only the least size of each text, one
// line high, so a narrowed window, or a longer text, would cut their lines off.
void Keep_Wrapped_Texts_Whole(QWidget* window);

}  // namespace vanu
