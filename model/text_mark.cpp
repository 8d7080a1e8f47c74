// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_mark.h"

#include <atomic>
#include <vector>

namespace vanu {

namespace {

std::atomic<Text_Lookup> Lookup{nullptr};

}  // namespace

void Set_Text_Lookup(Text_Lookup lookup) { Lookup.store(lookup); }

bool Has_Text_Lookup() { return Lookup.load() != nullptr; }

std::string Said(std::string_view english) {
    const Text_Lookup lookup = Lookup.load();
    return lookup ? lookup(english) : std::string(english);
}

std::string Said(std::string_view pattern, std::initializer_list<std::string_view> figures) {
    const std::string sentence = Said(pattern);
    const std::vector<std::string_view> filled(figures);
    std::string out;
    out.reserve(sentence.size() + 16 * filled.size());
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const char c = sentence[i];
        if (c == '%' && i + 1 < sentence.size() && sentence[i + 1] >= '1' && sentence[i + 1] <= '9') {
            const std::size_t place = static_cast<std::size_t>(sentence[i + 1] - '1');
            if (place < filled.size()) {
                out += filled[place];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace vanu
