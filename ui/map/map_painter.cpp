// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/map/map_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace vanu {

namespace {

// The face the PNG of vanu-cli names too, so both pictures set their texts alike.
constexpr const char* Face = "Liberation Sans";

QColor Colour(Map_Colour c) { return QColor(c.R, c.G, c.B); }

QPen Pen(Map_Colour colour, double width, bool dashed) {
    QPen pen(Colour(colour), width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (dashed) pen.setDashPattern({Dash_On / width, Dash_Off / width});  // in pen widths
    return pen;
}

void Paint_Text(QPainter& painter, const Picture_Text& t) {
    QFont font(Face);
    font.setPixelSize(std::max(1, static_cast<int>(t.Size + 0.5)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString text = QString::fromStdString(t.Text);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    double x = t.Anchor == Map_Text_Anchor::Left ? 0 : t.Anchor == Map_Text_Anchor::Centre ? -width / 2 : -width;
    // the anchor's Y is the middle of the letters' height
    const double baseline = (metrics.ascent() - metrics.descent()) / 2;
    painter.save();
    painter.translate(t.X, t.Y);
    if (t.Upward) painter.rotate(-90);
    painter.drawText(QPointF(x, baseline), text);
    painter.restore();
}

}  // namespace

QImage Map_Image(const Map_Picture& p, qreal ratio) {
    QImage image(static_cast<int>(p.Width * ratio), static_cast<int>(p.Height * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Colour(p.Background));
    QPainter painter(&image);

    const int n = p.Plot.Size;
    if (n > 0 && p.Cells.size() == static_cast<size_t>(n) * n) {
        QImage cells(n, n, QImage::Format_RGB32);
        for (int row = 0; row < n; ++row) {
            auto* line = reinterpret_cast<QRgb*>(cells.scanLine(row));
            for (int i = 0; i < n; ++i) {
                const Map_Colour c = p.Cells[static_cast<size_t>(row) * n + i];
                line[i] = qRgb(c.R, c.G, c.B);
            }
        }
        // each cell a sharp rectangle, never blurred into its neighbours
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF(p.Plot.X, p.Plot.Y, p.Plot.W, p.Plot.H), cells);
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Picture_Polyline& l : p.Polylines) {
        painter.setPen(Pen(l.Colour, l.Width, l.Dashed));
        QPolygonF points;
        for (const Picture_Point& at : l.Points) points << QPointF(at.X, at.Y);
        painter.drawPolyline(points);
    }
    for (const Picture_Rect& r : p.Rects) {
        painter.setPen(r.Outlined ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
        painter.setBrush(r.Filled ? QBrush(Colour(r.Fill)) : QBrush(Qt::NoBrush));
        painter.drawRect(QRectF(r.X, r.Y, r.W, r.H));
    }
    for (const Picture_Line& l : p.Lines) {
        painter.setPen(Pen(l.Colour, l.Width, l.Dashed));
        painter.drawLine(QPointF(l.X1, l.Y1), QPointF(l.X2, l.Y2));
    }
    painter.setBrush(Qt::NoBrush);
    for (const Picture_Circle& c : p.Circles) {
        painter.setPen(QPen(Colour(c.Colour), c.Width));
        painter.drawEllipse(QPointF(c.X, c.Y), c.R, c.R);
    }
    for (const Picture_Text& t : p.Texts) Paint_Text(painter, t);
    return image;
}

}  // namespace vanu
