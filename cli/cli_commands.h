// The commands of vanu-cli over the program's own command functions.
#pragma once

#include <string>
#include <vector>

namespace vanu {

// Exit statuses.
constexpr int Exit_Flies = 0;
constexpr int Exit_Does_Not_Fly = 1;
constexpr int Exit_Error = 2;

// Start-up, Open Design and Will it Fly? for each file; the reports on standard output.
int Analyze_Command(const std::string& program_dir, const std::vector<std::string>& files);
// The four statistics panes after Open Design.
int Stats_Command(const std::string& program_dir, const std::string& file);
// The default design, as New Design and then Save Design write it.
int New_Command(const std::string& program_dir, const std::string& out);

}  // namespace vanu
