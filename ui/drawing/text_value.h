#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// Values turned into text the way the program shows them when it writes or reports a value that
// is not text: integers plainly, doubles with up to 15 significant digits and no trailing zeros
// ("2.5", "3", "0.3"), bools as "真" / "假".
std::string toText(std::int64_t value);
std::string toText(double value);
std::string toText(bool value);
inline std::string toText(int value) { return toText(std::int64_t{value}); }
inline std::string toText(std::string_view value) { return std::string(value); }
inline std::string toText(const std::string& value) { return value; }
// Without this a string literal would convert to bool.
inline std::string toText(const char* value) { return value ? std::string(value) : std::string(); }

}  // namespace ui
