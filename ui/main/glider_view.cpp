#include "ui/main/glider_view.h"

#include <QPainter>

#include "ui/main/glider_drawing.h"

namespace vanu {

GliderView::GliderView(const State& state, QWidget* parent) : QWidget(parent), state_(state) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(false);
}

int GliderView::Tab_Shown() const {
    const ViewData& view = state_.View;
    if (view.Drawn == DrawnView::Surface && view.Drawn_Surface >= Wing &&
        view.Drawn_Surface <= VerticalTail)
        return view.Drawn_Surface;
    if (view.Drawn == DrawnView::Glider) return MainTab;
    return view.Current_Tab;
}

void GliderView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw_View_Of_Tab(painter, state_, Tab_Shown(), QSizeF(size()));
}

}  // namespace vanu
