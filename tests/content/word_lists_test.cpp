/*
 * Checks the built-in unit word lists. unitWordBlock gives units 1 to 6 as CRLF-separated English
 * and Chinese lines, splitPairs divides a block into one-based english and chinese lists, and
 * loadUnitWordList adds one clip per word. Units outside 1 to 6, and pages outside the text pages,
 * give empty results.
 */
#include "content/word_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "content/text.h"

namespace content {
namespace {

TEST(UnitWordBlocks, AreCrLfPairsWithoutAFinalLineEnd) {
  // Word counts for units 1 to 6, in order.
  const int words[] = {16, 13, 11, 12, 15, 17};
  for (int unit = 1; unit <= 6; ++unit) {
    const BilingualBlock& block = unitWordBlock(unit);
    EXPECT_FALSE(block.ends_with("\r\n")) << unit;
    EXPECT_EQ(block.find('$'), std::string::npos) << unit;
    // Splitting on LF and on CRLF gives the same count only when every LF follows a CR.
    EXPECT_EQ(text::split(block, "\n").size(), text::split(block, "\r\n").size()) << "lone LF in unit " << unit;
    const Pairs pairs = splitPairs(block);
    EXPECT_EQ(pairs.english.size(), words[unit - 1]) << unit;
    EXPECT_EQ(pairs.chinese.size(), words[unit - 1]) << unit;
    // No English entry has blanks at its ends.
    for (const std::string& line : pairs.english) EXPECT_EQ(text::trim(line), line) << unit;
  }
}

TEST(UnitWordBlocks, HoldTheWordsAsStored) {
  struct Entry {
    int unit;
    int pair;
    const char* english;
    const char* chinese;
  };
  const Entry entries[] = {
      {1, 1, "classroom", "教室"},         {1, 7, "teacher's desk", "讲台"},  {1, 16, "help", "帮助"},
      {2, 10, "wow", "哇；呀"},            {2, 13, "cute", "可爱的"},          {3, 6, "glasses", "眼镜"},
      {3, 10, "hat", "帽子（常指带檐的）"}, {4, 2, "living room", "客厅；起居室"}, {4, 12, "them", "他（她、它）们"},
      {5, 13, "help yourself", "为（自己）取用"}, {5, 15, "try", "试；尝试"},
      {6, 3, "uncle", "舅父；叔父；伯父；姑父；姨父"}, {6, 17, "basketball", "篮球"},
  };
  for (const Entry& e : entries) {
    const Pairs pairs = splitPairs(unitWordBlock(e.unit));
    EXPECT_EQ(pairs.english[e.pair], e.english) << e.unit << "/" << e.pair;
    EXPECT_EQ(pairs.chinese[e.pair], e.chinese) << e.unit << "/" << e.pair;
  }
}

TEST(LoadUnitWordList, OtherUnitsAreEmpty) {
  for (int unit : {0, 7, -1}) {
    const WordList list = loadUnitWordList(unit);
    EXPECT_TRUE(list.english.empty() && list.chinese.empty() && list.clips.empty()) << unit;
    EXPECT_TRUE(unitWordBlock(unit).empty());
  }
}

TEST(LoadUnitWordList, GivesOneClipPerWord) {
  const WordList unit3 = loadUnitWordList(3);
  EXPECT_EQ(unit3.english.size(), 11);
  EXPECT_EQ(unit3.clips.size(), 11);
  // The Chinese keeps its note in full-width parentheses, so loading does not strip notes.
  EXPECT_EQ(unit3.chinese[10], "帽子（常指带檐的）");
  EXPECT_EQ(loadUnitWordList(6).clips.size(), 17);
}

TEST(LoadPageText, PagesOutsideTheTextPagesAreEmpty) {
  // Pages 34 to 36 and pages outside the book give no text pairs.
  for (int page : {-1, 34, 35, 36, 99}) {
    const Pairs pairs = loadPageText(page);
    EXPECT_TRUE(pairs.english.empty() && pairs.chinese.empty()) << page;
  }
}

}  // namespace
}  // namespace content
