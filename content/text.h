#pragma once

// The one place that counts text bytes. Texts are UTF-8 in memory, but every length, position and
// cut follows the GBK rules the program was designed with: an ASCII character counts 1 byte, every
// other character 2. Positions are 1-based GBK byte positions.
//
// A cut never splits a character: left, right and middle return exactly the characters that lie
// wholly inside the requested byte range. So left("我的", 3) is "我", right("我的", 3) is "的" and
// middle("a我b", 3, 2) is "b". A find start inside a character begins at the next whole character.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace content::text {

// Bytes the text would occupy in GBK.
int length(std::string_view text);

// The first `count` bytes; 0 or less gives "".
std::string left(std::string_view text, int count);

// The last `count` bytes; 0 or less gives "".
std::string right(std::string_view text, int count);

// `count` bytes from the 1-based byte position `start`; a start outside 1 … length(text) gives "",
// a count beyond the end is clipped.
std::string middle(std::string_view text, int start, int count);

// 1-based byte position of `needle` in `haystack`, searching from byte position `start` (below 1
// counts as 1), optionally ignoring ASCII letter case; −1 when not found. An empty needle gives 1,
// or −1 when the haystack is empty.
int find(std::string_view haystack, std::string_view needle, int start = 1, bool ignoreCase = false);

// Pieces between the delimiters, in order: empty pieces between two delimiters are kept, an empty
// last piece is dropped, an empty text gives no pieces. An empty delimiter does not cut.
std::vector<std::string> split(std::string_view text, std::string_view delimiter = ",");

// Without leading and trailing ASCII blanks (space, tab) and full-width blanks "　".
std::string trim(std::string_view text);

// Less than 0, 0 or more than 0 by byte order; ignoreCase folds ASCII letters only.
int compare(std::string_view a, std::string_view b, bool ignoreCase = false);

// Deletes notes in full-width parentheses: while the text holds both "（" and "）", removes from the
// first "（" through the first "）". A "）" before the first "（" ends the stripping.
std::string stripNotes(std::string_view text);

// Converting between 1-based GBK byte positions and 0-based UTF-8 offsets of the same text.
// gbkPosition: the position of the character that starts at utf8Offset (length + 1 at the end).
int gbkPosition(std::string_view text, std::size_t utf8Offset);
// utf8Offset: the offset of the first character whose GBK position is at or after `position`
// (text.size() when there is none).
std::size_t utf8Offset(std::string_view text, int position);

}  // namespace content::text
