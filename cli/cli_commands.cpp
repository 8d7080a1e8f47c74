// analyze, stats and new: the window's own commands, answered from the command line.
#include "cli/cli_commands.h"

#include <cstdio>
#include <string>

#include "app/commands.h"
#include "app/texts.h"
#include "cli/cli_prompts.h"
#include "model/state.h"

namespace vanu {

std::string One_Line(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            if (!line.empty() && line.back() != ' ') line += ' ';
        } else if (ch == '\r' || ch == '\n') {
            if (!line.empty() && line.back() != ' ') line += ' ';
        } else {
            line += ch;
        }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

namespace {

const char* const Pane_Names[4] = {"Main", "Wing", "Stabilizer", "Vertical Tail"};
constexpr std::size_t Flush_Size = 1 << 20;

// Standard output in large pieces: thousands of reports must not cost a write each.
class Output {
public:
    ~Output() { Flush(); }
    // A multi-line text of the window, each CR LF as one line feed, ending with a line feed.
    void Text(const std::string& text) {
        buffer_.reserve(buffer_.size() + text.size() + 1);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
            buffer_ += text[i];
        }
        if (text.empty() || buffer_.back() != '\n') buffer_ += '\n';
        if (buffer_.size() >= Flush_Size) Flush();
    }
    void Line(const std::string& line) {
        buffer_ += line;
        buffer_ += '\n';
    }
    void Flush() {
        if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
        buffer_.clear();
    }

private:
    std::string buffer_;
};

void Report_Messages(const Cli_Prompts& prompts) {
    for (const Cli_Message& m : prompts.Messages)
        std::fprintf(stderr, "vanu-cli: %s\n", One_Line(m.Text).c_str());
}

// The state the program has after its start-up; a copy of it stands for a fresh start.
bool Start(State& state, const std::string& program_dir) {
    Cli_Prompts prompts;
    Start_Up(state, prompts, program_dir);
    Report_Messages(prompts);  // a missing default.cfg only warns: the built-in one serves
    return true;
}

// Open Design as its command runs it; false (the reason on standard error) when the file
// was refused.
bool Open_Design(State& state, Cli_Prompts& prompts, const std::string& file) {
    prompts.Messages.clear();
    prompts.Path = file;
    Cmd_Open_Design(state, prompts);
    if (!prompts.Had_Error() && state.View.Temp_Status == texts::File_Opened) return true;
    if (prompts.Messages.empty())
        std::fprintf(stderr, "vanu-cli: %s: the design could not be read\n", file.c_str());
    Report_Messages(prompts);
    return false;
}

}  // namespace

int Analyze_Command(const std::string& program_dir, const std::vector<std::string>& files) {
    State started;
    Start(started, program_dir);

    Output out;
    Cli_Prompts prompts;
    int status = Exit_Flies;
    bool first = true;
    const bool headers = files.size() > 1;
    for (const std::string& file : files) {
        State state = started;
        if (!Open_Design(state, prompts, file)) {
            status = Exit_Error;
            continue;
        }
        Cmd_Will_It_Fly(state);
        if (headers) {
            if (!first) out.Line("");
            out.Line("==> " + file + " <==");
        }
        first = false;
        out.Text(state.View.Info_Text);
        if (!state.Result.Flyable && status == Exit_Flies) status = Exit_Does_Not_Fly;
    }
    return status;
}

int Stats_Command(const std::string& program_dir, const std::string& file) {
    State state;
    Start(state, program_dir);
    Cli_Prompts prompts;
    if (!Open_Design(state, prompts, file)) return Exit_Error;
    Output out;
    for (int pane = 0; pane < 4; ++pane) {
        out.Line(Pane_Names[pane]);
        out.Text(state.View.Tab_Right[pane]);
    }
    return Exit_Flies;
}

int New_Command(const std::string& program_dir, const std::string& out) {
    State state;
    Start(state, program_dir);
    Cli_Prompts prompts;
    Cmd_New_Design(state, prompts);
    prompts.Messages.clear();  // a warning about default.cfg was given at the start already
    prompts.Path = out;
    Cmd_Save_Design(state, prompts);
    if (state.View.Temp_Status == texts::Glider_Saved && !prompts.Had_Error()) return Exit_Flies;
    Report_Messages(prompts);
    return Exit_Error;
}

}  // namespace vanu
