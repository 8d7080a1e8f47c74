// SPDX-License-Identifier: GPL-3.0-or-later
// The engine of the web page: one State and the window's own commands over it, with what
// they show handed out as JSON texts and the files as bytes. The program's folder (the
// configurations and vanu.ini) is a folder the page fills before the start and reads back.
#pragma once

#include <string>

#include "analysis/flyability_map.h"
#include "analysis/make_it_fly.h"
#include "analysis/map_axis.h"
#include "model/state.h"
#include "web/engine/web_prompts.h"

namespace vanu::web {

class Engine {
public:
    // `program_dir`: the folder of the configurations and vanu.ini.
    explicit Engine(std::string program_dir);

    // --- the program's folder and start-up -----------------------------------------------
    void Put_Program_File(const std::string& name, const std::string& bytes);
    std::string Program_File(const std::string& name) const;  // empty when there is none
    void Start();  // start-up: the settings, the default design from default.cfg
    // The units the figures are shown and typed in (a setting kept in vanu.ini); the design
    // and its files stay as they are.
    void Set_Units(bool imperial);
    // The language setting of vanu.ini ("de", "system", empty for English), kept there.
    std::string Language() const;
    void Set_Language(const std::string& setting);
    // The texts the engine composes, in the page's language: pairs of an English text and its
    // translation, each part ended by a unit separator (U+001F); an empty text is English.
    static void Set_Texts(const std::string& pairs);
    // The bars, panes and report composed again, in the language just set.
    void Compose_Again();
    // A figure of `quantity` (a Quantity) in the units shown, and back.
    double To_Shown(double kept, int quantity) const;
    double To_Kept(double shown, int quantity) const;

    // --- what the window shows -----------------------------------------------------------
    std::string View() const;      // bars, panes, report, name, title, status, options
    std::string Take_Messages();   // the messages told since the last call, as a JSON array
    // The questions New Design and Open Design ask first, which the page asks before them.
    std::string Question_Texts() const;
    std::string Scene(double width, double height) const;  // the drawing area's view

    // --- editing -------------------------------------------------------------------------
    void Change_Tab(int tab);
    void Bar_Down(int tab, int row);
    void Bar_Move(int tab, int row, double percentage);
    void Bar_Up();
    // A value typed into the entry box of a bar, as the window takes it (clamped).
    void Type_Value(int tab, int row, const std::string& text);
    void Bar_Key(int tab, int row, int key);  // a BarKey
    void Step_Sweep(int surface);
    void Set_Name(const std::string& name);
    bool Undo();
    bool Redo();

    // --- menu commands -------------------------------------------------------------------
    void New_Design();
    bool Open_Design(const std::string& name, const std::string& bytes);
    std::string Design_Bytes() const;  // what Save Design writes
    bool Open_Config(const std::string& name, const std::string& bytes);
    std::string Config_Bytes() const;  // what Save Configuration writes
    void Will_It_Fly();
    void Update_Statistics();
    void Toggle_One_Piece();
    void Toggle_One_To_One();
    void Toggle_Balance_Band();
    // The configuration editor: its boxes' texts in the units shown, and what O&K does with
    // the name, the file name and the eleven boxes (separated by new lines): an empty text
    // when the configuration was taken, else why a box was refused, as JSON.
    std::string Config_Texts() const;
    std::string Edit_Config(const std::string& name, const std::string& filename, const std::string& boxes);

    // --- analyses ------------------------------------------------------------------------
    std::string Balance(double margin) const;  // the Balance window's rows and note
    bool Apply_Nose_Mass(double margin);
    bool Apply_Wing_Location(double margin);
    std::string Lattice() const;
    // The flyability map over the two bars (tab * 10 + row each), `size` cells a side.
    std::string Map(int x_bar, int y_bar, int size);
    bool Map_Click(int i, int j);  // moves the design to the cell of the last map
    std::string Cell_Text(int i, int j) const;  // a cell of the last map: its two values and verdict

    // Throw It: the flight of a throw from `height` m at `angle` degrees, at `speed_kmh`
    // (0: the design's throwing velocity), its readouts and its picture over the area.
    std::string Throw(double height, double angle, double speed_kmh, double width, double area_height) const;
    // Make It Fly: the alternatives within `max_bars` bars; Apply_Fix takes one of the last.
    std::string Make_It_Fly(int max_bars);
    bool Apply_Fix(int alternative);

    // --- plans ---------------------------------------------------------------------------
    // Why plans, templates and outlines are refused, or an empty text.
    std::string Plans_Refusal() const;
    std::string Templates(const std::string& paper, double margin, double overlap) const;
    std::string Plan_Pages(const std::string& paper) const;
    std::string Outlines(const std::string& format) const;  // DXF or SVG bytes

private:
    std::string program_dir_;
    State state_;
    Web_Prompts prompts_;
    Flyability_Map map_;
    Fix_Result fix_;
};

}  // namespace vanu::web
