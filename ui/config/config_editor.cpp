// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/config/config_editor.h"

#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "model/format.h"
#include "model/units.h"
#include "ui/config/density.h"
#include "ui/dialog_look.h"
#include "ui/dialogs.h"
#include "ui/main/twips.h"
#include "model/legacy_text.h"
#include "ui/language/language.h"

namespace vanu {

namespace {

const char* const Caption_Text = QT_TRANSLATE_NOOP("Vanu", "Edit Configuration");
const char* const Name_Caption = QT_TRANSLATE_NOOP("Vanu", "Configuration Name");
const char* const Filename_Caption = QT_TRANSLATE_NOOP("Vanu", "Configuration Filename");
const char* const OK_Caption = QT_TRANSLATE_NOOP("Vanu", "O&K");
const char* const Cancel_Caption = QT_TRANSLATE_NOOP("Vanu", "&Cancel");
const char* const Wing_Caption = QT_TRANSLATE_NOOP("Vanu", "Calculate Wing Density");
const char* const Fuse_Caption = QT_TRANSLATE_NOOP("Vanu", "Calculate Fuselage Mass/Length");
const char* const Wing_Title = QT_TRANSLATE_NOOP("Vanu", "Calculate Wing Density");
const char* const Wing_Prompt = QT_TRANSLATE_NOOP("Vanu", 
    "Enter the mass of the entire wing piece of wood, in grams.  This calculation uses the "
    "currently entered span, width, and thickness.");
const char* const Fuse_Title = QT_TRANSLATE_NOOP("Vanu", "Calculate Fuselage Density");
const char* const Fuse_Prompt = QT_TRANSLATE_NOOP("Vanu", 
    "Enter the mass of the entire fuselage piece of wood, in grams.  This calculation uses the "
    "currently entered max fuselage length.");
const char* const Density_Pattern = "0.#####";
const char* const Wing_Prompt_Imperial = QT_TRANSLATE_NOOP("Vanu", 
    "Enter the mass of the entire wing piece of wood, in ounces.  This calculation uses the "
    "currently entered span, width, and thickness.");
const char* const Fuse_Prompt_Imperial = QT_TRANSLATE_NOOP("Vanu", 
    "Enter the mass of the entire fuselage piece of wood, in ounces.  This calculation uses the "
    "currently entered max fuselage length.");
// Why O&K refused a box, shown beside the boxes: the rule, and what was read.
const char* const Filename_Reason = QT_TRANSLATE_NOOP("Vanu", 
    "The configuration filename needs 5 to 12 characters, such as light.cfg (a name of up to 8, "
    "a period and up to 3 more), and no folder in it.");
const char* const Not_Positive_Reason = QT_TRANSLATE_NOOP("Vanu", "%1 must be a number greater than 0; \"%2\" reads as %3.");
const char* const Too_Large_Reason = QT_TRANSLATE_NOOP("Vanu", "%1 must be a number greater than 0 and at most 3.4E+38; "
                                                "\"%2\" is larger.");
const char* const Too_Small_Reason = QT_TRANSLATE_NOOP("Vanu", "%1 must be a number greater than 0; \"%2\" is too small "
                                                "to keep (it would be kept as 0).");
const char* const Reason_Footer = QT_TRANSLATE_NOOP("Vanu", " Esc leaves the configuration as it was.");
constexpr int Input_Box_Width = 5400;  // twips, so the long prompt wraps into few lines

// The dialog in twips: two columns of captioned boxes under the name and file name rows.
constexpr int Dialog_Width = 9165;
constexpr int Dialog_Height = 4860;
constexpr int Margin = 120;
constexpr int Left_Caption = Margin;
constexpr int Left_Box = 2580;
constexpr int Left_Box_Width = 1680;
constexpr int Right_Caption = 4680;
constexpr int Right_Box = 7320;
constexpr int Right_Box_Width = 1725;
constexpr int Caption_Width = 2400;
constexpr int Box_Height = 285;
constexpr int Row_Pitch = 405;
constexpr int Name_Top = 150;
constexpr int Filename_Top = Name_Top + Row_Pitch;
constexpr int Column_Top = 1080;
constexpr int Calculator_Top = Column_Top + 4 * Row_Pitch + 60;
constexpr int Calculator_Height = 390;
constexpr int Lower_Top = Calculator_Top + Calculator_Height + 165;
constexpr int Button_Width = 1335;
constexpr int Button_Height = 420;
constexpr int Button_Top = Lower_Top + 2 * Row_Pitch - 75;
// The room right of the lower left rows, above the buttons, holds why a box was refused.
constexpr int Reason_Top = Lower_Top - 60;
constexpr int Reason_Height = Button_Top - Reason_Top - 45;

enum class Column { Left, Right };

struct NumberRow {
    const char* Control;
    const char* Caption;
    float Configuration::*Field;
    const char* Pattern;  // how the value is shown when the dialog opens
    Column Side;
    int Top;
    Quantity Kind;                 // what the value measures
    const char* Imperial_Caption;  // the caption in inches and ounces
    const char* Imperial_Pattern;  // how the value is shown in them
};

// Checked in this order by O&K, which is also the tab order.
const NumberRow Number_Rows[ConfigEditor::Number_Boxes] = {
    {"txtMax_Wing_Span", QT_TRANSLATE_NOOP("Vanu", "Max Wing Span (cm)"), &Configuration::Max_Wing_Span, "0.##",
     Column::Left, Column_Top, Quantity::Length, QT_TRANSLATE_NOOP("Vanu", "Max Wing Span (in)"), "0.###"},
    {"txtMax_Wing_Width", QT_TRANSLATE_NOOP("Vanu", "Max Wing Width (cm)"), &Configuration::Max_Wing_Width, "0.##",
     Column::Left, Column_Top + Row_Pitch, Quantity::Length, QT_TRANSLATE_NOOP("Vanu", "Max Wing Width (in)"), "0.###"},
    {"txtWing_Thickness", QT_TRANSLATE_NOOP("Vanu", "Wing Thickness (cm)"), &Configuration::Wing_Thickness, "0.##",
     Column::Left, Column_Top + 2 * Row_Pitch, Quantity::Thickness, QT_TRANSLATE_NOOP("Vanu", "Wing Thickness (in)"), "0.####"},
    {"txtWing_Density", QT_TRANSLATE_NOOP("Vanu", "Wing Density (kg/m^3)"), &Configuration::Wing_Density, "0.#######",
     Column::Left, Column_Top + 3 * Row_Pitch, Quantity::Density, QT_TRANSLATE_NOOP("Vanu", "Wing Density (lb/ft^3)"), "0.#######"},
    {"txtMax_Fuse_Length", QT_TRANSLATE_NOOP("Vanu", "Max Fuselage Length (cm)"), &Configuration::Max_Fuse_Length, "0.##",
     Column::Right, Column_Top, Quantity::Length, QT_TRANSLATE_NOOP("Vanu", "Max Fuselage Length (in)"), "0.###"},
    {"txtFuse_Width", QT_TRANSLATE_NOOP("Vanu", "Fuselage Width (top) (cm)"), &Configuration::Fuse_Width, "0.##",
     Column::Right, Column_Top + Row_Pitch, Quantity::Length, QT_TRANSLATE_NOOP("Vanu", "Fuselage Width (top) (in)"), "0.####"},
    {"txtFuse_Depth", QT_TRANSLATE_NOOP("Vanu", "Fuselage Depth (side) (cm)"), &Configuration::Fuse_Depth, "0.##",
     Column::Right, Column_Top + 2 * Row_Pitch, Quantity::Length, QT_TRANSLATE_NOOP("Vanu", "Fuselage Depth (side) (in)"), "0.####"},
    {"txtFuse_LDensity", QT_TRANSLATE_NOOP("Vanu", "Fuselage Mass/Length (kg/m)"), &Configuration::Fuse_LDensity,
     "0.#######", Column::Right, Column_Top + 3 * Row_Pitch, Quantity::Mass_Per_Length,
     QT_TRANSLATE_NOOP("Vanu", "Fuselage Mass/Length (oz/ft)"), "0.#######"},
    {"txtMax_Nose_Mass", QT_TRANSLATE_NOOP("Vanu", "Max Nose Mass (g)"), &Configuration::Max_Nose_Mass, "0.0", Column::Left,
     Lower_Top, Quantity::Mass, QT_TRANSLATE_NOOP("Vanu", "Max Nose Mass (oz)"), "0.###"},
    {"txtAirfoil_Cla", QT_TRANSLATE_NOOP("Vanu", "Airfoil CL,alpha (1/radian)"), &Configuration::Airfoil_Cla, "0.###",
     Column::Left, Lower_Top + Row_Pitch, Quantity::None, QT_TRANSLATE_NOOP("Vanu", "Airfoil CL,alpha (1/radian)"), "0.###"},
    {"txtAir_Density", QT_TRANSLATE_NOOP("Vanu", "Air Density (kg/m^3)"), &Configuration::Air_Density, "0.###",
     Column::Left, Lower_Top + 2 * Row_Pitch, Quantity::Density, QT_TRANSLATE_NOOP("Vanu", "Air Density (lb/ft^3)"), "0.#####"},
};

enum NumberIndex {
    Span_Box = 0,
    Width_Box = 1,
    Thickness_Box = 2,
    Wing_Density_Box = 3,
    Fuse_Length_Box = 4,
    Fuse_LDensity_Box = 7,
};

// A typed number; a decimal comma counts as a point.
double Typed(const QString& text) { return Leading_Number(With_Decimal_Point(text.toStdString())); }

// The file name is used as a name in the program's directory, so it may not lead out of it.
bool Holds_Path(const QString& name) {
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
           name.contains(QStringLiteral(".."));
}

// Five characters hold the shortest name with its extension (a.cfg), twelve the longest
// (eight, a period and three).
bool Good_Filename(const QString& name) {
    return name.length() >= 5 && name.length() <= 12 && !Holds_Path(name);
}

// Greater than zero as the single-precision number the field keeps: too large a number has
// no such form, and one too small for it would be kept as zero.
bool Good_Number(double value) {
    if (!(value > 0) || value > std::numeric_limits<float>::max()) return false;
    return static_cast<float>(value) > 0;
}

// Why `value`, read from `typed` in the box of that caption, is refused.
QString Number_Reason(const char* caption, const QString& typed, double value) {
    const QString what = Tr(caption);
    if (value > std::numeric_limits<float>::max()) return Tr(Too_Large_Reason).arg(what, typed.trimmed());
    if (value > 0) return Tr(Too_Small_Reason).arg(what, typed.trimmed());
    return Tr(Not_Positive_Reason).arg(what, typed.trimmed(), QString::number(std::isnan(value) ? 0 : value, 'g', 7));
}

QLineEdit* Captioned_Box(QWidget* panel, const char* control, const QString& caption,
                         int caption_left, int box_left, int box_width, int top) {
    auto* label = new QLabel(caption, panel);
    Place_Twips(label, caption_left, top, Caption_Width, Box_Height);
    auto* box = new QLineEdit(panel);
    box->setObjectName(QLatin1String(control));
    Place_Twips(box, box_left, top, box_width, Box_Height);
    label->setBuddy(box);
    return box;
}

QPushButton* Button(QWidget* panel, const char* control, const QString& caption, int left, int top,
                    int width, int height) {
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(QLatin1String(control));
    button->setAutoDefault(false);  // Return in a box does not press a button
    Place_Twips(button, left, top, width, height);
    return button;
}

}  // namespace

namespace {

// A typed value in the configuration's units: a number with a unit of either system, or a
// bare number in the units shown (in metric read as ever, its leading number).
double Typed_Kept(const QString& text, Quantity kind, Units units) {
    const std::string typed = text.toStdString();
    const auto value = Read_Value(typed, kind, units);
    if (value && (units == Units::Imperial || value->Has_Unit)) return value->Kept;
    // what is no number with a unit of this kind ("40 oz" for a span) is refused
    if (units == Units::Imperial) return std::nan("");
    return Typed(text);
}

}  // namespace

double ConfigEditor::Kept_Value(int i) const {
    const NumberRow& row = Number_Rows[i];
    if (units_ == Units::Imperial && Number_Box[i]->text() == opened_text_[i]) return opened_.*row.Field;
    return Typed_Kept(Number_Box[i]->text(), row.Kind, units_);
}

QString ConfigEditor::Shown_Text(int i, double kept) const {
    const NumberRow& row = Number_Rows[i];
    if (units_ == Units::Metric) return QString::fromStdString(Format(kept, row.Pattern));
    const double shown = To_Shown(kept, row.Kind, units_);
    // a sheet as the builder buys it: "1/16" when that is within 1 %
    if (row.Kind == Quantity::Thickness)
        if (const auto fraction = Inch_Fraction(shown)) return QString::fromStdString(*fraction);
    return QString::fromStdString(Format(shown, row.Imperial_Pattern));
}

ConfigEditor::ConfigEditor(QWidget* owner, State& state)
    : QDialog(owner, Dialog_Frame()),
      state_(state),
      opened_(state.Design.Configuration),
      units_(state.Display_Units) {
    setObjectName(QStringLiteral("frmConfig"));
    setWindowTitle(Tr(Caption_Text));
    setModal(true);
    setFont(Arial(8.25));
    Fix_Size_Twips(this, Dialog_Width, Dialog_Height);
    Paint_Grey(this);
    Refuse_Minimize(this);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("VSElastic1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(rect());

    const Configuration& config = state.Design.Configuration;
    txtConfig_Name = Captioned_Box(panel, "txtConfig_Name", Tr(Name_Caption), Left_Caption, Left_Box,
                                   Dialog_Width - Margin - Left_Box, Name_Top);
    txtConfig_Filename = Captioned_Box(panel, "txtConfig_Filename", Tr(Filename_Caption), Left_Caption,
                                       Left_Box, Left_Box_Width, Filename_Top);
    txtConfig_Name->setText(QString::fromStdString(Text_As_Utf8(config.Config_Name)));
    txtConfig_Filename->setText(QString::fromStdString(config.Config_Filename));

    for (int i = 0; i < Number_Boxes; ++i) {
        const NumberRow& row = Number_Rows[i];
        const bool left = row.Side == Column::Left;
        const bool imperial = units_ == Units::Imperial;
        Number_Box[i] = Captioned_Box(panel, row.Control,
                                      Tr(imperial ? row.Imperial_Caption : row.Caption),
                                      left ? Left_Caption : Right_Caption,
                                      left ? Left_Box : Right_Box,
                                      left ? Left_Box_Width : Right_Box_Width, row.Top);
        opened_text_[i] = Shown_Text(i, config.*row.Field);
        Number_Box[i]->setText(opened_text_[i]);
        if (imperial && row.Kind == Quantity::Thickness)
            Number_Box[i]->setToolTip(QString::fromStdString(Thickness_Text(config.*row.Field, units_)));
    }

    cmdWing = Button(panel, "cmdWing", Tr(Wing_Caption), Left_Caption, Calculator_Top,
                     Left_Box + Left_Box_Width - Left_Caption, Calculator_Height);
    cmdFuse = Button(panel, "cmdFuse", Tr(Fuse_Caption), Right_Caption, Calculator_Top,
                     Right_Box + Right_Box_Width - Right_Caption, Calculator_Height);
    const int cancel_left = Dialog_Width - Margin - Button_Width;
    cmdCancel = Button(panel, "cmdCancel", Tr(Cancel_Caption), cancel_left, Button_Top, Button_Width,
                       Button_Height);
    cmdOK = Button(panel, "cmdOK", Tr(OK_Caption), cancel_left - Margin - Button_Width, Button_Top,
                   Button_Width, Button_Height);

    std::vector<QWidget*> tab_order = {txtConfig_Name, txtConfig_Filename, cmdCancel};
    tab_order.insert(tab_order.end(), std::begin(Number_Box), std::end(Number_Box));
    tab_order.insert(tab_order.end(), {cmdOK, cmdWing, cmdFuse});
    for (std::size_t i = 1; i < tab_order.size(); ++i) setTabOrder(tab_order[i - 1], tab_order[i]);

    lblReason = new QLabel(panel);
    lblReason->setObjectName(QStringLiteral("lblReason"));
    lblReason->setWordWrap(true);
    lblReason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place_Twips(lblReason, Right_Caption, Reason_Top, Dialog_Width - Margin - Right_Caption, Reason_Height);

    for (QLineEdit* box : findChildren<QLineEdit*>()) box->installEventFilter(this);

    connect(cmdOK, &QPushButton::clicked, this, &ConfigEditor::OK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ConfigEditor::Cancel_Click);
    connect(cmdWing, &QPushButton::clicked, this, &ConfigEditor::Wing_Click);
    connect(cmdFuse, &QPushButton::clicked, this, &ConfigEditor::Fuse_Click);

    state_.Config_Accepted = false;
    txtConfig_Name->setFocus(Qt::OtherFocusReason);
}

void ConfigEditor::setVisible(bool visible) {
    const bool opening = visible && !isVisible();
    QDialog::setVisible(visible);
    if (opening && focusWidget() == txtConfig_Name) txtConfig_Name->deselect();
}

void ConfigEditor::OK_Click() {
    state_.Config_Accepted = true;
    // nothing is put back once a field is stored, so there is no going back after the first O&K
    cmdCancel->setEnabled(false);

    Configuration& config = state_.Design.Configuration;
    // a name from an old file keeps its own bytes unless it was edited
    if (txtConfig_Name->text() != QString::fromStdString(Text_As_Utf8(config.Config_Name)))
        config.Config_Name = txtConfig_Name->text().toStdString();
    if (!Good_Filename(txtConfig_Filename->text())) {
        Refuse(txtConfig_Filename, Tr(Filename_Reason));
        return;
    }
    config.Config_Filename = txtConfig_Filename->text().toStdString();

    for (int i = 0; i < Number_Boxes; ++i) {
        const double value = Kept_Value(i);
        if (!Good_Number(value)) {
            Refuse(Number_Box[i], Number_Reason(Number_Rows[i].Caption, Number_Box[i]->text(), value));
            return;
        }
        config.*Number_Rows[i].Field = static_cast<float>(value);
    }
    lblReason->clear();
    done(QDialog::Accepted);
}

void ConfigEditor::Refuse(QLineEdit* box, const QString& reason) {
    lblReason->setText(reason + Tr(Reason_Footer));
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void ConfigEditor::Cancel_Click() {
    state_.Config_Accepted = false;
    done(QDialog::Rejected);
}

void ConfigEditor::reject() {
    if (cmdCancel->isEnabled()) {
        Cancel_Click();
        return;
    }
    // after a refused O&K: what the earlier boxes stored goes, and the configuration is the
    // one the editor opened with (Cancel itself stays disabled, as it was)
    state_.Design.Configuration = opened_;
    state_.Config_Accepted = false;
    done(QDialog::Rejected);
}

void ConfigEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return presses the button that has the focus and nothing else
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ConfigEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !cmdCancel->isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = key->modifiers();
        const Qt::Key cancel_key = QKeySequence::mnemonic(Tr(Cancel_Caption))[0].key();
        if (key->key() == cancel_key && (held & Qt::AltModifier) && !(held & Qt::ControlModifier))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString ConfigEditor::Ask(const QString& title, const QString& prompt) {
    QInputDialog box(this);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(QString());
    if (auto* label = box.findChild<QLabel*>()) {
        label->setWordWrap(true);
        label->setMinimumWidth(Twips_To_Pixels(Input_Box_Width));
    }
    if (box.exec() != QDialog::Accepted) return {};
    return box.textValue();
}

void ConfigEditor::Fuse_Click() {
    const bool imperial = units_ == Units::Imperial;
    const QString answer = Ask(Tr(Fuse_Title), imperial ? Tr(Fuse_Prompt_Imperial) : Tr(Fuse_Prompt));
    if (answer.isEmpty()) return;
    const auto result = Fuse_Mass_Per_Length(Typed_Kept(answer, Quantity::Mass, units_), Kept_Value(Fuse_Length_Box));
    if (result)
        Number_Box[Fuse_LDensity_Box]->setText(
            imperial ? Shown_Text(Fuse_LDensity_Box, *result) : QString::fromStdString(Format(*result, Density_Pattern)));
}

void ConfigEditor::Wing_Click() {
    const bool imperial = units_ == Units::Imperial;
    const QString answer = Ask(Tr(Wing_Title), imperial ? Tr(Wing_Prompt_Imperial) : Tr(Wing_Prompt));
    if (answer.isEmpty()) return;
    const auto result = Wing_Sheet_Density(Typed_Kept(answer, Quantity::Mass, units_), Kept_Value(Span_Box),
                                           Kept_Value(Width_Box), Kept_Value(Thickness_Box));
    if (result)
        Number_Box[Wing_Density_Box]->setText(
            imperial ? Shown_Text(Wing_Density_Box, *result) : QString::fromStdString(Format(*result, Density_Pattern)));
}

bool Run_Config_Editor(QWidget* owner, State& state) {
    ConfigEditor editor(owner, state);
    Center_Dialog(owner, &editor);
    editor.exec();
    return true;
}

}  // namespace vanu
