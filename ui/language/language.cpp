// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "model/design.h"
#include "model/text_mark.h"

namespace vanu {

namespace {

// the program's own translations are resources of the program: the window's, and the plans'
// and templates' it prints (the texts the plans compose, under a context of their own)
QString Program_Translation(const QString& code) { return ":/i18n/vanu_" + code + ".qm"; }
QString Plans_Translation(const QString& code) { return ":/i18n/plans_" + code + ".qm"; }
constexpr const char* Plans_Context = "Plans";

const char* const Caption_Pattern = QT_TRANSLATE_NOOP("Vanu", "%1:");
const char* const Change_Text =
    QT_TRANSLATE_NOOP("Vanu", "The new language is used from the next start of Vanu.");

// the code of the installed translation, empty while the window speaks English
QString installed_language;

}  // namespace

std::string Window_Language_Text(std::string_view english) {
    const std::string text(english);
    const QString window = Tr(text.c_str());
    if (window != QString::fromStdString(text) || text.empty()) return window.toStdString();
    return QCoreApplication::translate(Plans_Context, text.c_str()).toStdString();
}

QString Tr(const char* text) { return QCoreApplication::translate(Text_Context, text); }

QString Tr(const std::string& text) { return Tr(text.c_str()); }

QString Tr(std::string_view text) { return Tr(std::string(text)); }

QString Tr_Lines(const std::string& text) {
    QStringList lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(CRLF, start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        lines << (line.empty() ? QString() : Tr(line));
        if (end == std::string::npos) break;
        start = end + CRLF.size();
    }
    return lines.join(QString::fromStdString(CRLF));
}

QString Tr_Status(const std::string& text) { return Tr(text); }

QString Tr_Pane(const std::string& pane) {
    QStringList lines = Tr_Lines(pane).split(QString::fromStdString(CRLF));
    for (QString& line : lines) {
        const int tab = line.indexOf('\t');
        if (tab > 0) line = Tr(line.left(tab).toStdString()) + line.mid(tab);
    }
    return lines.join(QString::fromStdString(CRLF));
}

QString Caption_Of(const QString& label) { return Tr(Caption_Pattern).arg(label); }

QString Language_Code(const std::string& setting, const QLocale& system_locale) {
    const QString name = QString::fromStdString(setting);
    const QStringList known{"de", "fr", "es"};
    if (known.contains(name)) return name;
    if (name == "system") {
        const QString system = system_locale.name().left(2);
        if (known.contains(system)) return system;
    }
    return {};
}

void Install_Language(const std::string& setting) {
    const QString code = Language_Code(setting);
    if (code.isEmpty()) return;
    auto* own = new QTranslator(QCoreApplication::instance());
    if (own->load(Program_Translation(code))) {
        QCoreApplication::installTranslator(own);
        installed_language = code;
    }
    auto* plans = new QTranslator(QCoreApplication::instance());
    if (plans->load(Plans_Translation(code))) QCoreApplication::installTranslator(plans);
    // the standard dialogs' buttons and the file dialog speak the same language
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    Set_Text_Lookup(Window_Language_Text);
}

QString Window_Language() { return installed_language; }

QString Language_Change_Text(const std::string& setting) {
    const QString code = Language_Code(setting);
    QTranslator chosen;
    if (code.isEmpty() || !chosen.load(Program_Translation(code))) return Change_Text;
    const QString text = chosen.translate(Text_Context, Change_Text);
    return text.isEmpty() ? QString(Change_Text) : text;
}

}  // namespace vanu
