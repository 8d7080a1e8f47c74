// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_error.h"

#include "model/text_mark.h"
namespace vanu {

// The message as one sentence in the language shown, the number and the description at its
// places.
std::string Error_Message(const FileError& error) {
    return Said(VANU_TEXT("Vanu", "Error # %1 occurred: %2"), {std::to_string(error.Number), error.Description});
}

}  // namespace vanu
