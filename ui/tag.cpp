#include "ui/tag.h"

#include <cstdint>
#include <limits>

namespace ui {

// Reads a tag's leading decimal integer and clamps it to the int range.
int tagNumber(std::string_view text) {
  std::size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (i < text.size() && blank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // The limit is one above INT_MAX, so "-2147483648" negates exactly to INT_MIN while "2147483648"
  // clamps to INT_MAX.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Capping on every digit keeps value * 10 far from int64 overflow, however many digits follow.
    if (value > kLimit) value = kLimit;  // keeps the sum bounded; saturated below
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace ui
