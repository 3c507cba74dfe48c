/*
 * Tests the clip list builder. clipKey must give the reference FNV-1a hashes as eight lowercase
 * hex digits and agree with the asset file name that content::clipAssetName gives the program.
 * bookClips must turn book pages into one clip job per distinct spoken text. fixedClips must parse
 * role | voice | text lines and throw std::runtime_error on lines that would give a bad file,
 * voice or role.
 */
#include "tools/contentgen/clip_list.h"

#include <gtest/gtest.h>

#include "content/clip_names.h"

namespace contentgen {
namespace {

TEST(ClipKey, MatchesPublishedFnv1aVectors) {
  struct Case {
    const char* text;
    const char* key;
  };
  for (const Case& c : {Case{"", "811c9dc5"}, Case{"a", "e40c292c"}, Case{"foobar", "bf9cf968"}}) {
    EXPECT_EQ(clipKey(c.text), c.key) << '"' << c.text << '"';
  }
}

TEST(ClipKey, NamesTheFileTheProgramLooksUp) {
  // The third text is given as raw UTF-8 bytes, so the key is also checked on input that is not
  // ASCII.
  for (const char* text : {"Unit One", "Where's my schoolbag?", "\xE4\xBD\xA0\xE5\xA5\xBD"}) {
    EXPECT_EQ("assets/clips/" + clipKey(text) + ".wav", content::clipAssetName(text)) << text;
  }
}

// Builds a hotspot with only its English side and optional say= text set; every other field keeps
// its default.
content::SourceHotspot hotspot(std::string english, std::string say = {}) {
  content::SourceHotspot h;
  h.english = std::move(english);
  h.say = std::move(say);
  return h;
}

TEST(BookClips, OneJobPerSpokenTextInOrderOfFirstUse) {
  content::SourcePage first, second;
  first.hotspots = {hotspot("Unit One"), hotspot("Hello!"), hotspot("$", "one, two")};
  second.hotspots = {hotspot("Hello!"), hotspot("Bye.")};
  const auto jobs = bookClips({first, second});
  // Five hotspots give four jobs, because the second page's Hello! repeats a text the first page
  // already used.
  ASSERT_EQ(jobs.size(), 4u);
  EXPECT_EQ(jobs[0].text, "Unit One");
  EXPECT_EQ(jobs[1].text, "Hello!");
  EXPECT_EQ(jobs[2].text, "one, two");  // say= wins over the "$" side
  EXPECT_EQ(jobs[2].name, clipKey("one, two"));
  EXPECT_EQ(jobs[3].text, "Bye.");
}

TEST(FixedClips, ReadsRolesVoicesAndTexts) {
  // Besides the two data lines, the input holds extra leading bytes, a # line, a blank line, both
  // CRLF and LF endings and blanks around the separators; only the data lines may become jobs,
  // with the blanks trimmed.
  const auto jobs = fixedClips(
      "\xEF\xBB\xBF# instructions\r\n"
      "\r\n"
      "find_start | zh | 请找一找。\r\n"
      "praise_1|en|Great job!\n");
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[0], (ClipJob{ClipJob::Kind::Fixed, "find_start", "zh", "请找一找。"}));
  EXPECT_EQ(jobs[1], (ClipJob{ClipJob::Kind::Fixed, "praise_1", "en", "Great job!"}));
}

TEST(FixedClips, RejectsLinesThatWouldMakeABadFileOrVoice) {
  const char* bad[] = {
      "praise_1 | en\n",                        // no text
      "praise_1 | fr | Bravo\n",                // unknown voice
      "praise/1 | en | Good\n",                 // role is not a plain file name
      "a | en | One\na | zh | 二\n",             // role twice: the second would overwrite
      " | en | Nobody\n",
  };
  // Each bad line alone must make the whole call throw rather than be skipped.
  for (const char* text : bad) EXPECT_THROW(fixedClips(text), std::runtime_error) << text;
}

}  // namespace
}  // namespace contentgen
