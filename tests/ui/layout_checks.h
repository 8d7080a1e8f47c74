// SPDX-License-Identifier: GPL-3.0-or-later
// The layout test's checks, one for each kind of fault, over a window as it is shown: a text
// wider than its room, a text taller than its room, a text over a neighbour, a widget beyond
// its window or the screen, a menu that does not show an item whole. Each returns one line per
// fault: "window: widget "text" needs N px, has M". Beside them, the fixture that puts a test in
// a language, and the main() that runs the tests on a screen of the least size.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMap>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>

#include "model/text_mark.h"
#include "qt_main.h"
#include "ui/language/language.h"
#include "ui/main/main_window.h"
#include "ui/main/stats_pane.h"
#include "ui/main/value_bar.h"

namespace vanu::test {

// The least screen the program is made for: a menu or a message box must fit on it whole.
inline const QSize Least_Screen(1024, 768);

// The text as drawn: an access key's "&" is not shown, "&&" is one "&".
inline QString Shown(QString text, bool mnemonic) {
    if (mnemonic) text.replace(QRegularExpression("&(.)"), "\\1");
    return text;
}

inline int Widest_Line(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

inline QString Where(const QWidget* window) {
    return window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
}

inline QString Name(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString(widget->metaObject()->className()) : widget->objectName();
}

// A label drawn as plain text: its text as shown, or nothing for a picture, rich text or no text.
inline QString Label_Text(const QLabel* label) {
    if (label->text().isEmpty() || Qt::mightBeRichText(label->text()) || !label->pixmap().isNull()) return {};
    return Shown(label->text(), label->buddy() != nullptr || label->text().contains('&'));
}

// The widgets of `window` a user sees, not those of a page behind another or of a window of
// their own.
inline QList<QWidget*> Seen_In(QWidget* window) {
    QList<QWidget*> seen;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (!widget->isWindow() && widget->isVisibleTo(window) && widget->window() == window) seen << widget;
    return seen;
}

// "window: widget "text" needs N px, has M"
struct Faults {
    QString where;
    QStringList lines;
    void Add(const QWidget* widget, const QString& text, const QString& what) {
        lines << QString("%1: %2 \"%3\" %4").arg(where, Name(widget), text, what);
    }
    void Needs(const QWidget* widget, const QString& text, double needs, double has, const char* way = "") {
        Add(widget, text, QString("needs %1 px%2, has %3").arg(needs).arg(way).arg(has));
    }
};

// Texts wider than the room their widget gives them.
inline QStringList Cut_Off(QWidget* window) {
    Faults faults{Where(window), {}};
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = Label_Text(label);
        if (!label->isVisibleTo(window) || label->wordWrap() || text.isEmpty()) continue;
        const int needs = Widest_Line(label->fontMetrics(), text);
        const int has = label->contentsRect().width() - 2 * std::max(label->indent(), 0);
        if (needs > has) faults.Needs(label, text, needs, has);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty() || qobject_cast<QTabBar*>(button->parent()))
            continue;
        const QString text = Shown(button->text(), true);
        // a push button's frame and a check box's or radio button's indicator take their share
        const int frame = qobject_cast<QPushButton*>(button)
                              ? 6
                              : button->sizeHint().width() - button->fontMetrics().horizontalAdvance(text);
        const int needs = Widest_Line(button->fontMetrics(), text) + frame;
        if (needs > button->contentsRect().width()) faults.Needs(button, text, needs, button->contentsRect().width());
    }
    // a value bar's label on the left and its value on the right, a space apart at least
    for (ValueBar* bar : window->findChildren<ValueBar*>()) {
        if (!bar->isVisibleTo(window)) continue;
        const QFontMetrics metrics(bar->font());
        const int needs = metrics.horizontalAdvance(bar->Label() + " " + bar->Value_Text()) + 2 * 6 + 2;
        if (needs > bar->width()) faults.Needs(bar, bar->Label() + " " + bar->Value_Text(), needs, bar->width());
    }
    // a statistics pane's label ends before the tab stop its figures line up at
    for (StatsPane* pane : window->findChildren<StatsPane*>()) {
        const QFontMetricsF metrics(pane->font());
        const double stop = metrics.averageCharWidth() * 14;
        for (const QString& line : pane->Text().split("\r\n")) {
            const QString label = line.section('\t', 0, 0);
            if (metrics.horizontalAdvance(label) >= stop)
                faults.Needs(pane, label, metrics.horizontalAdvance(label), stop);
        }
    }
    // a box's text: a line edit's as it opens, a spin box's at its widest value, a list box's
    // widest choice
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->isVisibleTo(window) || box->text().isEmpty()) continue;
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        // the line edit keeps 2 px beside its text and 1 for the caret
        const int needs = box->fontMetrics().horizontalAdvance(box->text()) + 2 * (frame + 2) + 1;
        const QWidget* owner = box->parentWidget();
        const bool inner = qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner);
        if (!inner && needs > box->width()) faults.Needs(box, box->text(), needs, box->width());
    }
    for (QAbstractSpinBox* box : window->findChildren<QAbstractSpinBox*>())
        if (box->isVisibleTo(window) && box->sizeHint().width() > box->width())
            faults.Needs(box, box->text(), box->sizeHint().width(), box->width());
    for (QComboBox* box : window->findChildren<QComboBox*>())
        if (box->isVisibleTo(window) && box->sizeHint().width() > box->width())
            faults.Needs(box, box->currentText(), box->sizeHint().width(), box->width());
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(window)) continue;
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = Shown(bar->tabText(i), true);
            const int needs = bar->fontMetrics().horizontalAdvance(text);
            if (needs > bar->tabRect(i).width()) faults.Needs(bar, text, needs, bar->tabRect(i).width());
        }
    }
    return faults.lines;
}

// Texts taller than their widget: a wrapped label lower than its wrapped lines need, a line of
// text in a lower label, button or bar.
inline QStringList Cut_Short(QWidget* window) {
    Faults faults{Where(window), {}};
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull()) continue;
        if (label->wordWrap() || Qt::mightBeRichText(label->text())) {
            const int needs = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            if (needs > label->height()) faults.Needs(label, label->text(), needs, label->height(), " high");
            continue;
        }
        const QString text = Label_Text(label);
        const QFontMetrics metrics = label->fontMetrics();
        const int needs = metrics.height() + int(text.count('\n')) * metrics.lineSpacing();
        const int has = label->contentsRect().height() - 2 * label->margin();
        if (needs > has) faults.Needs(label, text, needs, has, " high");
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty() || qobject_cast<QTabBar*>(button->parent()))
            continue;
        const QString text = Shown(button->text(), true);
        const int needs = button->fontMetrics().height() * int(text.count('\n') + 1);
        if (needs > button->contentsRect().height())
            faults.Needs(button, text, needs, button->contentsRect().height(), " high");
    }
    for (ValueBar* bar : window->findChildren<ValueBar*>())
        if (bar->isVisibleTo(window) && QFontMetrics(bar->font()).height() > bar->height())
            faults.Needs(bar, bar->Label(), QFontMetrics(bar->font()).height(), bar->height(), " high");
    return faults.lines;
}

// Where a widget draws its text, in its parent's coordinates: a plain label's text where its
// alignment puts it, any other widget all over.
inline QRect Text_Area(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    const QString text = label ? Label_Text(label) : QString();
    if (text.isEmpty() || label->wordWrap()) return widget->geometry();
    const QFontMetrics metrics = label->fontMetrics();
    const QSize size(Widest_Line(metrics, text), metrics.height() + int(text.count('\n')) * metrics.lineSpacing());
    const QRect inside =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    // what runs past the label is clipped there, a fault of its width, not a neighbour's
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, inside).translated(label->pos()) &
           label->geometry();
}

inline bool Has_Text(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty() && label->pixmap().isNull();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return !button->text().isEmpty() && !qobject_cast<QTabBar*>(button->parent());
    return qobject_cast<const ValueBar*>(widget) || qobject_cast<const QTabBar*>(widget);
}

// A text over a neighbour: a widget with text whose text area meets a sibling's.
inline QStringList Overlapping(QWidget* window) {
    Faults faults{Where(window), {}};
    const QList<QWidget*> seen = Seen_In(window);
    for (QWidget* widget : seen) {
        if (!Has_Text(widget)) continue;
        const QRect area = Text_Area(widget);
        const QObjectList& siblings = widget->parent()->children();
        const int at = siblings.indexOf(widget);
        for (int i = 0; i < siblings.size(); ++i) {
            auto* sibling = qobject_cast<QWidget*>(siblings[i]);
            // each pair of texts once
            if (i == at || !sibling || !seen.contains(sibling) || (i < at && Has_Text(sibling))) continue;
            if (area.intersects(Text_Area(sibling)))
                faults.Add(widget, Shown(widget->property("text").toString(), true), "overlaps " + Name(sibling));
        }
    }
    return faults.lines;
}

// A widget reaching beyond its parent, so that part of it is never drawn (the contents of a
// scrolled area aside, which scroll into view).
inline QStringList Outside(QWidget* window) {
    Faults faults{Where(window), {}};
    for (QWidget* widget : Seen_In(window)) {
        QWidget* parent = widget->parentWidget();
        if (auto* area = qobject_cast<QAbstractScrollArea*>(parent->parentWidget()); area && area->viewport() == parent)
            continue;
        if (!parent->rect().contains(widget->geometry()))
            faults.Add(widget, Shown(widget->property("text").toString(), true),
                       QString("lies at %1,%2 %3x%4 outside %5 of %6x%7")
                           .arg(widget->x())
                           .arg(widget->y())
                           .arg(widget->width())
                           .arg(widget->height())
                           .arg(Name(parent))
                           .arg(parent->width())
                           .arg(parent->height()));
    }
    return faults.lines;
}

// The access key a text gives its control ("&Close": c), or none: "&&" is a shown "&".
inline QChar Access_Key(const QString& text) {
    const QRegularExpressionMatch key = QRegularExpression("(?:^|[^&])(?:&&)*&([^&\\s])").match(text);
    return key.hasMatch() ? key.captured(1).at(0).toLower() : QChar();
}

// Two controls of one window on the same access key: Alt and the key reach only one of them.
// The window's buttons, the labels that lead to a control, its tabs and its menu bar's menus
// share the keys.
inline QStringList Access_Key_Clashes(QWidget* window) {
    QStringList faults;
    QMap<QChar, QString> taken;
    auto take = [&](const QString& text) {
        const QChar key = Access_Key(text);
        if (key.isNull()) return;
        if (taken.contains(key))
            faults << QString("%1: \"%2\" and \"%3\" share the access key %4").arg(Where(window), taken[key], text, key);
        else
            taken[key] = text;
    };
    for (QWidget* widget : Seen_In(window)) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            take(button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            take(label->text());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i) take(tabs->tabText(i));
        else if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
            for (const QAction* menu : bar->actions()) take(menu->text());
    }
    return faults;
}

inline QStringList All_Faults(QWidget* window) {
    return Cut_Off(window) + Cut_Short(window) + Overlapping(window) + Outside(window);
}

// The help the status pane gives for each control the pointer rests on, and for each tab, fits
// the pane.
inline QStringList Status_Help_Faults(frmMain* window) {
    QStringList faults;
    QLabel* pane = window->Info_Status();
    auto point_at = [&](QWidget* widget, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        const QString text = pane->text();
        const int needs = pane->fontMetrics().horizontalAdvance(text);
        const int has = pane->contentsRect().width() - 2 * std::max(pane->indent(), 0);
        if (needs > has)
            faults << QString("%1: %2 \"%3\" needs %4 px, has %5 (pointing at %6)")
                          .arg(Where(window), Name(pane), text)
                          .arg(needs)
                          .arg(has)
                          .arg(Name(widget));
    };
    for (QWidget* widget : Seen_In(window)) point_at(widget, widget->rect().center());
    QTabBar* tabs = window->Tabs()->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab) point_at(tabs, tabs->tabRect(tab).center());
    return faults;
}

// Every menu of the bar, and the menus within them.
inline QList<QMenu*> Menus_Of(const QList<QAction*>& actions) {
    QList<QMenu*> menus;
    for (QAction* action : actions)
        if (QMenu* menu = action->menu()) menus << menu << Menus_Of(menu->actions());
    return menus;
}

// A menu bar shows every menu's title; each menu shows every item's text and shortcut whole
// and fits on the least screen.
inline QStringList Menu_Faults(QMainWindow* window) {
    Faults faults{Where(window), {}};
    QMenuBar* bar = window->menuBar();
    for (QAction* action : bar->actions())
        if (action->isVisible() && !bar->rect().contains(bar->actionGeometry(action)))
            faults.Add(bar, Shown(action->text(), true), "is not on the menu bar");
    if (auto* more = bar->findChild<QToolButton*>(); more && more->isVisibleTo(bar))
        faults.Add(bar, "", "hides menus behind its extension button");
    for (QMenu* menu : Menus_Of(bar->actions())) {
        menu->ensurePolished();
        const QSize size = menu->sizeHint();
        if (size.width() > Least_Screen.width() || size.height() > Least_Screen.height())
            faults.Add(menu, Shown(menu->title(), true),
                       QString("is %1x%2, more than the screen").arg(size.width()).arg(size.height()));
        const QFontMetrics metrics(menu->font());
        QSet<int> columns;
        for (QAction* action : menu->actions()) {
            if (!action->isVisible()) continue;
            columns << menu->actionGeometry(action).left();
            if (action->isSeparator()) continue;
            const QString text = Shown(action->text(), true);
            const QString keys = action->shortcut().toString(QKeySequence::NativeText);
            const int needs =
                metrics.horizontalAdvance(text) + (keys.isEmpty() ? 0 : metrics.horizontalAdvance("  " + keys));
            if (needs > menu->actionGeometry(action).width())
                faults.Needs(menu, text + (keys.isEmpty() ? "" : "\t" + keys), needs,
                             menu->actionGeometry(action).width());
        }
        // a menu too tall for the screen runs on in further columns
        if (columns.size() > 1)
            faults.Add(menu, Shown(menu->title(), true), QString("takes %1 columns").arg(columns.size()));
    }
    return faults.lines;
}

// A window, or a message box, fits on the least screen, its frame included.
inline QStringList Beyond_Screen(QWidget* window) {
    const QSize outer = window->frameGeometry().size();
    if (outer.width() <= Least_Screen.width() && outer.height() <= Least_Screen.height()) return {};
    return {QString("%1 is %2x%3, more than the screen").arg(Where(window)).arg(outer.width()).arg(outer.height())};
}

// A message box fits on the least screen, and its text is shown whole.
inline QStringList Box_Faults(QMessageBox* box) {
    QStringList faults = All_Faults(box);
    if (!Beyond_Screen(box).isEmpty()) faults << Beyond_Screen(box).front() + ": \"" + box->text() + "\"";
    return faults;
}

// A test in the window's language of its parameter ("" for English, "de", "fr", "es"), installed
// as the program installs it: its own texts, the plans', Qt's for the standard buttons, and the lookup for
// the texts the core composes; and a program folder with the configurations.
class InLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const QDir data(VANU_SOURCE_DATA);
        for (const QString& name : data.entryList({"*.cfg"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(data.filePath(name), dir_.filePath(name)));
        const QString code = GetParam();
        if (!code.isEmpty()) {
            ASSERT_TRUE(own_.load(":/i18n/vanu_" + code + ".qm"));
            QCoreApplication::installTranslator(&own_);
            ASSERT_TRUE(plans_.load(":/i18n/plans_" + code + ".qm"));
            QCoreApplication::installTranslator(&plans_);
            ASSERT_TRUE(qt_.load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
            QCoreApplication::installTranslator(&qt_);
            // the window's own words first, then the plans'
            Set_Text_Lookup([](std::string_view english) {
                const std::string text(english);
                const QString window = Tr(text);
                if (window != QString::fromStdString(text)) return window.toStdString();
                return QCoreApplication::translate("Plans", text.c_str()).toStdString();
            });
        }
    }
    void TearDown() override {
        Set_Text_Lookup(nullptr);
        QCoreApplication::removeTranslator(&own_);
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(&plans_);
        for (QWidget* top : QApplication::topLevelWidgets()) top->hide();
    }

    QString Language() const { return *GetParam() ? GetParam() : "en"; }

    QTemporaryDir dir_;
    QTranslator own_, plans_, qt_;
};

// The main() of a test that measures layouts: offscreen, the screen is of the least size the
// program is made for (a display named in the environment is used as it is).
inline int Least_Screen_Main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath("screen.json");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(QString(R"({"screens": [{"name": "least", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                           .arg(Least_Screen.width())
                           .arg(Least_Screen.height())
                           .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    }
    return Qt_Main(argc, argv);
}

}  // namespace vanu::test
