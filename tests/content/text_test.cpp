/*
 * Checks the content::text helpers, which work on UTF-8 strings but count in GBK terms: each ASCII
 * character is one byte, any other character is two, and positions are one-based. Cuts keep only
 * whole characters inside the requested byte range, and find reports a GBK position or -1.
 * gbkPosition and utf8Offset convert between that count and real UTF-8 offsets.
 */
#include "content/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace content::text {
namespace {

// "It's 我 !" has seven ASCII characters and one other, so its length is 7 + 2 = 9.
TEST(TextLength, CountsAsciiOneAndEveryOtherCharacterTwo) {
  EXPECT_EQ(length(""), 0);
  EXPECT_EQ(length("abc"), 3);
  EXPECT_EQ(length("我的"), 4);
  EXPECT_EQ(length("我的书包在哪？"), 14);
  EXPECT_EQ(length("It's 我 !"), 9);
  EXPECT_EQ(length("　"), 2);   // full-width blank
  EXPECT_EQ(length("é"), 2);    // two UTF-8 bytes, still one GBK pair
  EXPECT_EQ(length("🐟"), 2);   // four UTF-8 bytes
}

// For left and right, a is the byte count; for middle, a is the one-based start and b is the
// count.
struct Cut {
  const char* text;
  int a;
  int b;  // unused by left/right
  const char* expected;
};

class TextLeft : public ::testing::TestWithParam<Cut> {};
TEST_P(TextLeft, TakesWholeCharactersWithinTheFirstBytes) {
  EXPECT_EQ(left(GetParam().text, GetParam().a), GetParam().expected);
}
// In "a我b", 我 takes bytes 2 and 3, so a count of 2 keeps only "a" and a count of 3 also keeps 我.
// Counts of zero or less give an empty result, and counts past the end give the whole text.
INSTANTIATE_TEST_SUITE_P(Cases, TextLeft,
                         ::testing::Values(Cut{"hello", 2, 0, "he"}, Cut{"hello", 0, 0, ""},
                                           Cut{"hello", -3, 0, ""}, Cut{"hello", 99, 0, "hello"},
                                           Cut{"我的", 2, 0, "我"}, Cut{"我的", 3, 0, "我"},
                                           Cut{"我的", 1, 0, ""}, Cut{"a我b", 2, 0, "a"},
                                           Cut{"a我b", 3, 0, "a我"}, Cut{"我的", INT_MAX, 0, "我的"}));

class TextRight : public ::testing::TestWithParam<Cut> {};
TEST_P(TextRight, TakesWholeCharactersWithinTheLastBytes) {
  EXPECT_EQ(right(GetParam().text, GetParam().a), GetParam().expected);
}
// A count of 2 on "a我b" keeps only "b", because 我 would cross the cut.
INSTANTIATE_TEST_SUITE_P(Cases, TextRight,
                         ::testing::Values(Cut{"hello", 3, 0, "llo"}, Cut{"hello", 0, 0, ""},
                                           Cut{"hello", -1, 0, ""}, Cut{"hello", 9, 0, "hello"},
                                           Cut{"我的", 3, 0, "的"}, Cut{"我的", 1, 0, ""},
                                           Cut{"a我b", 2, 0, "b"}, Cut{"a我b", 3, 0, "我b"}));

class TextMiddle : public ::testing::TestWithParam<Cut> {};
TEST_P(TextMiddle, TakesWholeCharactersOfTheByteRange) {
  EXPECT_EQ(middle(GetParam().text, GetParam().a, GetParam().b), GetParam().expected);
}
// "schoolbag" from 7 for 3 covers bytes 7 to 9, which is "bag". A start below 1 or a count of 0
// gives nothing. In "我的书", bytes 2 to 3 straddle 我 (1–2) and 的 (3–4) and give nothing, while bytes
// 2 to 4 hold all of 的.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextMiddle,
    ::testing::Values(Cut{"schoolbag", 7, 3, "bag"}, Cut{"schoolbag", 1, 6, "school"},
                      Cut{"schoolbag", 7, 100, "bag"},  // count clipped at the end
                      Cut{"schoolbag", 9, 1, "g"}, Cut{"schoolbag", 10, 1, ""},  // start past the end
                      Cut{"schoolbag", 0, 3, ""}, Cut{"schoolbag", -2, 5, ""}, Cut{"schoolbag", 3, 0, ""},
                      Cut{"", 1, 1, ""}, Cut{"我的书", 3, 2, "的"}, Cut{"我的书", 3, 4, "的书"},
                      Cut{"我的书", 2, 2, ""},       // starts in the middle of 我, ends in 的
                      Cut{"我的书", 2, 3, "的"}, Cut{"a我b", 3, 2, "b"}, Cut{"我的", 1, INT_MAX, "我的"}));

struct Search {
  const char* haystack;
  const char* needle;
  int start;
  bool ignoreCase;
  int expected;
};

class TextFind : public ::testing::TestWithParam<Search> {};
TEST_P(TextFind, GivesTheGbkBytePosition) {
  const Search& s = GetParam();
  EXPECT_EQ(find(s.haystack, s.needle, s.start, s.ignoreCase), s.expected)
      << s.haystack << " / " << s.needle << " from " << s.start;
}
// "Where's " is 8 bytes and "my " 3 more, so schoolbag starts at 12. A start of 0 acts as 1, and a
// start inside 的 still finds 书 at 5. "我 is ME" finds ME at 7, after 2+1+2+1 bytes. Only ASCII
// letters fold. An empty needle gives 1 on a non-empty text whatever the start, and -1 on an empty
// text.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFind,
    ::testing::Values(Search{"Where's my schoolbag?", "schoolbag", 1, false, 12},
                      Search{"Where's my schoolbag?", "Schoolbag", 1, false, -1},
                      Search{"Where's my schoolbag?", "SCHOOLBAG", 1, true, 12},
                      Search{"abcabc", "abc", 1, false, 1}, Search{"abcabc", "abc", 2, false, 4},
                      Search{"abcabc", "abc", 4, false, 4}, Search{"abcabc", "abc", 5, false, -1},
                      Search{"abcabc", "abc", 0, false, 1}, Search{"abcabc", "abc", 99, false, -1},
                      Search{"我的书包", "书包", 1, false, 5}, Search{"我的书包", "书", 4, false, 5},  // start inside 的
                      Search{"a我b", "b", 1, false, 4}, Search{"我 is ME", "me", 1, true, 7},
                      Search{"ÄB", "äb", 1, true, -1},  // only ASCII letters fold
                      Search{"abc", "abcd", 1, false, -1}, Search{"abc", "", 1, false, 1},
                      Search{"abc", "", 3, false, 1}, Search{"", "", 1, false, -1},
                      Search{"", "a", 1, false, -1}));

struct Split {
  const char* text;
  const char* delimiter;
  std::vector<std::string> pieces;
};

class TextSplit : public ::testing::TestWithParam<Split> {};
TEST_P(TextSplit, KeepsInnerEmptyPiecesAndDropsAnEmptyLastOne) {
  EXPECT_EQ(split(GetParam().text, GetParam().delimiter), GetParam().pieces);
}
// Only an empty last piece is dropped, so "," gives one empty piece and ",," gives two. An empty
// text gives no pieces, and an empty delimiter returns the whole text as one piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextSplit,
    ::testing::Values(Split{"a,b,c", ",", {"a", "b", "c"}}, Split{"a,,c", ",", {"a", "", "c"}},
                      Split{"a,b,", ",", {"a", "b"}}, Split{",a", ",", {"", "a"}}, Split{",", ",", {""}},
                      Split{",,", ",", {"", ""}}, Split{"", ",", {}}, Split{"abc", ",", {"abc"}},
                      Split{"Where's my schoolbag?", " ", {"Where's", "my", "schoolbag?"}},
                      Split{"a  b ", " ", {"a", "", "b"}}, Split{"a\r\nb\r\n", "\r\n", {"a", "b"}},
                      Split{"我，你，他", "，", {"我", "你", "他"}}, Split{"a,b", "", {"a,b"}}));

TEST(TextSplit, DefaultDelimiterIsComma) { EXPECT_EQ(split("x,y"), (std::vector<std::string>{"x", "y"})); }

// Trimming removes ASCII blanks, including tab, and the full-width blank at both ends; a
// full-width blank inside the text stays.
TEST(TextTrim, RemovesAsciiAndFullWidthBlanksAtBothEndsOnly) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  Where's my schoolbag?  ", "Where's my schoolbag?"},
      {"　　书包　", "书包"},
      {" 　 a b　c 　\t", "a b　c"},
      {"\tx", "x"},
      {"   ", ""},
      {"　", ""},
      {"", ""},
      {"不是空白", "不是空白"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(trim(in), out) << '"' << in << '"';
}

// Only the sign is checked. Without folding, bytes compare as they are, so "Hat" sorts before
// "hat" and a character beyond ASCII sorts after any ASCII one. With folding, "Z" sorts after "a".
TEST(TextCompare, OrdersBytesWithAnOptionalAsciiCaseFold) {
  struct Case {
    const char* a;
    const char* b;
    bool ignoreCase;
    int sign;
  };
  const Case cases[] = {
      {"abc", "abc", false, 0},  {"abc", "abd", false, -1}, {"abd", "abc", false, 1},
      {"ab", "abc", false, -1},  {"abc", "ab", false, 1},   {"", "", false, 0},
      {"Hat", "hat", false, -1}, {"Hat", "hat", true, 0},   {"HAT", "hats", true, -1},
      {"a", "我", false, -1},    {"我", "你", false, 1},    {"Z", "a", true, 1},
  };
  for (const Case& c : cases) {
    const int got = compare(c.a, c.b, c.ignoreCase);
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
  }
}

// Each round deletes from the first "（" to the first "）" after it and repeats while a pair
// remains, so a nested note leaves "ad）e".
TEST(TextStripNotes, DeletesEachNoteUntilNoPairIsLeft) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"帽子（常指带檐的）", "帽子"},
      {"他（她、它）们", "他们"},
      {"为（自己）取用", "为取用"},
      {"（a）b（c）d", "bd"},
      {"a（b（c）d）e", "ad）e"},   // first "（" through first "）", then no "（" is left
      {"书包", "书包"},
      {"（只有开头", "（只有开头"},
      {"只有结尾）", "只有结尾）"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(stripNotes(in), out) << in;
}

// When a "）" comes before the first "（", nothing is removed, not even the later complete pair, and
// the call still returns.
TEST(TextStripNotes, ClosingBeforeOpeningEndsWithoutHanging) {
  EXPECT_EQ(stripNotes("）反（"), "）反（");
  EXPECT_EQ(stripNotes("a）b（c）d"), "a）b（c）d");
}

TEST(TextPositions, ConvertBetweenGbkPositionsAndUtf8Offsets) {
  const std::string text = "a我b";  // UTF-8 offsets 0, 1, 4; GBK positions 1, 2, 4
  EXPECT_EQ(gbkPosition(text, 0), 1);
  EXPECT_EQ(gbkPosition(text, 1), 2);
  EXPECT_EQ(gbkPosition(text, 4), 4);
  // The offset just past the end maps to the length plus one.
  EXPECT_EQ(gbkPosition(text, 5), 5);  // the end
  EXPECT_EQ(utf8Offset(text, 1), 0u);
  EXPECT_EQ(utf8Offset(text, 2), 1u);
  EXPECT_EQ(utf8Offset(text, 3), 4u);  // inside 我: the next whole character
  EXPECT_EQ(utf8Offset(text, 4), 4u);
  // Positions past the end give the string's size, and positions below 1 give 0.
  EXPECT_EQ(utf8Offset(text, 9), 5u);
  EXPECT_EQ(utf8Offset(text, -1), 0u);
}

// An incomplete trailing sequence still counts as one two-byte character, and cuts and find stay
// inside the string.
TEST(TextRobustness, TruncatedUtf8NeverReadsPastTheEnd) {
  const std::string broken = std::string("ab") + "\xE6\x88";  // first two bytes of 我
  EXPECT_EQ(length(broken), 4);
  EXPECT_EQ(left(broken, 4), broken);
  EXPECT_EQ(right(broken, 2), "\xE6\x88");
  EXPECT_EQ(find(broken, "b"), 2);
}

}  // namespace
}  // namespace content::text
