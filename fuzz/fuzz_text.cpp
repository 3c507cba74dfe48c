// The text helpers on any UTF-8 text: cuts are whole characters lying inside the range asked, a
// found position lies inside the text and the needle is there, and nothing reads past the end.
#include <cstdint>
#include <string>
#include <string_view>

#include "content/text.h"
#include "fuzz/fuzz_check.h"

namespace {

bool validUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    }
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  // Two numbers, then the text; a 0x01 byte in the text splits off a needle.
  const int a = static_cast<std::int8_t>(data[0]);
  const int b = static_cast<std::int8_t>(data[1]);
  const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::size_t cut = input.find('\x01');
  const std::string_view text = input.substr(0, cut);
  const std::string_view needle = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
  namespace t = content::text;

  const bool checked = validUtf8(text) && validUtf8(needle);
  const int length = t::length(text);
  const std::string left = t::left(text, a), right = t::right(text, a), middle = t::middle(text, a, b);
  const int found = t::find(text, needle, a, b % 2 != 0);
  const std::string stripped = t::stripNotes(text);
  (void)t::trim(text);
  (void)t::split(text, needle);
  (void)t::compare(text, needle, true);
  if (!checked) return 0;

  FUZZ_CHECK(length >= static_cast<int>(0) && length <= 2 * static_cast<int>(text.size()));
  FUZZ_CHECK(text.starts_with(left) && t::length(left) <= std::max(a, 0));
  FUZZ_CHECK(text.ends_with(right) && t::length(right) <= std::max(a, 0));
  FUZZ_CHECK(validUtf8(left) && validUtf8(right) && validUtf8(middle) && validUtf8(stripped));
  FUZZ_CHECK(text.find(middle) != std::string_view::npos && t::length(middle) <= std::max(b, 0));
  if (a >= length) FUZZ_CHECK(left == text && right == text);
  if (found != -1) {
    FUZZ_CHECK(found >= 1 && found <= std::max(length, 1));
    if (b % 2 == 0 && !needle.empty()) {
      const std::size_t at = t::utf8Offset(text, found);
      FUZZ_CHECK(text.substr(at).starts_with(needle));
    }
  }
  FUZZ_CHECK(stripped.size() <= text.size());
  return 0;
}
