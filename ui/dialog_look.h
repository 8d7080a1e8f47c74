// The common look of the main window's dialogs: sizes in twips, Arial, the grey face.
#pragma once

#include <Qt>

class QFont;
class QWidget;

namespace vanu {

// Moves and sizes `widget` inside its parent, all four values in twips (15 to a pixel at
// 96 dpi, following the screen's logical dpi).
void Place_Twips(QWidget* widget, int left, int top, int width, int height);

// Gives a top-level dialog a fixed client size in twips.
void Fix_Size_Twips(QWidget* dialog, int width, int height);

QFont Arial(double points);

// The grey face (192, 192, 192) behind the controls; text boxes and lists stay white.
void Paint_Grey(QWidget* widget);

// A dialog frame with a title but no window menu, no close box and no minimize or maximize
// boxes: it closes only through its own buttons.
Qt::WindowFlags Dialog_Frame();

}  // namespace vanu
