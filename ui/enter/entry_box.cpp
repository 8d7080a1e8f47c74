// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/enter/entry_box.h"

#include <QFrame>
#include <QLineEdit>
#include <QStyle>

#include "ui/dialog_look.h"
#include "ui/dialogs.h"

namespace vanu {

namespace {

constexpr int Box_Width = 1155;  // twips
constexpr int Box_Height = 420;
constexpr int Text_Margin = 2;  // px a line edit keeps on each side of its text

// Only blanks count as leading blanks; a tab stays part of the text.
QString Without_Leading_Blanks(const std::string& text) {
    std::string::size_type first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return QString::fromStdString(text.substr(first));
}

}  // namespace

EntryBox::EntryBox(QWidget* owner, const std::string& text)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmEnter"));
    setModal(true);
    Fix_Size_Twips(this, Box_Width, Box_Height);
    Paint_Grey(this);
    Refuse_Minimize(this);

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(rect());

    txtEnter = new QLineEdit(panel);
    txtEnter->setObjectName(QStringLiteral("txtEnter"));
    txtEnter->setFont(Arial(9.75));
    Place_Twips(txtEnter, 90, 90, 975, 240);
    txtEnter->setText(Without_Leading_Blanks(text));
    txtEnter->deselect();
    txtEnter->setCursorPosition(txtEnter->text().length());
    txtEnter->setFocus(Qt::OtherFocusReason);

    // a value with more digits than the box holds (an imperial one may carry nine) widens the
    // box, so that it opens showing the whole value (and the caret's pixel after it)
    const int frame = txtEnter->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, txtEnter);
    const int needs = txtEnter->fontMetrics().horizontalAdvance(txtEnter->text()) + 2 * (frame + Text_Margin) + 1;
    if (needs > txtEnter->width()) {
        setFixedWidth(width() + needs - txtEnter->width());
        panel->setGeometry(rect());
        txtEnter->resize(needs, txtEnter->height());
    }

    // Return takes the text; Escape is QDialog's reject and leaves the value as it was
    connect(txtEnter, &QLineEdit::returnPressed, this, &QDialog::accept);
}

void EntryBox::setVisible(bool visible) {
    QDialog::setVisible(visible);
    if (!visible) return;
    txtEnter->deselect();
    txtEnter->setCursorPosition(txtEnter->text().length());
}

std::string EntryBox::Typed_Text() const { return txtEnter->text().toStdString(); }

bool Run_Entry_Box(QWidget* owner, State& state, QPoint global_pos) {
    EntryBox box(owner, state.Entry_Text);
    box.move(global_pos);
    if (box.exec() == QDialog::Accepted) state.Entry_Text = box.Typed_Text();
    return true;
}

}  // namespace vanu
