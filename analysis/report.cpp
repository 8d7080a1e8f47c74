// SPDX-License-Identifier: GPL-3.0-or-later
// The three forms in which text is added to the report.
#include "analysis/report.h"

#include <iterator>

namespace vanu {

void Append_Headline(std::string& report, std::string_view text) {
    report.append("\r\n\r\n", 4);
    report.append(text);
}

void Append_Line(std::string& report, std::string_view text) {
    report.append("\r\n", 2);
    report.append(text);
}

void Append_Remedy(std::string& report, std::string_view text) {
    report.append("\r\n\t\t", 4);
    report.append(text);
}

namespace {

// Where the headline runs on into the first line (it ends without a full stop).
bool Runs_On(const Report_Block& block) {
    return !block.Headline.empty() && block.Headline.back() != '.' && !block.Lines[0].empty();
}

std::string Joined(const Report_Block& block) {
    std::string sentence(block.Headline);
    if (Runs_On(block)) sentence.append(" ").append(block.Lines[0]);
    return sentence;
}

}  // namespace

void Append_Block(std::string& report, const Report_Block& block) {
    // English breaks a sentence that runs on where it always has; another language gives it
    // whole, as the headline
    const bool whole = Runs_On(block) && Has_Text_Lookup();
    if (whole)
        Append_Headline(report, Said(Joined(block)));
    else if (!block.Headline.empty())
        Append_Headline(report, Said(block.Headline));
    for (std::size_t i = whole ? 1 : 0; i < std::size(block.Lines); ++i)
        if (!block.Lines[i].empty()) Append_Line(report, Said(block.Lines[i]));
    for (std::string_view remedy : block.Remedies)
        if (!remedy.empty()) Append_Remedy(report, Said(remedy));
}

std::string Block_Sentence(const Report_Block& block) { return Said(Joined(block)); }

}  // namespace vanu
