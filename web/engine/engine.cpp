// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/engine/engine.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "analysis/analysis.h"
#include "analysis/lattice.h"
#include "analysis/map_fields.h"
#include "analysis/report.h"
#include "app/balance.h"
#include "app/bar_keys.h"
#include "app/commands.h"
#include "app/glider_scene.h"
#include "app/history.h"
#include "app/map_commands.h"
#include "app/texts.h"
#include "model/format.h"
#include "model/limits.h"
#include "model/text_mark.h"
#include "model/units.h"
#include "storage/file_tables.h"
#include "web/engine/json_writer.h"

namespace vanu::web {

std::string Scene_Json(const vanu::Scene& scene);

namespace {

const char* const Icon_Names[] = {"none", "exclamation", "question", "stop", "information"};

void Write_File(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string();
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file the page gave, under its own name only, in a folder of its own.
std::string Given_File_Path(const std::string& folder, const std::string& name) {
    std::string file = std::filesystem::path(name).filename().string();
    if (file.empty()) file = "Untitled.vn";
    return (std::filesystem::path(folder) / file).string();
}

}  // namespace

Engine::Engine(std::string program_dir) : program_dir_(std::move(program_dir)) {
    // The WebAssembly runtime starts with a umask that takes every permission away, so a file
    // saved (vanu.ini) could not be read back; a user's usual one.
    ::umask(022);
    std::error_code ec;
    std::filesystem::create_directories(program_dir_, ec);
}

void Engine::Put_Program_File(const std::string& name, const std::string& bytes) {
    Write_File(Given_File_Path(program_dir_, name), bytes);
}

std::string Engine::Program_File(const std::string& name) const {
    return Read_File(Given_File_Path(program_dir_, name));
}

void Engine::Start() { Start_Up(state_, prompts_, program_dir_); }

void Engine::Set_Units(bool imperial) {
    Cmd_Set_Units(state_, imperial ? Units::Imperial : Units::Metric);
    Save_Settings(state_);
}

std::string Engine::Language() const { return state_.Language; }

void Engine::Set_Language(const std::string& setting) {
    state_.Language = setting == "en" ? std::string() : setting;
    Save_Settings(state_);
}

namespace {

// The page's language, looked up by Said() for every text the core composes.
std::unordered_map<std::string, std::string>& Page_Texts() {
    static std::unordered_map<std::string, std::string> texts;
    return texts;
}

std::string Page_Language_Text(std::string_view english) {
    const auto& texts = Page_Texts();
    const auto found = texts.find(std::string(english));
    return found == texts.end() ? std::string(english) : found->second;
}

}  // namespace

void Engine::Set_Texts(const std::string& pairs) {
    auto& texts = Page_Texts();
    texts.clear();
    std::size_t at = 0;
    while (at < pairs.size()) {
        const std::size_t english_end = pairs.find('\x1f', at);
        if (english_end == std::string::npos) break;
        const std::size_t shown_end = pairs.find('\x1f', english_end + 1);
        if (shown_end == std::string::npos) break;
        texts[pairs.substr(at, english_end - at)] = pairs.substr(english_end + 1, shown_end - english_end - 1);
        at = shown_end + 1;
    }
    Set_Text_Lookup(texts.empty() ? nullptr : Page_Language_Text);
}

void Engine::Compose_Again() { Show_Figures_Again(state_); }

namespace {

Quantity Quantity_Of(int quantity) {
    if (quantity < static_cast<int>(Quantity::None) || quantity > static_cast<int>(Quantity::Loading))
        return Quantity::None;
    return static_cast<Quantity>(quantity);
}

}  // namespace

double Engine::To_Shown(double kept, int quantity) const {
    return vanu::To_Shown(kept, Quantity_Of(quantity), state_.Display_Units);
}

double Engine::To_Kept(double shown, int quantity) const {
    return vanu::To_Kept(shown, Quantity_Of(quantity), state_.Display_Units);
}

namespace {

// The page's report box is monospaced with a tab stop every 8 characters.
constexpr int Page_Tab_Stop = 8;

// The report as the page shows it: in another language than English its figures lined up
// again after the translated labels.
std::string Page_Report(const std::string& report) {
    if (!Has_Text_Lookup()) return report;
    return Figures_Lined_Up(report, [](std::string_view label) {
        const auto characters = std::count_if(label.begin(), label.end(),
                                              [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        return static_cast<int>(characters / Page_Tab_Stop) + 1;
    });
}

}  // namespace

std::string Engine::View() const {
    const ViewData& v = state_.View;
    Json j;
    j.Begin_Object();
    j.Field("title", v.Title).Field("name", v.Name_Text).Field("tab", v.Current_Tab);
    j.Field("info", Page_Report(v.Info_Text)).Field("infoStatus", v.Info_Status).Field("tempStatus", v.Temp_Status);
    j.Key("panes").Begin_Array();
    for (const std::string& pane : v.Tab_Right) j.Text(pane);
    j.End_Array();
    j.Key("sweep").Begin_Array();
    for (const std::string& caption : v.Sweep_Caption) j.Text(caption);
    j.End_Array();
    j.Key("bars").Begin_Array();
    for (int tab = MainTab; tab <= VerticalTailTab; ++tab) {
        j.Begin_Array();
        for (int row = 0; row < Bar_Count(tab); ++row) {
            const BarView& bar = v.Bars[tab][row];
            j.Begin_Object();
            j.Field("caption", bar.Caption).Field("fill", bar.Fill).Field("enabled", bar.Enabled);
            j.Field("min", state_.Limits(tab, row, Limit_Min)).Field("max", state_.Limits(tab, row, Limit_Max));
            j.Field("value", Bar_Field(state_.Design, tab, row));
            // what the entry box offers: in inches and ounces as many digits as tell the
            // kept value apart, so a value taken back untouched stays as it was
            const float kept = Bar_Field(state_.Design, tab, row);
            j.Field("entry", state_.Display_Units == Units::Metric
                                 ? General_Number(kept)
                                 : General_Number(static_cast<float>(vanu::To_Shown(kept, Bar_Quantity(tab, row),
                                                                                     state_.Display_Units))));
            j.Field("help", texts::Bar_Help(tab, row));
            j.End_Object();
        }
        j.End_Array();
    }
    j.End_Array();
    j.Field("oneToOne", state_.OneToOne).Field("onePiece", state_.Design.OnePiece != 0);
    j.Field("balanceBand", state_.Show_Balance_Band);
    j.Field("imperial", state_.Display_Units == Units::Imperial);
    j.Field("canUndo", Can_Undo(state_)).Field("canRedo", Can_Redo(state_));
    j.Field("flyable", state_.Result.Flyable).Field("file", state_.Design.Glider_File);
    j.Field("configName", state_.Design.Configuration.Config_Name);
    j.Field("configFile", state_.Design.Configuration.Config_Filename);
    j.End_Object();
    return j.Str();
}

std::string Engine::Take_Messages() {
    Json j;
    j.Begin_Array();
    for (const Web_Message& m : prompts_.Messages) {
        j.Begin_Object();
        j.Field("text", m.Text).Field("title", m.Title).Field("icon", Icon_Names[static_cast<int>(m.Kind)]);
        j.End_Object();
    }
    j.End_Array();
    prompts_.Messages.clear();
    return j.Str();
}

std::string Engine::Scene(double width, double height) const {
    int tab = state_.View.Current_Tab;
    if (state_.View.Drawn == DrawnView::Surface && state_.View.Drawn_Surface >= Wing &&
        state_.View.Drawn_Surface <= VerticalTail)
        tab = state_.View.Drawn_Surface;
    else if (state_.View.Drawn == DrawnView::Glider)
        tab = MainTab;
    return Scene_Json(View_Scene_Of_Tab(state_, tab, width, height));
}

std::string Scene_Json(const vanu::Scene& scene) {
    static const char* const Kinds[] = {"fill", "rect", "polygon", "line", "text"};
    Json j;
    j.Begin_Object();
    j.Field("width", scene.Width).Field("height", scene.Height);
    j.Key("items").Begin_Array();
    for (const Scene_Item& item : scene.Items) {
        j.Begin_Object();
        j.Field("kind", Kinds[static_cast<int>(item.Kind)]);
        j.Key("points").Begin_Array();
        for (const Scene_Point& p : item.Points) j.Number(p.X).Number(p.Y);
        j.End_Array();
        j.Key("colour").Begin_Array().Integer(item.Colour.R).Integer(item.Colour.G).Integer(item.Colour.B).End_Array();
        j.Field("width", item.Width).Field("dashed", item.Style == Line_Style::Dashed);
        j.Field("filled", item.Filled);
        if (item.Kind == Scene_Item_Kind::Text) {
            j.Field("text", item.Text).Field("right", item.Anchor == Text_Anchor::Right);
            j.Field("points_size", item.Text_Points);
        }
        j.End_Object();
    }
    j.End_Array();
    j.End_Object();
    return j.Str();
}

std::string Engine::Question_Texts() const {
    Json j;
    j.Begin_Object();
    j.Field("newText", texts::New_Text).Field("newTitle", texts::New_Title);
    j.Field("openText", texts::Open_Text).Field("openTitle", texts::Open_Title);
    j.End_Object();
    return j.Str();
}

void Engine::Change_Tab(int tab) {
    if (tab < MainTab || tab > InformationTab) return;
    vanu::Change_Tab(state_, tab);
}

void Engine::Bar_Down(int tab, int row) { Bar_Mouse_Down(state_, prompts_, tab, row, MouseButton::Left); }

void Engine::Bar_Move(int tab, int row, double percentage) {
    Bar_Mouse_Move(state_, tab, row, static_cast<float>(percentage));
}

void Engine::Bar_Up() { Bar_Mouse_Up(state_); }

void Engine::Type_Value(int tab, int row, const std::string& text) {
    prompts_.Typed = text;
    vanu::Type_Value(state_, prompts_, tab, row);
    prompts_.Typed.reset();
}

void Engine::Bar_Key(int tab, int row, int key) {
    if (key < static_cast<int>(BarKey::StepDown) || key > static_cast<int>(BarKey::Maximum)) return;
    vanu::Bar_Key(state_, tab, row, static_cast<BarKey>(key));
}

void Engine::Step_Sweep(int surface) { vanu::Step_Sweep(state_, surface); }

void Engine::Set_Name(const std::string& name) { Name_Changed(state_, name); }

bool Engine::Undo() { return Cmd_Undo(state_); }

bool Engine::Redo() { return Cmd_Redo(state_); }

void Engine::New_Design() { Cmd_New_Design(state_, prompts_); }

bool Engine::Open_Design(const std::string& name, const std::string& bytes) {
    // the file under its own name only, which is the name its messages give
    std::string file = std::filesystem::path(name).filename().string();
    if (file.empty()) file = "Untitled.vn";
    const bool opened = Open_Glider_Content(state_, prompts_, file, bytes) == Outcome::Done;
    if (opened) Show_Opened_Design(state_);
    return opened;
}

std::string Engine::Design_Bytes() const { return Design_Text(state_.Design); }

bool Engine::Open_Config(const std::string& name, const std::string& bytes) {
    const std::string file = std::filesystem::path(name).filename().string();
    Put_Program_File(file, bytes);
    prompts_.Chosen_Config = file;
    const bool read = Cmd_Open_Config(state_, prompts_) == Outcome::Done;
    prompts_.Chosen_Config.reset();
    return read;
}

std::string Engine::Config_Bytes() const { return Config_Text(state_.Design.Configuration); }

void Engine::Will_It_Fly() { Cmd_Will_It_Fly(state_); }

void Engine::Update_Statistics() { Cmd_Update_Statistics(state_); }

void Engine::Toggle_One_Piece() { Cmd_Toggle_One_Piece(state_); }

void Engine::Toggle_One_To_One() {
    Cmd_Toggle_One_To_One(state_);
    Save_Settings(state_);
}

void Engine::Toggle_Balance_Band() {
    Cmd_Toggle_Balance_Band(state_);
    Save_Settings(state_);
}

std::string Engine::Balance(double margin) const {
    const Balance_Advice advice = Advise_Balance(state_.Design, state_.Section_Stall_Angle, margin);
    Json j;
    j.Begin_Object();
    j.Key("rows").Begin_Array();
    for (const Balance_Row& row : Balance_Rows(state_, advice)) {
        j.Begin_Object().Field("label", row.Label).Field("value", row.Value).End_Object();
    }
    j.End_Array();
    j.Field("note", Balance_Note(state_, advice));
    j.Field("canApplyNoseMass", advice.Nose_Mass.has_value());
    j.Field("canApplyWingLocation", advice.Wing_Location.has_value());
    j.End_Object();
    return j.Str();
}

bool Engine::Apply_Nose_Mass(double margin) { return Cmd_Apply_Nose_Mass(state_, margin); }

bool Engine::Apply_Wing_Location(double margin) { return Cmd_Apply_Wing_Location(state_, margin); }

std::string Engine::Lattice() const {
    State measured = state_;
    if (!measured.Result.Mass_Valid) Calc_CG(measured);
    const Lattice_Opinion o = Lattice_Neutral_Point(measured.Design);
    const Balance_Advice formula = Advise_Balance(measured.Design, measured.Section_Stall_Angle);
    Json j;
    j.Begin_Object();
    j.Field("computed", o.Computed).Field("whyNot", o.Why_Not);
    if (o.Computed) {
        j.Field("neutralPoint", o.Neutral_Point).Field("staticMargin", o.Static_Margin);
        j.Field("liftSlope", o.Lift_Slope).Field("meanChord", o.Mean_Chord);
    }
    j.Key("formulaNeutralPoint");
    formula.Neutral_Point ? j.Number(*formula.Neutral_Point) : j.Null();
    j.Key("formulaStaticMargin");
    formula.Margin_Now ? j.Number(*formula.Margin_Now) : j.Null();
    // the two neutral points as the Balance window shows them, in the units shown
    const auto length = [this](double cm) {
        return Figure_Text(cm, Quantity::Length, state_.Display_Units, "0.00", " cm");
    };
    if (o.Computed && std::isfinite(o.Neutral_Point)) j.Field("neutralPointText", length(o.Neutral_Point));
    if (formula.Neutral_Point && std::isfinite(*formula.Neutral_Point))
        j.Field("formulaNeutralPointText", length(*formula.Neutral_Point));
    j.End_Object();
    return j.Str();
}

std::string Engine::Map(int x_bar, int y_bar, int size) {
    Map_Axes axes;
    axes.X = {x_bar / 10, x_bar % 10};
    axes.Y = {y_bar / 10, y_bar % 10};
    if (size < Map_Min_Size || size > Map_Max_Size) size = Map_Default_Size;
    map_ = Map_Of(state_, axes, size);
    Json j;
    j.Begin_Object();
    j.Field("size", map_.Size).Field("xMin", map_.X_Min).Field("xMax", map_.X_Max);
    j.Field("yMin", map_.Y_Min).Field("yMax", map_.Y_Max);
    j.Field("x", Bar_Field(state_.Design, axes.X.Tab, axes.X.Row));
    j.Field("y", Bar_Field(state_.Design, axes.Y.Tab, axes.Y.Row));
    std::string kinds;
    kinds.reserve(map_.Cells.size());
    for (const Map_Cell& cell : map_.Cells) kinds += static_cast<char>('0' + static_cast<int>(cell.Kind));
    j.Field("kinds", kinds);
    j.Key("legend").Begin_Array();
    for (const Verdict_Kind kind : All_Kinds) {
        const Map_Colour c = Kind_Colour(kind);
        j.Begin_Object().Field("caption", Kind_Caption(kind)).Field("name", Kind_Name(kind));
        j.Key("colour").Begin_Array().Integer(c.R).Integer(c.G).Integer(c.B).End_Array().End_Object();
    }
    j.End_Array();
    j.Key("lines").Begin_Array();
    for (const float margin : Map_Margins) {
        j.Begin_Array();
        for (const auto& line : Margin_Polylines(map_, margin)) {
            j.Begin_Array();
            for (const Map_Point& p : line) j.Number(p.X).Number(p.Y);
            j.End_Array();
        }
        j.End_Array();
    }
    j.End_Array();
    j.End_Object();
    return j.Str();
}

bool Engine::Map_Click(int i, int j) {
    if (map_.Size == 0 || i < 0 || j < 0 || i >= map_.Size || j >= map_.Size) return false;
    return Cmd_Map_Click(state_, map_, i, j);
}

}  // namespace vanu::web
