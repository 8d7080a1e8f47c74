// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's configuration editor: the eleven figures of a configuration shown in the units
// shown, and read back from what the page typed, in either system ("3/32 in", "160 kg/m3").
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <vector>

#include "app/commands.h"
#include "model/format.h"
#include "model/legacy_text.h"
#include "model/units.h"
#include "web/engine/engine.h"
#include "web/engine/json_writer.h"

namespace vanu::web {

namespace {

struct Config_Row {
    float Configuration::*Field;
    const char* Pattern;           // the figure in metric
    Quantity Kind;                 // what it measures
    const char* Imperial_Pattern;  // the figure in inches and ounces
};

// In the window's order, which is the order its boxes are checked in.
const Config_Row Config_Rows[] = {
    {&Configuration::Max_Wing_Span, "0.##", Quantity::Length, "0.###"},
    {&Configuration::Max_Wing_Width, "0.##", Quantity::Length, "0.###"},
    {&Configuration::Wing_Thickness, "0.##", Quantity::Thickness, "0.####"},
    {&Configuration::Wing_Density, "0.#######", Quantity::Density, "0.#######"},
    {&Configuration::Max_Fuse_Length, "0.##", Quantity::Length, "0.###"},
    {&Configuration::Fuse_Width, "0.##", Quantity::Length, "0.####"},
    {&Configuration::Fuse_Depth, "0.##", Quantity::Length, "0.####"},
    {&Configuration::Fuse_LDensity, "0.#######", Quantity::Mass_Per_Length, "0.#######"},
    {&Configuration::Max_Nose_Mass, "0.0", Quantity::Mass, "0.###"},
    {&Configuration::Airfoil_Cla, "0.###", Quantity::None, "0.###"},
    {&Configuration::Air_Density, "0.###", Quantity::Density, "0.#####"},
};
constexpr int Config_Boxes = static_cast<int>(sizeof Config_Rows / sizeof Config_Rows[0]);

std::string Shown_Text(const Config_Row& row, double kept, Units units) {
    if (units == Units::Metric) return Format(kept, row.Pattern);
    const double shown = To_Shown(kept, row.Kind, units);
    // a sheet as the builder buys it: "1/16" when that is within 1 %
    if (row.Kind == Quantity::Thickness)
        if (const auto fraction = Inch_Fraction(shown)) return *fraction;
    return Format(shown, row.Imperial_Pattern);
}

// A typed value in the configuration's units: a number with a unit of either system, or a
// bare number in the units shown; in metric a text that is no number and unit is read by its
// leading number, as the window reads it.
double Typed_Kept(const std::string& typed, Quantity kind, Units units) {
    const auto value = Read_Value(typed, kind, units);
    if (value && (units == Units::Imperial || value->Has_Unit)) return value->Kept;
    if (units == Units::Imperial) return std::nan("");
    return Leading_Number(With_Decimal_Point(typed));
}

// Greater than zero as the single-precision number the field keeps.
bool Good_Number(double value) {
    if (!(value > 0) || value > std::numeric_limits<float>::max()) return false;
    return static_cast<float>(value) > 0;
}

bool Good_Filename(const std::string& name) {
    const bool path = name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
                      name.find("..") != std::string::npos;
    // five characters hold the shortest name with its extension (a.cfg), twelve the longest
    std::size_t characters = 0;
    for (const char c : name)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return !path && characters >= 5 && characters <= 12;
}

std::string Refusal(int box, const char* reason, const std::string& typed, double read) {
    char number[32];
    std::snprintf(number, sizeof number, "%.7g", std::isnan(read) ? 0.0 : read);
    Json j;
    j.Begin_Object().Field("box", box).Field("reason", reason).Field("typed", typed).Field("read", number);
    j.End_Object();
    return j.Str();
}

}  // namespace

std::string Engine::Config_Texts() const {
    const Configuration& config = state_.Design.Configuration;
    Json j;
    j.Begin_Object();
    j.Field("name", Text_As_Utf8(config.Config_Name)).Field("filename", config.Config_Filename);
    j.Key("boxes").Begin_Array();
    for (const Config_Row& row : Config_Rows) j.Text(Shown_Text(row, config.*row.Field, state_.Display_Units));
    j.End_Array();
    j.Field("thickness", Thickness_Text(config.Wing_Thickness, state_.Display_Units));
    j.End_Object();
    return j.Str();
}

std::string Engine::Edit_Config(const std::string& name, const std::string& filename, const std::string& boxes) {
    const Configuration& opened = state_.Design.Configuration;
    std::vector<std::string> typed;
    std::istringstream lines(boxes);
    for (std::string line; std::getline(lines, line);) typed.push_back(line);
    typed.resize(Config_Boxes);

    Configuration edited = opened;
    // a name from an old file keeps its own bytes unless it was edited
    if (name != Text_As_Utf8(opened.Config_Name)) edited.Config_Name = name;
    if (!Good_Filename(filename)) return Refusal(-1, "filename", filename, 0);
    edited.Config_Filename = filename;
    const Units units = state_.Display_Units;
    for (int i = 0; i < Config_Boxes; ++i) {
        const Config_Row& row = Config_Rows[i];
        // a box left as it was shown keeps its figure to the last digit
        if (typed[i] == Shown_Text(row, opened.*row.Field, units)) continue;
        const double value = Typed_Kept(typed[i], row.Kind, units);
        if (!Good_Number(value)) {
            const char* reason = value > std::numeric_limits<float>::max() ? "large" : value > 0 ? "small" : "positive";
            return Refusal(i, reason, typed[i], value);
        }
        edited.*row.Field = static_cast<float>(value);
    }
    prompts_.Edited_Config = edited;
    Cmd_Edit_Config(state_, prompts_);
    prompts_.Edited_Config.reset();
    return std::string();
}

}  // namespace vanu::web
