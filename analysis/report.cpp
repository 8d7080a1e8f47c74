// SPDX-License-Identifier: GPL-3.0-or-later
// The three forms in which text is added to the report.
#include "analysis/report.h"

#include <algorithm>
#include <iterator>
#include <vector>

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

std::string Figures_Lined_Up(std::string_view report, const std::function<int(std::string_view)>& stops_reached) {
    const auto label_of = [](std::string_view line) {
        const std::size_t tab = line.find('\t');
        return tab == std::string_view::npos || tab == 0 ? std::string_view() : line.substr(0, tab);
    };
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = report.find('\n', start);
        lines.push_back(report.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    int column = 0;
    for (std::string_view line : lines)
        if (const std::string_view label = label_of(line); !label.empty())
            column = std::max(column, stops_reached(label));
    std::string out;
    out.reserve(report.size() + 16);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        const std::string_view line = lines[i];
        const std::string_view label = label_of(line);
        if (label.empty()) {
            out += line;
            continue;
        }
        const std::size_t figure = line.find_first_not_of('\t', label.size());
        out += label;
        out.append(static_cast<std::size_t>(std::max(column - stops_reached(label) + 1, 1)), '\t');
        if (figure != std::string_view::npos) out += line.substr(figure);
    }
    return out;
}

std::string Block_Sentence(const Report_Block& block) { return Said(Joined(block)); }

}  // namespace vanu
