// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_mark.h"

#include <gtest/gtest.h>

#include <string>

namespace vanu {
namespace {

// A language whose sentences put the figures the other way round.
std::string Backwards(std::string_view english) {
    if (english == "From %1 to %2") return "Bis %2 ab %1";
    if (english == "Wing") return "Tragfl\xc3\xa4" "che";
    return std::string(english);
}

struct Lookup_Set {
    explicit Lookup_Set(Text_Lookup lookup) { Set_Text_Lookup(lookup); }
    ~Lookup_Set() { Set_Text_Lookup(nullptr); }
};

TEST(Said, EnglishWithoutLookupFillsThePlaces) {
    EXPECT_EQ(Said("Wing"), "Wing");
    EXPECT_EQ(Said("From %1 to %2", {"0.50 g", "3.25 g"}), "From 0.50 g to 3.25 g");
    // a place without a figure, a % before anything else and a figure holding %1 stay as they are
    EXPECT_EQ(Said("%1 at 100 %, %2", {"%2"}), "%2 at 100 %, %2");
    EXPECT_EQ(Said("ends in %", {"x"}), "ends in %");
}

TEST(Said, LookupTranslatesWholeSentenceBeforeFilling) {
    const Lookup_Set german(Backwards);
    EXPECT_EQ(Said("Wing"), "Tragfl\xc3\xa4" "che");
    EXPECT_EQ(Said("From %1 to %2", {"1", "2"}), "Bis 2 ab 1");
    EXPECT_EQ(Said("Not translated %1", {"x"}), "Not translated x");
}

}  // namespace
}  // namespace vanu
