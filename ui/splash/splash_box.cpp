// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/splash/splash_box.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/art/art.h"
#include "ui/dialog_look.h"
#include "ui/dialogs.h"
#include "ui/language/language.h"

namespace vanu {

namespace {

const char* const Caption_Text = QT_TRANSLATE_NOOP("Vanu", "Introducing...Vanu");
const char* const Version_Text = QT_TRANSLATE_NOOP("Vanu", "Version 1.00");
const char* const Date_Text = QT_TRANSLATE_NOOP("Vanu", "November 6, 1996");
const char* const OK_Caption = QT_TRANSLATE_NOOP("Vanu", "OK");
const char* const About_Text = QT_TRANSLATE_NOOP("Vanu", 
    "Designs and evaluates small hand-launched gliders cut from a sheet of balsa and a balsa "
    "fuselage stick: mass and balance, stability, trim and stall, and full-size building plans.");

constexpr int Box_Width = 7605;  // twips
constexpr int Box_Height = 5505;

// The title picture, drawn at whatever size the screen's dpi gives it.
class TitlePicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Paint_Title_Picture(painter, QRectF(rect()));
    }
};

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(Arial(9.75));
    return label;
}

}  // namespace

SplashBox::SplashBox(QWidget* owner) : QDialog(owner, Dialog_Frame()) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(Tr(Caption_Text));
    setModal(true);
    setFont(Arial(8.25));
    Fix_Size_Twips(this, Box_Width, Box_Height);
    Paint_Grey(this);
    Refuse_Minimize(this);

    Title_Picture = new TitlePicture(this);
    Title_Picture->setObjectName(QStringLiteral("picTitle"));
    Place_Twips(Title_Picture, 60, 60, 5100, 2820);

    Version_Label = Label(this, "lblVersion", Tr(Version_Text));
    Place_Twips(Version_Label, 5820, 2640, 1155, 240);
    Date_Label = Label(this, "lblDate", Tr(Date_Text));
    Place_Twips(Date_Label, 5580, 3000, 1680, 240);

    auto* about = Label(this, "lblAbout", Tr(About_Text));
    about->setWordWrap(true);
    about->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place_Twips(about, 120, 3180, 4680, 1200);

    cmdOK = new QPushButton(Tr(OK_Caption), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(Arial(12));
    Place_Twips(cmdOK, 5040, 3540, 1995, 855);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

bool Run_Splash(QWidget* owner) {
    SplashBox box(owner);
    Center_Dialog(owner, &box);
    box.exec();
    return true;
}

}  // namespace vanu
