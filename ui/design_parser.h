#pragma once

#include <string_view>

#include "ui/design.h"

namespace ui {

// Reads one window design in the text format of ui/forms/README.md. The designs are built in, so
// a malformed one is a programming error: fatal, naming the source and the line.
WindowDesign parseDesign(std::string_view text, std::string_view sourceName);

}  // namespace ui
