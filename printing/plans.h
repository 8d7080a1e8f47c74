// The three plan pages of a print run, on the printer or into a PDF file.
#pragma once

#include <optional>
#include <string>

#include "model/state.h"

namespace vanu {

enum class PrintOutcome { Printed, NoPrinter, Failed };

// Prints page 1, 2 and 3, each as a document of its own, on the default printer with its
// current paper and orientation. On NoPrinter or Failed, `error` says why.
PrintOutcome Print_Plans_On_Printer(const State& state, std::string& error);

// Writes the three pages as one PDF (written atomically). `paper` is "A4", "Letter", ...
// Returns an error text on failure.
std::optional<std::string> Write_Plans_Pdf(const State& state, const std::string& path,
                                           const std::string& paper = "A4");

// True when Write_Plans_Pdf knows the paper size (letter case does not matter).
bool Is_Paper_Size(const std::string& paper);

}  // namespace vanu
