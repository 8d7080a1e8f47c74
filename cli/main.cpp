// vanu-cli: the program's commands for scripts and batch work, without a window.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/commands.h"
#include "cli/cli_commands.h"
#include "cli/plans_command.h"

namespace {

const char* const Usage_Text =
    "Usage: vanu-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  analyze [--program-dir DIR] FILE.vn...  open each design and ask \"Will it Fly?\";\n"
    "                                          print the report of each\n"
    "  stats [--program-dir DIR] FILE.vn       print the four statistics panes of a design\n"
    "  new [--program-dir DIR] OUT.vn          write the default design to OUT.vn\n"
    "  plans ...                               the building plans (vanu-cli plans --help)\n"
    "  --help                                  show this text\n"
    "\n"
    "DIR is the folder that holds default.cfg and vanu.ini; without --program-dir it is\n"
    "the program's own folder.\n"
    "\n"
    "Exit status: 0 every design flies (or the command succeeded), 1 a design does not fly,\n"
    "2 a usage or file error.\n";

int Usage_Error(const std::string& problem) {
    std::fprintf(stderr, "vanu-cli: %s\n", problem.c_str());
    std::fprintf(stderr, "Try 'vanu-cli --help' for more information.\n");
    return vanu::Exit_Error;
}

std::string Executable_Path(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.string();
    return argv0 ? argv0 : "";
}

struct Arguments {
    std::string Program_Dir;
    std::vector<std::string> Files;
};

// [--program-dir DIR | --program-dir=DIR] and the file names; "--" ends the options.
bool Parse(const std::vector<std::string>& words, Arguments& args, std::string& problem) {
    bool options = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (options && w == "--") {
            options = false;
        } else if (options && w == "--program-dir") {
            if (i + 1 >= words.size()) {
                problem = "option --program-dir needs a folder";
                return false;
            }
            args.Program_Dir = words[++i];
        } else if (options && w.rfind("--program-dir=", 0) == 0) {
            args.Program_Dir = w.substr(std::strlen("--program-dir="));
        } else if (options && w.size() > 1 && w[0] == '-') {
            problem = "unknown option '" + w + "'";
            return false;
        } else {
            args.Files.push_back(w);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (words.empty()) return Usage_Error("no command given");
    const std::string command = words[0];
    words.erase(words.begin());

    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(Usage_Text, stdout);
        return 0;
    }
    if (command == "plans") {
#ifdef VANU_HAVE_PLANS
        return vanu::Plans_Command(words);
#else
        std::fprintf(stderr,
                     "vanu-cli: plans: this vanu-cli was built without the plan printer "
                     "(configure with -DVANU_GUI=ON and Qt 6)\n");
        return vanu::Exit_Error;
#endif
    }
    if (command != "analyze" && command != "stats" && command != "new")
        return Usage_Error("unknown command '" + command + "'");

    for (const std::string& w : words)
        if (w == "--help" || w == "-h") {
            std::fputs(Usage_Text, stdout);
            return 0;
        }

    Arguments args;
    std::string problem;
    if (!Parse(words, args, problem)) return Usage_Error(command + ": " + problem);
    if (args.Files.empty())
        return Usage_Error(command + ": no " + (command == "new" ? "output file" : "design file") +
                           " given");
    if (command != "analyze" && args.Files.size() > 1)
        return Usage_Error(command + ": only one file may be given");

    if (args.Program_Dir.empty()) {
        args.Program_Dir = vanu::Find_Program_Dir(Executable_Path(argc > 0 ? argv[0] : nullptr));
    } else {
        std::error_code ec;
        if (!std::filesystem::is_directory(args.Program_Dir, ec))
            return Usage_Error(command + ": '" + args.Program_Dir + "' is not a folder");
    }

    if (command == "analyze") return vanu::Analyze_Command(args.Program_Dir, args.Files);
    if (command == "stats") return vanu::Stats_Command(args.Program_Dir, args.Files[0]);
    return vanu::New_Command(args.Program_Dir, args.Files[0]);
}
