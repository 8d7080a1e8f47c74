// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/config_file.h"

#include "model/text_mark.h"
#include "storage/atomic_file.h"
#include "storage/file_io.h"
#include "storage/file_tables.h"

namespace vanu {

namespace {

// Line 1 has no label on disk; this one names it in messages.
constexpr const char* Config_Name_Label = "configuration name";

}  // namespace

const std::vector<ConfigNumber>& Config_Numbers() {
    static const std::vector<ConfigNumber> numbers = {
        {"maximum wing span (cm)", &Configuration::Max_Wing_Span},
        {"maximum wing width (cm)", &Configuration::Max_Wing_Width},
        {"wing thickness (cm)", &Configuration::Wing_Thickness},
        {"wing density (kg/m^3)", &Configuration::Wing_Density},
        {"max fuselage length (cm)", &Configuration::Max_Fuse_Length},
        {"fuselage mass/length (kg/m)", &Configuration::Fuse_LDensity},
        {"fuselage width (top) (cm)", &Configuration::Fuse_Width},
        {"fuselage depth (side) (cm)", &Configuration::Fuse_Depth},
        {"max nose mass (grams)", &Configuration::Max_Nose_Mass},
        {"airfoil section lift coefficient", &Configuration::Airfoil_Cla},
        {"air density (kg/m^3)", &Configuration::Air_Density},
    };
    return numbers;
}

const std::vector<LineSpec<Configuration>>& Config_Lines() {
    static const std::vector<LineSpec<Configuration>> lines = [] {
        std::vector<LineSpec<Configuration>> table;
        table.push_back({nullptr, ItemForm::Text, [](Configuration& c) { return FieldRef(&c.Config_Name); }});
        for (const ConfigNumber& number : Config_Numbers()) {
            const auto field = number.Field;
            table.push_back({number.Label, ItemForm::PositiveNumber,
                             [field](Configuration& c) { return FieldRef(&(c.*field)); }});
        }
        return table;
    }();
    return lines;
}

std::optional<FileError> Read_Config_Text(std::string_view content, const std::string& path,
                                          Configuration& config) {
    if (auto junk = Check_Is_Text(content, path)) return junk;
    TextFormReader reader(content);
    Configuration scratch = config;
    const ReadOutcome outcome = Read_Lines(reader, Config_Lines(), scratch, path);
    if (outcome.Error) return outcome.Error;
    if (outcome.Ended_At != 0) {
        // Every number bounds the design or divides in the analysis: a short file is refused.
        const int line = outcome.Ended_At;
        const char* label = line == 1 ? Config_Name_Label : Config_Lines()[line - 1].Label;
        return Line_Error(Input_Past_End, path, line, label,
                          Said(outcome.Ended_In_Line ? VANU_TEXT("Vanu", "the file ends before the value of this line")
                                                     : VANU_TEXT("Vanu", "the file ends before this line")));
    }
    scratch.Config_Filename = config.Config_Filename;
    config = scratch;
    return std::nullopt;
}

std::string Config_Text(const Configuration& config) { return Write_Lines(Config_Lines(), config); }

std::optional<FileError> Read_Config_File(const std::string& path, Configuration& config) {
    std::string content;
    if (auto error = Read_Whole_File(path, content)) return error;
    return Read_Config_Text(content, path, config);
}

std::optional<FileError> Write_Config_File(const std::string& path, const Configuration& config) {
    return Write_File_Atomically(path, Config_Text(config));
}

std::optional<std::string> Read_Config_Name(const std::string& path) {
    std::string content;
    if (Read_Whole_File(path, content) || Check_Is_Text(content, path)) return std::nullopt;
    TextFormReader reader(content);
    TextFormReader::Item item;
    if (!reader.Next(item) || !item.Closed) return std::nullopt;
    return item.Text;
}

}  // namespace vanu
