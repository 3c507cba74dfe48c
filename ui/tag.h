#pragma once

#include <string_view>

namespace ui {

// A tag read as a decimal integer, like C's atoi: leading ASCII blanks skipped, an optional sign,
// then the leading digits; no digits reads as 0 ("", "abc" → 0, "12abc" → 12, " 7" → 7,
// "-3" → −3). Values beyond the 32-bit range saturate.
int tagNumber(std::string_view text);

}  // namespace ui
