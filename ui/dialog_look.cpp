// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_look.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QLayout>
#include <QMargins>
#include <QMenu>
#include <QTimer>
#include <QPalette>
#include <QWidget>
#include <algorithm>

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

QPalette Classic_Palette() {
    const QColor black(0, 0, 0), white(255, 255, 255), navy(0, 0, 128);
    const QColor dark_grey(128, 128, 128), light_grey(223, 223, 223), disabled(110, 110, 110);
    QPalette p(black, Face_Grey, white, dark_grey, dark_grey, black, white, white, Face_Grey);
    // windowText, button, light, dark, mid, text, bright text, base, window
    p.setColor(QPalette::ButtonText, black);
    p.setColor(QPalette::Midlight, light_grey);
    p.setColor(QPalette::Shadow, black);
    p.setColor(QPalette::AlternateBase, light_grey);
    p.setColor(QPalette::Highlight, navy);
    p.setColor(QPalette::HighlightedText, white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, black);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Link, navy);
    p.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Base, Face_Grey);
    p.setColor(QPalette::Disabled, QPalette::Highlight, dark_grey);
    return p;
}

void Paint_Grey(QWidget* widget) {
    const QPalette palette = Classic_Palette();
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    for (QWidget* popup : widget->findChildren<QMenu*>()) popup->setPalette(palette);
}

namespace {

class MinimizeRefusal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* dialog = static_cast<QWidget*>(watched);
            if (dialog->windowState() & Qt::WindowMinimized) {
                QTimer::singleShot(0, dialog, [dialog] {
                    dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
                    dialog->show();
                    if (QWidget* owner = dialog->parentWidget()) {
                        QWidget* main = owner->window();
                        if (main->isMinimized()) main->showNormal();
                    }
                    dialog->raise();
                    dialog->activateWindow();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void Refuse_Minimize(QWidget* dialog) { dialog->installEventFilter(new MinimizeRefusal(dialog)); }

namespace {

// Before the window's layout takes a new text or size in, the least height that text needs at
// the window's width; a least height set here is one the layout keeps.
class WrappedTextsKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
            auto* window = static_cast<QWidget*>(watched);
            QLayout* layout = window->layout();
            if (layout && layout->hasHeightForWidth()) {
                // the least height of each item, the wrapped texts' at the width they get
                const QMargins margins = layout->contentsMargins();
                const int width = window->width() - margins.left() - margins.right();
                const int needs = std::max(layout->minimumHeightForWidth(width) + margins.top() + margins.bottom(),
                                           layout->totalMinimumSize().height());
                if (needs != window->minimumHeight()) window->setMinimumHeight(needs);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void Keep_Wrapped_Texts_Whole(QWidget* window) { window->installEventFilter(new WrappedTextsKeeper(window)); }

Qt::WindowFlags Dialog_Frame() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

}  // namespace vanu
