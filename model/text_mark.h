// SPDX-License-Identifier: GPL-3.0-or-later
// Marks a text of the commands that the window shows in its own language: the window looks
// each such line up in its translations (ui/language), while the core, the files and vanu-cli
// keep the English as it is. The marker changes nothing here; scripts/update-translations
// collects the marked texts.
//
// Texts the core composes (a sentence around a figure, the lines of a report) are put together
// through Said(): with no lookup set, as vanu-cli runs, it gives the English back unchanged; the
// window sets a lookup into its language once, before it composes anything.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#define VANU_TEXT(context, text) text

namespace vanu {

// From an English text to the same text in the language shown; it may give the English back.
using Text_Lookup = std::string (*)(std::string_view english);

// Sets the lookup for the whole program (nullptr: English). Set it before any thread composes
// texts; the lookup itself must be safe to call from several threads at once.
void Set_Text_Lookup(Text_Lookup lookup);

// Whether a lookup is set: false as vanu-cli runs and in an English window.
bool Has_Text_Lookup();

// The text in the language shown.
std::string Said(std::string_view english);

// A sentence looked up whole, then its places %1 to %9 filled in with the figures, in the order
// the sentence names them (a translation may put them in another order). A place with no figure,
// or a % before anything else, stays as it is.
std::string Said(std::string_view pattern, std::initializer_list<std::string_view> figures);

}  // namespace vanu
