// SPDX-License-Identifier: GPL-3.0-or-later
// The page's answers to the commands' questions: messages are kept for the page to show,
// the entry box takes the text the page typed, a file dialog the file the page chose.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/prompts.h"

namespace vanu::web {

struct Web_Message {
    std::string Text;
    std::string Title;
    Icon Kind = Icon::None;
};

class Web_Prompts : public Prompts {
public:
    std::vector<Web_Message> Messages;
    std::optional<std::string> Typed;        // the entry box's text; none: Escape
    std::optional<std::string> Chosen_File;  // the file dialog's answer; none: cancelled
    std::optional<std::string> Chosen_Config;  // the configuration chosen in the program's folder
    std::optional<Configuration> Edited_Config;  // what the configuration editor took; none: Cancel

    Answer Message_Box(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
    std::optional<std::string> Open_File(const FileDialog& dialog) override;
    std::optional<std::string> Save_File(const FileDialog& dialog) override;
    std::string Input_Box(const std::string& prompt, const std::string& title) override;
    bool Show_Entry_Box(State& state) override;
    bool Show_Open_Config(State& state) override;
    bool Show_Config_Editor(State& state) override;
};

}  // namespace vanu::web
