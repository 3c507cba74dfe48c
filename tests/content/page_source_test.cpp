/*
 * Checks parsePageSource, which reads a page's text line by line into a SourcePage. Numbered
 * hotspot lines have pipe-separated fields and optional key=value pairs, @ directives add art,
 * listen icons, ticks, answers, one catcher and the background, and # comments and blank lines are
 * skipped. Any bad line throws PageSourceError, which carries its one-based line number and a
 * message starting "line N: ".
 */
#include "content/page_source.h"

#include <gtest/gtest.h>

#include <string>

namespace content {
namespace {

TEST(PageSource, ReadsHotspotsDirectivesAndSkipsCommentsAndBlankLines) {
  // The text mixes a leading UTF-8 byte order mark, CRLF and LF line ends, blanks or none around
  // the pipes, and blanks around the = of say; all of these must parse the same way.
  const std::string text =
      "\xEF\xBB\xBF# page 0\r\n"
      "@background #f5efe0\r\n"
      "\r\n"
      "1 | 104 40 180 39 | Unit One | 第一单元\r\n"
      "2 |100 144 136 31|Where's my schoolbag?|我的书包在哪？\n"
      "   # an indented comment\n"
      "3 | 10 20 30 40 | $ | $ | say=Listen and number. | art=🐟\n"
      "4 | 50 60 70 80 | Excuse me. | 打扰一下。 | say = Excuse me, please.\n"
      "@art 🍎 300 200 64\n"
      "@listen 12 34\n"
      "@tick 100 200\n"
      "@tick 120 200\n"
      "@answer 400 300 28\n"
      "@catcher 700 500\n";

  const SourcePage page = parsePageSource(text);

  ASSERT_EQ(page.hotspots.size(), 4u);
  const SourceHotspot& heading = page.hotspots[0];
  EXPECT_EQ(heading.number, 1);
  EXPECT_EQ(heading.rect, (SourceRect{104, 40, 180, 39}));
  EXPECT_EQ(heading.english, "Unit One");
  EXPECT_EQ(heading.chinese, "第一单元");
  // Without say=, the spoken text is the English field.
  EXPECT_EQ(heading.spokenText(), "Unit One");

  EXPECT_EQ(page.hotspots[1].english, "Where's my schoolbag?");
  EXPECT_EQ(page.hotspots[1].chinese, "我的书包在哪？");

  // A $ hotspot keeps $ in both text fields; its art and spoken text come from art= and say=.
  const SourceHotspot& listening = page.hotspots[2];
  EXPECT_EQ(listening.english, "$");
  EXPECT_EQ(listening.chinese, "$");
  EXPECT_EQ(listening.art, "🐟");
  EXPECT_EQ(listening.spokenText(), "Listen and number.");
  EXPECT_EQ(page.hotspots[3].spokenText(), "Excuse me, please.");

  ASSERT_EQ(page.art.size(), 1u);
  EXPECT_EQ(page.art[0].emoji, "🍎");
  EXPECT_EQ(page.art[0].size, 64);
  EXPECT_EQ(page.listenIcons, (std::vector<SourcePoint>{{12, 34}}));
  EXPECT_EQ(page.ticks, (std::vector<SourcePoint>{{100, 200}, {120, 200}}));
  ASSERT_EQ(page.answers.size(), 1u);
  EXPECT_EQ(page.answers[0].size, 28);
  EXPECT_EQ(page.catcher, (SourcePoint{700, 500}));
  EXPECT_EQ(page.background, "#f5efe0");
}

TEST(PageSource, TextKeepsInnerBlanksAndPunctuation) {
  // Blanks are trimmed only at the ends of each field, so the double blank inside the English
  // survives.
  const SourcePage page = parsePageSource("1 | 1 2 3 4 |  Hey,  Zhang Peng.  |  嘿，张朋。 \n");
  EXPECT_EQ(page.hotspots[0].english, "Hey,  Zhang Peng.");
  EXPECT_EQ(page.hotspots[0].chinese, "嘿，张朋。");
}

TEST(PageSource, EmptyTextGivesAnEmptyPage) {
  const SourcePage page = parsePageSource("");
  EXPECT_TRUE(page.hotspots.empty());
  EXPECT_FALSE(page.catcher.has_value());
  EXPECT_TRUE(page.background.empty());
}

struct BadPage {
  const char* text;
  int line;
  const char* problem;  // part of the message
};

class PageSourceErrors : public ::testing::TestWithParam<BadPage> {};

// The line number is checked both through line() and as the "line N: " prefix of the message.
TEST_P(PageSourceErrors, NameTheLineAndTheProblem) {
  const BadPage& bad = GetParam();
  try {
    parsePageSource(bad.text);
    FAIL() << "accepted: " << bad.text;
  } catch (const PageSourceError& e) {
    EXPECT_EQ(e.line(), bad.line);
    EXPECT_NE(std::string(e.what()).find(bad.problem), std::string::npos) << e.what();
    EXPECT_TRUE(std::string(e.what()).starts_with("line " + std::to_string(bad.line) + ": ")) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageSourceErrors,
    ::testing::Values(
        BadPage{"2 | 1 2 3 4 | a | b\n", 1, "hotspot number 1 expected"},
        BadPage{"1 | 1 2 3 4 | a | b\n1 | 1 2 3 4 | c | d\n", 2, "hotspot number 2 expected"},
        BadPage{"x | 1 2 3 4 | a | b\n", 1, "not a whole number"},
        BadPage{"1 | 1 2 3 | a | b\n", 1, "rectangle"},
        BadPage{"1 | 1 2 3 4x | a | b\n", 1, "not a whole number"},
        BadPage{"1 | 1 2 0 4 | a | b\n", 1, "positive size"},
        BadPage{"1 | 1 2 3 4 | a\n", 1, "a hotspot is"},
        BadPage{"1 | 1 2 3 4 |  | b\n", 1, "empty text"},
        BadPage{"1 | 1 2 3 4 | $ | b | say=hello\n", 1, "needs say= and art="},
        BadPage{"1 | 1 2 3 4 | $ | b | art=🐟\n", 1, "needs say= and art="},
        BadPage{"1 | 1 2 3 4 | a | b | voice=en\n", 1, "unknown key voice"},
        BadPage{"1 | 1 2 3 4 | a | b | say\n", 1, "key=value"},
        BadPage{"1 | 1 2 3 4 | a | b | say=\n", 1, "needs a value"},
        BadPage{"# c\n\n@answer 1 2 24\n", 3, "20 or 28"},
        BadPage{"@catcher 1 2\n@catcher 3 4\n", 2, "one @catcher"},
        BadPage{"@listen 1\n", 1, "@listen <left> <top>"},
        BadPage{"@art 🍎 1 2 0\n", 1, "positive"},
        BadPage{"@background red\n", 1, "#rrggbb"},
        BadPage{"@picture x\n", 1, "unknown directive @picture"}));

}  // namespace
}  // namespace content
