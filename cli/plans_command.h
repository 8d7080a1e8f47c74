// vanu-cli plans: the three plan pages of a design, written without a window.
#pragma once

#include <string>
#include <vector>

namespace vanu {

// `args` are the words after "plans"; returns the exit status (0 done, 2 usage or file error).
int Plans_Command(const std::vector<std::string>& args);

}  // namespace vanu
