// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's API for the page's JavaScript. Texts cross as UTF-8; the bytes of files cross
// as Uint8Arrays, so a design saved is the design's bytes exactly.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "web/engine/engine.h"

namespace {

using emscripten::val;
using vanu::web::Engine;

std::string Bytes_Of(const val& array) {
    const unsigned length = array["length"].as<unsigned>();
    std::string bytes(length, '\0');
    val view(emscripten::typed_memory_view(length, reinterpret_cast<unsigned char*>(&bytes[0])));
    view.call<void>("set", array);
    return bytes;
}

val Array_Of(const std::string& bytes) {
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
}

void Put_Program_File(Engine& e, const std::string& name, const val& bytes) { e.Put_Program_File(name, Bytes_Of(bytes)); }
val Program_File(const Engine& e, const std::string& name) { return Array_Of(e.Program_File(name)); }
bool Open_Design(Engine& e, const std::string& name, const val& bytes) { return e.Open_Design(name, Bytes_Of(bytes)); }
bool Open_Config(Engine& e, const std::string& name, const val& bytes) { return e.Open_Config(name, Bytes_Of(bytes)); }
val Design_Bytes(const Engine& e) { return Array_Of(e.Design_Bytes()); }
val Config_Bytes(const Engine& e) { return Array_Of(e.Config_Bytes()); }
void Set_Texts(Engine&, const std::string& pairs) { Engine::Set_Texts(pairs); }
val Outlines(const Engine& e, const std::string& format) { return Array_Of(e.Outlines(format)); }

}  // namespace

EMSCRIPTEN_BINDINGS(vanu_engine) {
    emscripten::class_<Engine>("Engine")
        .constructor<std::string>()
        .function("putProgramFile", &Put_Program_File)
        .function("programFile", &Program_File)
        .function("start", &Engine::Start)
        .function("setUnits", &Engine::Set_Units)
        .function("language", &Engine::Language)
        .function("setLanguage", &Engine::Set_Language)
        .function("setTexts", &Set_Texts)
        .function("composeAgain", &Engine::Compose_Again)
        .function("toShown", &Engine::To_Shown)
        .function("toKept", &Engine::To_Kept)
        .function("view", &Engine::View)
        .function("takeMessages", &Engine::Take_Messages)
        .function("questionTexts", &Engine::Question_Texts)
        .function("scene", &Engine::Scene)
        .function("changeTab", &Engine::Change_Tab)
        .function("barDown", &Engine::Bar_Down)
        .function("barMove", &Engine::Bar_Move)
        .function("barUp", &Engine::Bar_Up)
        .function("typeValue", &Engine::Type_Value)
        .function("barKey", &Engine::Bar_Key)
        .function("stepSweep", &Engine::Step_Sweep)
        .function("setName", &Engine::Set_Name)
        .function("undo", &Engine::Undo)
        .function("redo", &Engine::Redo)
        .function("newDesign", &Engine::New_Design)
        .function("openDesign", &Open_Design)
        .function("designBytes", &Design_Bytes)
        .function("openConfig", &Open_Config)
        .function("configBytes", &Config_Bytes)
        .function("willItFly", &Engine::Will_It_Fly)
        .function("updateStatistics", &Engine::Update_Statistics)
        .function("toggleOnePiece", &Engine::Toggle_One_Piece)
        .function("toggleOneToOne", &Engine::Toggle_One_To_One)
        .function("toggleBalanceBand", &Engine::Toggle_Balance_Band)
        .function("configTexts", &Engine::Config_Texts)
        .function("editConfig", &Engine::Edit_Config)
        .function("balance", &Engine::Balance)
        .function("applyNoseMass", &Engine::Apply_Nose_Mass)
        .function("applyWingLocation", &Engine::Apply_Wing_Location)
        .function("lattice", &Engine::Lattice)
        .function("map", &Engine::Map)
        .function("mapClick", &Engine::Map_Click)
        .function("mapCell", &Engine::Cell_Text)
        .function("throwFlight", &Engine::Throw)
        .function("makeItFly", &Engine::Make_It_Fly)
        .function("applyFix", &Engine::Apply_Fix)
        .function("plansRefusal", &Engine::Plans_Refusal)
        .function("templates", &Engine::Templates)
        .function("planPages", &Engine::Plan_Pages)
        .function("outlines", &Outlines);
}
