// SPDX-License-Identifier: GPL-3.0-or-later
// The language the window speaks: English as written in the code, or German, French or
// Spanish from the translations carried in the program. Every text the window shows of its
// own is marked with QT_TRANSLATE_NOOP under the one context below and passed through Tr()
// where it is shown; with English no translator is installed and Tr() returns the text as it is.
#pragma once

#include <QLocale>
#include <QString>
#include <string>
#include <string_view>

namespace vanu {

inline constexpr const char* Text_Context = "Vanu";

// The text in the window's language.
QString Tr(const char* text);
QString Tr(const std::string& text);
QString Tr(std::string_view text);
// A text of several lines joined by CR LF, each line translated on its own (the commands'
// messages are put together from such lines).
QString Tr_Lines(const std::string& text);

// A caption before its value, "Neutral point:", with the colon as the language sets it
// (French puts a space before it).
QString Caption_Of(const QString& label);

// A status text. The commands compose the statuses that name a file whole ("Plans Saved: %1")
// in the language shown, so a status is looked up whole and kept as it is when it has no entry.
QString Tr_Status(const std::string& text);
// A statistics pane's lines, "label<TAB>figure" each, with the labels translated.
QString Tr_Pane(const std::string& pane);

// The lookup the core composes its texts through (Said()) once a language is installed: the
// window's translation of the text, else the plans' one, else the English as it is.
std::string Window_Language_Text(std::string_view english);

// The translation a setting names: "de", "fr" or "es"; empty for English. "system" follows
// the locale, and a locale the program has no translation for gets English.
QString Language_Code(const std::string& setting, const QLocale& system = QLocale::system());

// Installs the translators of the language the setting names (the program's own and Qt's
// for the standard dialogs). Called once, before the first window is built.
void Install_Language(const std::string& setting);
// The language the window speaks: the code Install_Language installed ("de", "fr", "es"), or
// empty for English.
QString Window_Language();

// The message that a newly chosen language comes at the next start, in that language.
QString Language_Change_Text(const std::string& setting);

}  // namespace vanu
