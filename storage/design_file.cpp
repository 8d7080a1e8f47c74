// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/design_file.h"

#include "model/text_mark.h"
#include "storage/atomic_file.h"
#include "storage/file_io.h"
#include "storage/file_tables.h"

namespace vanu {

namespace {

using DesignLine = LineSpec<GliderDesign>;

DesignLine Surface_Number(const char* label, int surface, float Surface::*field) {
    return {label, ItemForm::Number,
            [surface, field](GliderDesign& d) { return FieldRef(&(d.Surfaces[surface].*field)); }};
}

DesignLine Sweep_Of(const char* label, int surface) {
    return {label, ItemForm::Sweep, [surface](GliderDesign& d) { return FieldRef(&d.Sweep_Type[surface]); }};
}

DesignLine Design_Number(const char* label, float GliderDesign::*field) {
    return {label, ItemForm::Number, [field](GliderDesign& d) { return FieldRef(&(d.*field)); }};
}

}  // namespace

const std::vector<DesignLine>& Design_Lines() {
    static const std::vector<DesignLine> lines = [] {
        std::vector<DesignLine> t = {
            {"Glider Name", ItemForm::Text, [](GliderDesign& d) { return FieldRef(&d.Glider_Name); }},
            {"1 Piece of Wood", ItemForm::Flag, [](GliderDesign& d) { return FieldRef(&d.OnePiece); }},
            Design_Number("Fuselage Length (cm)", &GliderDesign::Fuse_Length),
            Surface_Number("Wing X Location (cm)", Wing, &Surface::X_Location),
            Surface_Number("Stabilizer X Location (cm)", Stabilizer, &Surface::X_Location),
            Surface_Number("Vertical Tail X Location (cm)", VerticalTail, &Surface::X_Location),
            Design_Number("Mass at the nose (g)", &GliderDesign::Nose_Mass),
            Design_Number("Throwing Velocity (km/hr)", &GliderDesign::Velocity),
            Surface_Number("Wing Span (cm)", Wing, &Surface::Span),
            Surface_Number("Wing Root Chord (cm)", Wing, &Surface::Root_Chord),
            Surface_Number("Wing Taper Ratio", Wing, &Surface::Taper_Ratio),
            Surface_Number("Wing LE Angle (deg.)", Wing, &Surface::LE_Angle),
            Sweep_Of("Wing Sweep Type", Wing),
            Surface_Number("Stabilizer Span (cm)", Stabilizer, &Surface::Span),
            Surface_Number("Stabilizer Root Chord (cm)", Stabilizer, &Surface::Root_Chord),
            Surface_Number("Stabilizer Taper Ratio", Stabilizer, &Surface::Taper_Ratio),
            Surface_Number("Stabilizer LE Angle (deg.)", Stabilizer, &Surface::LE_Angle),
            Sweep_Of("Stabilizer Sweep Type", Stabilizer),
            Surface_Number("Vertical Tail Height (cm)", VerticalTail, &Surface::Span),
            Surface_Number("Vertical Tail Root Chord (cm)", VerticalTail, &Surface::Root_Chord),
            Surface_Number("Vertical Tail Taper Ratio", VerticalTail, &Surface::Taper_Ratio),
            Surface_Number("Vertical Tail LE Angle (deg.)", VerticalTail, &Surface::LE_Angle),
            Sweep_Of("Vertical Tail Sweep Type", VerticalTail),
            {"configuration filename", ItemForm::FileName,
             [](GliderDesign& d) { return FieldRef(&d.Configuration.Config_Filename); }},
            {"configuration name", ItemForm::Text,
             [](GliderDesign& d) { return FieldRef(&d.Configuration.Config_Name); }},
        };
        for (const ConfigNumber& number : Config_Numbers()) {
            const auto field = number.Field;
            t.push_back({number.Label, ItemForm::PositiveNumber,
                         [field](GliderDesign& d) { return FieldRef(&(d.Configuration.*field)); }});
        }
        return t;
    }();
    return lines;
}

std::optional<FileError> Read_Design_Text(std::string_view content, const std::string& path,
                                          GliderDesign& design) {
    if (auto junk = Check_Is_Text(content, path)) return junk;
    TextFormReader reader(content);
    GliderDesign scratch = design;
    const ReadOutcome outcome = Read_Lines(reader, Design_Lines(), scratch, path);
    if (outcome.Error) return outcome.Error;

    // A file that ends before its configuration (one of 23 lines) keeps the current one; a
    // file that ends inside it would leave a mixture of two configurations, and is refused.
    const int ended = outcome.Ended_At;
    const bool config_cut = ended > First_Config_Line || (ended == First_Config_Line && outcome.Ended_In_Line);
    if (config_cut) {
        return Line_Error(Input_Past_End, path, ended, Design_Lines()[ended - 1].Label,
                          Said(VANU_TEXT("Vanu", "the file ends inside the configuration (lines 24 to 36)")));
    }
    scratch.Glider_File = design.Glider_File;
    design = scratch;
    return std::nullopt;
}

std::string Design_Text(const GliderDesign& design) { return Write_Lines(Design_Lines(), design); }

std::optional<FileError> Read_Design_File(const std::string& path, GliderDesign& design) {
    std::string content;
    if (auto error = Read_Whole_File(path, content)) return error;
    return Read_Design_Text(content, path, design);
}

std::optional<FileError> Write_Design_File(const std::string& path, const GliderDesign& design) {
    return Write_File_Atomically(path, Design_Text(design));
}

}  // namespace vanu
