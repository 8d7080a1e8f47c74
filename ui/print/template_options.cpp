// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/template_options.h"

#include "model/units.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "plans/template_layout.h"
#include "plans/templates.h"
#include "ui/dialogs.h"
#include "ui/language/language.h"

namespace vanu {

namespace {

const char* const Title = QT_TRANSLATE_NOOP("Vanu", "Print Full-Size Templates");
const char* const Paper_Label = QT_TRANSLATE_NOOP("Vanu", "&Paper:");
const char* const Overlap_Label = QT_TRANSLATE_NOOP("Vanu", "&Overlap:");
const char* const Margin_Label = QT_TRANSLATE_NOOP("Vanu", "&Margin:");
const char* const Printers_Paper = QT_TRANSLATE_NOOP("Vanu", "The printer's paper (%1)");
const char* const No_Printer_Paper = QT_TRANSLATE_NOOP("Vanu", "%1, as this computer measures (no printer)");
const char* const Millimetres = " mm";
const char* const Inches = " in";
const char* const Overlap_Help = QT_TRANSLATE_NOOP("Vanu", "What neighbouring sheets share, for trimming and taping.");
const char* const Margin_Help = QT_TRANSLATE_NOOP("Vanu", "What is left blank along each edge of the paper.");
constexpr double Most_Mm = 100;  // a dialog's reach; vanu-cli takes more

// A size kept in millimetres, shown in inches in imperial (to 0.01 in).
QDoubleSpinBox* Mm_Box(QWidget* parent, const char* name, double value, Units units) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    const bool inches = units == Units::Imperial;
    box->setDecimals(inches ? 2 : 1);
    box->setRange(0, To_Shown(Most_Mm, Quantity::Millimetres, units));
    box->setSingleStep(inches ? 0.05 : 1);
    box->setSuffix(inches ? Inches : Millimetres);
    box->setValue(To_Shown(value, Quantity::Millimetres, units));
    return box;
}

// The size a box holds in millimetres: the one it opened with while it shows that still,
// so that the rounding of inches never moves it.
double Kept_Mm(const QDoubleSpinBox* box, double opened_mm, double opened_shown, Units units) {
    if (box->value() == opened_shown) return opened_mm;
    return To_Kept(box->value(), Quantity::Millimetres, units);
}

}  // namespace

Answer Run_Template_Options(QWidget* owner, State& state, const std::string& printer_paper,
                            const std::string& locale_paper) {
    QDialog dialog(owner);
    dialog.setObjectName("frmTemplateOptions");
    dialog.setWindowTitle(Tr(Title));
    auto* form = new QFormLayout;

    auto* paper = new QComboBox(&dialog);
    paper->setObjectName("cboPaper");
    paper->addItem(printer_paper.empty()
                       ? Tr(No_Printer_Paper).arg(QString::fromStdString(locale_paper))
                       : Tr(Printers_Paper).arg(QString::fromStdString(printer_paper)),
                   QString());
    for (const std::string& name : Template_Paper_Names())
        paper->addItem(QString::fromStdString(name), QString::fromStdString(name));
    const int chosen = paper->findData(QString::fromStdString(state.Template_Paper));
    paper->setCurrentIndex(chosen >= 0 ? chosen : 0);
    form->addRow(Tr(Paper_Label), paper);

    const Units units = state.Display_Units;
    QDoubleSpinBox* overlap = Mm_Box(&dialog, "txtOverlap", state.Template_Overlap, units);
    overlap->setToolTip(Tr(Overlap_Help));
    form->addRow(Tr(Overlap_Label), overlap);
    QDoubleSpinBox* margin = Mm_Box(&dialog, "txtMargin", state.Template_Margin, units);
    const double overlap_shown = overlap->value(), margin_shown = margin->value();
    const double overlap_mm = state.Template_Overlap, margin_mm = state.Template_Margin;
    margin->setToolTip(Tr(Margin_Help));
    form->addRow(Tr(Margin_Label), margin);

    // the warning vanu-cli gives, while the margin is below what most printers print
    auto* warning = new QLabel(&dialog);
    warning->setObjectName("lblMarginWarning");
    warning->setWordWrap(true);
    auto show_warning = [=](double shown) {
        const double mm = units == Units::Metric ? shown
                          : shown == margin_shown ? margin_mm
                                                  : To_Kept(shown, Quantity::Millimetres, units);
        const auto text = Margin_Warning(mm, units);
        if (text) {
            QString sentence = QString::fromStdString(*text);
            sentence[0] = sentence[0].toUpper();
            warning->setText(sentence + '.');
        }
        warning->setVisible(text.has_value());
    };
    show_warning(margin->value());
    QObject::connect(margin, &QDoubleSpinBox::valueChanged, warning, show_warning);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* column = new QVBoxLayout(&dialog);
    column->addLayout(form);
    column->addWidget(warning);
    column->addWidget(buttons);
    // the dialog takes the height its wrapped warning needs, and gives it back when the warning goes
    column->setSizeConstraint(QLayout::SetFixedSize);
    Center_Dialog(owner, &dialog);
    if (dialog.exec() != QDialog::Accepted) return Answer::Cancel;
    state.Template_Paper = paper->currentData().toString().toStdString();
    if (units == Units::Metric) {
        state.Template_Overlap = overlap->value();
        state.Template_Margin = margin->value();
    } else {
        state.Template_Overlap = Kept_Mm(overlap, overlap_mm, overlap_shown, units);
        state.Template_Margin = Kept_Mm(margin, margin_mm, margin_shown, units);
    }
    return Answer::OK;
}

}  // namespace vanu
