// SPDX-License-Identifier: GPL-3.0-or-later
#include "plans/page_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "model/text_mark.h"
#include "storage/atomic_file.h"
#include "storage/file_io.h"

namespace vanu {

namespace {

// Texts of the failures vanu-cli and the window pass on to the user.
constexpr const char* Unknown_Paper = "Unknown paper size: ";

constexpr const char* Pdf_Failed = VANU_TEXT("Plans", "The PDF of the plans could not be made.");
constexpr const char* Pages_Failed = VANU_TEXT("Plans", "The pages of the plans could not be made.");

// Line widths are printer pixels; the files count them as pixels of a common laser printer.
constexpr double Line_Dpi = 600;
// What common printers can print of a sheet: a quarter inch in from each edge.
constexpr double Printable_Margin_Pt = 18;

struct Paper {
    const char* Name;
    double Width_Pt;
    double Height_Pt;
};

// Portrait sheets, in the whole points printers and PDF viewers know them by.
constexpr Paper Papers[] = {
    {"A3", 842, 1191},      {"A4", 595, 842},      {"A5", 420, 595},
    {"B4", 709, 1001},      {"B5", 499, 709},      {"Letter", 612, 792},
    {"Legal", 612, 1008},   {"Tabloid", 792, 1224}, {"Ledger", 1224, 792},
    {"Executive", 522, 756},
};

bool Same_Letters(const std::string& a, const char* b) {
    const std::string other(b);
    return a.size() == other.size() &&
           std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

const Paper* Find_Paper(const std::string& name) {
    for (const Paper& paper : Papers)
        if (Same_Letters(name, paper.Name)) return &paper;
    return nullptr;
}

bool Ends_With(const std::string& path, const char* ending) {
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t n = std::char_traits<char>::length(ending);
    return name.size() > n && Same_Letters(name.substr(name.size() - n), ending);
}

}  // namespace

bool Is_Paper_Size(const std::string& paper) { return Find_Paper(paper) != nullptr; }

std::string Png_Dpi_Range_Text() {
    return "PNG pages take " + std::to_string(Least_Png_Dpi) + " to " +
           std::to_string(Most_Png_Dpi) + " dots per inch";
}

PageFormat Format_Of(const std::string& path) {
    if (Ends_With(path, ".svg")) return PageFormat::Svg;
    if (Ends_With(path, ".png")) return PageFormat::Png;
    return PageFormat::Pdf;
}

std::string Page_File_Name(const std::string& path, PageFormat format, int page) {
    if (format == PageFormat::Pdf) return path;
    const std::filesystem::path whole(path);
    std::filesystem::path numbered = whole;
    numbered.replace_filename(whole.stem().string() + "-" + std::to_string(page) +
                              whole.extension().string());
    return numbered.string();
}

std::optional<std::string> Write_Page_Files(const std::string& path, PageFormat format,
                                            const std::string& paper, const std::string& title,
                                            const std::function<bool(PlanCanvas&)>& draw,
                                            int png_dpi) {
    const Paper* sheet = Find_Paper(paper);
    if (!sheet) return Unknown_Paper + paper;
    if (png_dpi < Least_Png_Dpi || png_dpi > Most_Png_Dpi)
        return Png_Dpi_Range_Text() + ", not " + std::to_string(png_dpi);
    const std::string failed = Said(format == PageFormat::Pdf ? Pdf_Failed : Pages_Failed);
    std::string error;
    const auto canvas =
        Make_Page_Canvas(format, Sheet{sheet->Width_Pt, sheet->Height_Pt, Printable_Margin_Pt},
                         Line_Dpi, title, png_dpi, error);
    if (!canvas) return failed + " " + error;
    std::vector<std::string> files;
    if (!draw(*canvas)) return failed;
    if (!canvas->Finish(files, error)) return failed + " " + error;
    // the pages are one set: a failure on any of them leaves the pages there before whole
    std::vector<std::pair<std::string, std::string>> set;
    for (std::size_t i = 0; i < files.size(); ++i)
        set.emplace_back(Page_File_Name(path, format, static_cast<int>(i) + 1), std::move(files[i]));
    if (const auto failure = Write_Files_Atomically(set)) return Error_Message(*failure);
    return std::nullopt;
}

}  // namespace vanu
