// SPDX-License-Identifier: GPL-3.0-or-later
#include "plans/recording_canvas.h"

namespace vanu {

namespace {
constexpr double Cm_Per_Point = 2.54 / 72;
constexpr double Character_Width = 0.6;  // of the font size
constexpr double Line_Spacing = 1.2;     // of the font size
}  // namespace

double RecordingCanvas::Model_Width(const std::string& line, float points) {
    // characters, not the bytes of UTF-8: "ä" takes one cell of the face, as "a" does
    std::size_t characters = 0;
    for (const char ch : line) characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return static_cast<double>(characters) * Character_Width * points * Cm_Per_Point;
}

double RecordingCanvas::Model_Line_Height(float points) {
    return Line_Spacing * points * Cm_Per_Point;
}

void RecordingCanvas::Draw_Line(PagePoint from, PagePoint to, const vanu::Pen& pen) {
    Recorded op;
    op.What = Recorded::Kind::Line;
    op.Document = documents_;
    op.A = from;
    op.B = to;
    op.Line_Pen = pen;
    operations_.push_back(op);
}

void RecordingCanvas::Draw_Rectangle(PagePoint corner1, PagePoint corner2, const vanu::Pen& pen,
                                     bool filled) {
    Recorded op;
    op.What = Recorded::Kind::Rectangle;
    op.Document = documents_;
    op.A = corner1;
    op.B = corner2;
    op.Line_Pen = pen;
    op.Filled = filled;
    operations_.push_back(op);
}

void RecordingCanvas::Draw_Text(PagePoint top_left, const std::string& line,
                                const vanu::Font& font) {
    Recorded op;
    op.What = Recorded::Kind::Text;
    op.Document = documents_;
    op.A = top_left;
    op.Text = line;
    op.Text_Font = font;
    operations_.push_back(op);
}

double RecordingCanvas::Line_Width_Of(const std::string& line, const vanu::Font& font) {
    return Model_Width(line, font.Size);
}

double RecordingCanvas::Line_Height(const vanu::Font& font) {
    return Model_Line_Height(font.Size);
}

bool RecordingCanvas::Finish_Document() {
    bool ok = documents_ != failing_document_;
    ++documents_;
    return ok;
}

}  // namespace vanu
