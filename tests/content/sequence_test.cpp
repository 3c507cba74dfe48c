/*
 * Checks Seq, a one-based list that checks every index. Item 1 is the first, and any index outside
 * 1 to size is a fatal error whose message starts with the name given to named(). That name stays
 * through replace and clear.
 */
#include "content/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expect_fatal.h"

namespace content {
namespace {

TEST(Seq, IsOneBasedAndChecksEveryIndex) {
  Seq<std::string> words{"a", "b", "c"};
  words.named("pageChinese");
  EXPECT_EQ(words.size(), 3);
  EXPECT_EQ(words[1], "a");
  EXPECT_EQ(words[3], "c");
  words[2] = "B";
  EXPECT_EQ(words[2], "B");

  // The message shows the valid range; an empty Seq reports it as 1 … 0.
  EXPECT_FATAL(words[0], "pageChinese: index 0 is outside 1 … 3");
  EXPECT_FATAL(words[4], "index 4");
  EXPECT_FATAL(words[-1], "index -1");
  const Seq<int> none;
  EXPECT_FATAL(none[1], "outside 1 … 0");
}

TEST(Seq, AppendsClearsAndIsReplacedAsAWhole) {
  Seq<int> numbers;
  numbers.named("pageClips");
  EXPECT_TRUE(numbers.empty());
  numbers.append(7);
  numbers.append(8);
  EXPECT_EQ(numbers.items(), (std::vector<int>{7, 8}));

  numbers.replace(Seq<int>{1, 2, 3});
  EXPECT_EQ(numbers.items(), (std::vector<int>{1, 2, 3}));
  EXPECT_FATAL(numbers[4], "pageClips");  // the name survives a replacement

  int sum = 0;
  for (int n : numbers) sum += n;
  EXPECT_EQ(sum, 6);

  numbers.clear();
  EXPECT_EQ(numbers.size(), 0);
  EXPECT_FATAL(numbers[1], "pageClips");
}

TEST(Seq, RemovesOneEntryAndChecksItsIndex) {
  Seq<std::string> words{"a", "b", "c"};
  words.named("letterEnglish");
  // Removing an item shifts the later items down, so removing index 2 twice removes "b" and then
  // "c".
  words.remove(2);
  EXPECT_EQ(words.items(), (std::vector<std::string>{"a", "c"}));
  words.remove(2);
  EXPECT_EQ(words.items(), (std::vector<std::string>{"a"}));
  EXPECT_FATAL(words.remove(2), "letterEnglish: index 2");
  EXPECT_FATAL(words.remove(0), "index 0");
  EXPECT_EQ(words.size(), 1);
}

}  // namespace
}  // namespace content
