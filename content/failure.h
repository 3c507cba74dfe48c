#pragma once

#include <string>

namespace content {

// A programming error or broken built-in content: reported, and the program stops.
[[noreturn]] void fail(const std::string& message);

}  // namespace content
