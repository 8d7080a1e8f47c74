#include "ui/dialog_look.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include "ui/main/twips.h"

namespace vanu {

namespace {
const QColor Face_Grey(192, 192, 192);
}  // namespace

void Place_Twips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(Twips_Rect(left, top, width, height));
}

void Fix_Size_Twips(QWidget* dialog, int width, int height) {
    dialog->setFixedSize(Twips_To_Pixels(width), Twips_To_Pixels(height));
}

QFont Arial(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

void Paint_Grey(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Face_Grey);
    palette.setColor(QPalette::Button, Face_Grey);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

Qt::WindowFlags Dialog_Frame() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

}  // namespace vanu
