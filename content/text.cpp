/*
 * Measures and slices UTF-8 strings as if they were GBK bytes: a character below 0x80 counts 1 and
 * every other character counts 2. Cursor walks the text character by character and keeps the UTF-8
 * offset and the 1-based GBK position side by side; the slicing, searching and conversion
 * functions all build on it. A slice keeps only characters that lie wholly inside the requested
 * range.
 */
#include "content/text.h"

#include <algorithm>

namespace content::text {

namespace {

constexpr std::string_view openNote = "（";
constexpr std::string_view closeNote = "）";
constexpr std::string_view wideBlank = "　";

// Bytes of the UTF-8 character that starts with `lead`; a stray continuation byte stands alone.
std::size_t utf8Size(unsigned char lead) {
  // A lead byte from 0xF0 up starts four bytes, from 0xE0 three and from 0xC0 two; ASCII and a
  // stray 0x80–0xBF byte count one.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Any non-ASCII character counts 2, even one that takes four UTF-8 bytes.
int gbkWidth(unsigned char lead) { return lead < 0x80 ? 1 : 2; }

// Walks the characters of a text with their GBK positions.
struct Cursor {
  std::string_view text;
  std::size_t offset = 0;  // UTF-8 offset of the current character
  int position = 1;        // its 1-based GBK position

  bool atEnd() const { return offset >= text.size(); }
  std::size_t size() const {
    // Clamped so a character cut short at the end of the text never steps past it.
    return std::min(utf8Size(static_cast<unsigned char>(text[offset])), text.size() - offset);
  }
  int width() const { return gbkWidth(static_cast<unsigned char>(text[offset])); }
  void next() {
    position += width();
    offset += size();
  }
};

// The characters lying wholly inside the GBK byte range first … last.
std::string bytesBetween(std::string_view text, int first, int last) {
  std::string out;
  for (Cursor c{text}; !c.atEnd() && c.position <= last; c.next()) {
    // "中a" with first 2 and last 3 gives a: 中 covers positions 1–2 and starts before 2, so it is
    // dropped.
    if (c.position >= first && c.position + c.width() - 1 <= last) out.append(text.substr(c.offset, c.size()));
  }
  return out;
}

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameBytes(std::string_view a, std::string_view b, bool ignoreCase) {
  if (!ignoreCase) return a == b;
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return foldAscii(x) == foldAscii(y); });
}

}  // namespace

int length(std::string_view text) {
  int bytes = 0;
  for (Cursor c{text}; !c.atEnd(); c.next()) bytes += c.width();
  return bytes;
}

std::string left(std::string_view text, int count) {
  if (count <= 0) return {};
  return bytesBetween(text, 1, count);
}

std::string right(std::string_view text, int count) {
  if (count <= 0) return {};
  const int total = length(text);
  // right("a中", 2) keeps positions 2–3 and gives 中; right("a中", 1) gives nothing, because position
  // 3 is only half of 中.
  return bytesBetween(text, total - count + 1, total);
}

std::string middle(std::string_view text, int start, int count) {
  const int total = length(text);
  if (start < 1 || start > total || count <= 0) return {};
  const int last = count > total - start ? total : start + count - 1;  // no overflow near INT_MAX
  return bytesBetween(text, start, last);
}

int find(std::string_view haystack, std::string_view needle, int start, bool ignoreCase) {
  // An empty needle is found at position 1 of a non-empty haystack and nowhere in an empty one.
  if (needle.empty()) return haystack.empty() ? -1 : 1;
  // UTF-8 never matches a character's tail, so comparing at character starts is enough.
  for (Cursor c{haystack}; !c.atEnd(); c.next()) {
    if (c.position < start) continue;
    // substr shortens the candidate near the end, so a needle longer than the rest of the haystack
    // never matches.
    if (sameBytes(haystack.substr(c.offset, needle.size()), needle, ignoreCase)) return c.position;
  }
  return -1;
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  // A trailing delimiter adds no empty last piece: "a,b," gives a and b, while ",a" gives an empty
  // piece and then a.
  if (text.empty()) return pieces;
  if (delimiter.empty()) return {std::string(text)};
  for (;;) {
    const auto at = text.find(delimiter);
    if (at == std::string_view::npos) {
      if (!text.empty()) pieces.emplace_back(text);
      return pieces;
    }
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + delimiter.size());
  }
}

std::string trim(std::string_view text) {
  for (;;) {
    if (text.starts_with(' ') || text.starts_with('\t')) {
      text.remove_prefix(1);
    } else if (text.starts_with(wideBlank)) {
      text.remove_prefix(wideBlank.size());
    } else {
      break;
    }
  }
  for (;;) {
    if (text.ends_with(' ') || text.ends_with('\t')) {
      text.remove_suffix(1);
    } else if (text.ends_with(wideBlank)) {
      text.remove_suffix(wideBlank.size());
    } else {
      break;
    }
  }
  return std::string(text);
}

int compare(std::string_view a, std::string_view b, bool ignoreCase) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Bytes compare as unsigned, so any UTF-8 byte sorts after ASCII, and only A–Z fold when case
    // is ignored.
    const auto x = static_cast<unsigned char>(ignoreCase ? foldAscii(a[i]) : a[i]);
    const auto y = static_cast<unsigned char>(ignoreCase ? foldAscii(b[i]) : b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // A proper prefix sorts first: "ab" comes before "abc".
  return a.size() < b.size() ? -1 : 1;
}

std::string stripNotes(std::string_view text) {
  std::string out(text);
  for (;;) {
    const auto open = out.find(openNote);
    const auto close = out.find(closeNote);
    // Deleting from a "（" back to an earlier "）" would remove nothing and loop for ever.
    if (open == std::string::npos || close == std::string::npos || close < open) return out;
    // Removes everything from the first open bracket through the first closing one: "词（注）语" gives
    // 词语.
    out.erase(open, close + closeNote.size() - open);
  }
}

int gbkPosition(std::string_view text, std::size_t utf8Offset) {
  Cursor c{text};
  while (!c.atEnd() && c.offset < utf8Offset) c.next();
  return c.position;
}

std::size_t utf8Offset(std::string_view text, int position) {
  Cursor c{text};
  while (!c.atEnd() && c.position < position) c.next();
  // On "中a", position 2 lies inside 中 and gives offset 3, where a starts; a position past the end
  // gives text.size().
  return std::min(c.offset, text.size());
}

}  // namespace content::text
