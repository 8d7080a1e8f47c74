// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/painter_canvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPen>
#include <QString>
#include <QVector>

namespace vanu {

namespace {

// The printer's own fixed-pitch face: the labels of the data block line up their "="
// signs with blanks. Courier New resolves to a metric-compatible face where it is absent.
constexpr const char* Plan_Face = "Courier New";

// Dash-dot of the thin root-chord lines, in millimetres on paper.
constexpr double Dash_Mm = 4.0;
constexpr double Dot_Mm = 0.6;
constexpr double Gap_Mm = 1.2;

constexpr double Cm_Per_Inch = 2.54;

}  // namespace

QFont PainterCanvas::Plan_Font(const vanu::Font& font) {
    QFont qfont(Plan_Face);
    qfont.setStyleHint(QFont::TypeWriter);
    // paper has no pixel grid to hint the outlines to
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setPointSizeF(font.Size);
    qfont.setBold(font.Bold);
    return qfont;
}

PainterCanvas::PainterCanvas(QPagedPaintDevice* device, Documents documents)
    : device_(device),
      documents_(documents),
      dots_per_cm_x_(device->logicalDpiX() / Cm_Per_Inch),
      dots_per_cm_y_(device->logicalDpiY() / Cm_Per_Inch) {}

PainterCanvas::~PainterCanvas() {
    if (painter_.isActive()) painter_.end();
}

void PainterCanvas::Fail(const std::string& what) {
    document_failed_ = true;
    if (error_.empty()) error_ = what;
}

bool PainterCanvas::Ready() {
    if (document_failed_) return false;
    if (!painter_.isActive()) {
        if (!painter_.begin(device_)) {
            Fail(QT_TRANSLATE_NOOP("Vanu", "The plans could not be started on the device."));
            return false;
        }
        page_pending_ = false;
    }
    if (page_pending_) {
        page_pending_ = false;
        if (!device_->newPage()) {
            Fail("A new page could not be started.");
            return false;
        }
    }
    return true;
}

QPointF PainterCanvas::To_Device(PagePoint p) const {
    return {p.x * dots_per_cm_x_, p.y * dots_per_cm_y_};
}

QPen PainterCanvas::Device_Pen(const Pen& pen) const {
    QPen qpen(Qt::black);
    qpen.setWidthF(pen.Width);
    // flat ends keep every line exactly as long as it was drawn
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    if (pen.Style == LineStyle::DashDot) {
        // Qt measures dash patterns in pen widths; the pattern keeps its size on paper
        const double width = pen.Width > 0 ? pen.Width : 1;
        const double dots_per_mm = dots_per_cm_x_ / 10;
        qpen.setDashPattern(QVector<qreal>{Dash_Mm * dots_per_mm / width, Gap_Mm * dots_per_mm / width,
                                           Dot_Mm * dots_per_mm / width, Gap_Mm * dots_per_mm / width});
    } else if (pen.Style == LineStyle::Dashed) {
        const double width = pen.Width > 0 ? pen.Width : 1;
        const double dots_per_mm = dots_per_cm_x_ / 10;
        qpen.setDashPattern(QVector<qreal>{Trim_Dash_Mm * dots_per_mm / width,
                                           Trim_Gap_Mm * dots_per_mm / width});
    }
    return qpen;
}

PagePoint PainterCanvas::Page_Size() {
    Ready();
    return {device_->width() / dots_per_cm_x_, device_->height() / dots_per_cm_y_};
}

void PainterCanvas::Draw_Line(PagePoint from, PagePoint to, const Pen& pen) {
    if (!Ready()) return;
    painter_.setPen(Device_Pen(pen));
    painter_.drawLine(QLineF(To_Device(from), To_Device(to)));
}

void PainterCanvas::Draw_Rectangle(PagePoint corner1, PagePoint corner2, const Pen& pen,
                                   bool filled) {
    if (!Ready()) return;
    painter_.setPen(Device_Pen(pen));
    painter_.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    painter_.drawRect(QRectF(To_Device(corner1), To_Device(corner2)).normalized());
    painter_.setBrush(Qt::NoBrush);
}

void PainterCanvas::Draw_Text(PagePoint top_left, const std::string& line,
                              const vanu::Font& font) {
    if (!Ready()) return;
    // text is drawn in device units: the font keeps its size in points
    const QFont qfont = Plan_Font(font);
    painter_.setFont(qfont);
    painter_.setPen(QPen(Qt::black));
    const QFontMetricsF metrics(qfont, device_);
    QPointF baseline = To_Device(top_left);
    baseline.ry() += metrics.ascent();
    painter_.drawText(baseline, QString::fromStdString(line));
}

double PainterCanvas::Line_Width_Of(const std::string& line, const vanu::Font& font) {
    const QFontMetricsF metrics(Plan_Font(font), device_);
    return metrics.horizontalAdvance(QString::fromStdString(line)) / dots_per_cm_x_;
}

double PainterCanvas::Line_Height(const vanu::Font& font) {
    const QFontMetricsF metrics(Plan_Font(font), device_);
    return metrics.lineSpacing() / dots_per_cm_y_;
}

bool PainterCanvas::Finish_Document() {
    bool ok = !document_failed_;
    if (documents_ == Documents::Separate_Jobs) {
        if (painter_.isActive() && !painter_.end()) {
            Fail(QT_TRANSLATE_NOOP("Vanu", "The printer could not finish the page."));
            ok = false;
        }
        document_failed_ = false;
    } else {
        page_pending_ = true;
    }
    return ok;
}

bool PainterCanvas::Finish() {
    if (painter_.isActive() && !painter_.end())
        Fail(QT_TRANSLATE_NOOP("Vanu", "The file could not be finished."));
    return error_.empty();
}

}  // namespace vanu
