// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/engine/web_prompts.h"

namespace vanu::web {

Answer Web_Prompts::Message_Box(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
    // the page asks a command's question before it calls the command (Question_Texts)
    if (buttons == Buttons::OKCancel) return Answer::OK;
    if (buttons == Buttons::YesNo) return Answer::Yes;
    Messages.push_back({text, title, icon});
    return Answer::OK;
}

std::optional<std::string> Web_Prompts::Open_File(const FileDialog&) { return Chosen_File; }

std::optional<std::string> Web_Prompts::Save_File(const FileDialog&) { return Chosen_File; }

std::string Web_Prompts::Input_Box(const std::string&, const std::string&) { return Typed.value_or(""); }

bool Web_Prompts::Show_Entry_Box(State& state) {
    if (Typed) state.Entry_Text = *Typed;
    return true;
}

bool Web_Prompts::Show_Open_Config(State& state) {
    if (!Chosen_Config) return true;
    state.Design.Configuration.Config_Filename = *Chosen_Config;
    state.Entry_Text = *Chosen_Config;
    return true;
}

bool Web_Prompts::Show_Config_Editor(State& state) {
    state.Config_Accepted = Edited_Config.has_value();
    if (Edited_Config) state.Design.Configuration = *Edited_Config;
    return true;
}

}  // namespace vanu::web
