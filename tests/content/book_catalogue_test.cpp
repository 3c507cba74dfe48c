// The real book as built into the program: every count the catalogue promises its users.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/assets.h"
#include "content/catalogue.h"
#include "content/clip_names.h"
#include "content/media_roles.h"
#include "content/page_source.h"
#include "content/text.h"
#include "content/word_lists.h"

namespace content {
namespace {

// Expected facts of one page. placeholderLines counts "$" lines on both sides together.
struct PageFacts {
  int hotspots;
  const char* english;  // heading pair; nullptr on the word-list pages
  const char* chinese;
  int placeholderLines;
};

// Pages 0–35: hotspots, heading and "$" lines of each.
const PageFacts facts[] = {
    {10, "Unit One", "第一单元", 0},
    {28, "Let's talk", "说一说", 0},
    {22, "Let's spell", "拼一拼", 4},
    {21, "Let's learn", "学一学", 1},
    {23, "Let's check", "练一练", 9},
    {10, "Unit Two", "第二单元", 0},
    {28, "Let's talk", "说一说", 0},
    {24, "Let's spell", "拼一拼", 4},
    {13, "Let's learn", "学一学", 0},
    {23, "Let's check", "练一练", 8},
    {9, "Unit Three", "第三单元", 0},
    {26, "Let's talk", "说一说", 8},
    {20, "Let's spell", "拼一拼", 5},
    {21, "Let's learn", "学一学", 0},
    {14, "Let's check", "练一练", 6},
    {22, "Recycle 1", "复习一", 9},
    {20, "Look and find.", "看一看并且找一找", 0},
    {9, "Unit Four", "第四单元", 0},
    {28, "Let's talk", "说一说", 0},
    {24, "Let's spell", "拼一拼", 4},
    {20, "Let's learn", "学一学", 0},
    {20, "Let's check", "选一选", 9},
    {10, "Unit Five", "第五单元", 0},
    {19, "Let's talk", "说一说", 0},
    {20, "Let's spell", "拼一拼", 5},
    {24, "Let's learn", "学一学", 1},
    {28, "Let's check", "选一选", 5},
    {10, "Unit Six", "第六单元", 0},
    {19, "Let's talk", "说一说", 0},
    {20, "Let's spell", "拼一拼", 9},
    {26, "Let's learn", "学一学", 0},
    {29, "Let's check", "练一练", 4},
    {24, "Recycle 2", "复习二", 4},
    {27, "Look, ask and answer.", "看一看，提问并回答。", 3},
    {84, nullptr, nullptr, 0},
    {34, nullptr, nullptr, 0},
};

// Rectangles that only touch at an edge do not overlap, e.g. left 0 width 10 against left 10,
// since 10 < 10 is false.
bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// A rectangle is inside when it fits the 800 × 540 page area; touching its edges is allowed.
bool insidePage(const Rect& r) {
  return r.left >= 0 && r.top >= 0 && r.left + r.width <= 800 && r.top + r.height <= 540;
}

std::string rectText(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "×" +
         std::to_string(r.height);
}

TEST(Book, PagesHaveTheirTitlesAndPictureNames) {
  const auto& pages = catalogue().pages();
  // 37 pages: 36 book pages at indices 0–35, titled with the even numbers 2 to 72, and the
  // word-list page at index 36.
  ASSERT_EQ(pages.size(), 37u);
  for (int k = 0; k < 36; ++k) EXPECT_EQ(pages[k].pageTitle, std::to_string(2 * (k + 1))) << k;
  EXPECT_EQ(pages[36].pageTitle, "背单词");
  // Only the first four pages swap their picture numbers; from index 4 on, the number is k + 1.
  EXPECT_EQ(pages[0].pictureName, "图片框底图2");
  EXPECT_EQ(pages[1].pictureName, "图片框底图4");
  EXPECT_EQ(pages[2].pictureName, "图片框底图1");
  EXPECT_EQ(pages[3].pictureName, "图片框底图3");
  for (int k = 4; k < 36; ++k) EXPECT_EQ(pages[k].pictureName, "图片框底图" + std::to_string(k + 1)) << k;
  EXPECT_EQ(pages[36].pictureName, "图片框底图背单词");
  EXPECT_EQ(pages[36].hotspotCount, 0);
}

TEST(Book, EveryPageHasItsHotspotsPairsAndClipSlots) {
  int bookHotspots = 0;
  int wordListHotspots = 0;
  for (int k = 0; k <= 35; ++k) {
    const PageRecord& page = catalogue().page(k);
    const PageFacts& f = facts[k];
    EXPECT_EQ(page.hotspotCount, f.hotspots) << "page " << k;
    EXPECT_EQ(static_cast<int>(page.hotspots.size()), page.hotspotCount) << "page " << k;
    // Pages up to lastTextPage carry a text block and one clip per hotspot. The later pages are
    // word-list pages with hotspots but no text or clips.
    if (k <= lastTextPage) {
      bookHotspots += page.hotspotCount;
      const Pairs pairs = splitPairs(page.textBlock);
      EXPECT_EQ(pairs.english.size(), f.hotspots) << "page " << k;
      EXPECT_EQ(pairs.chinese.size(), f.hotspots) << "page " << k;
      EXPECT_EQ(page.clipList.size(), f.hotspots) << "page " << k;
      // The lists are indexed from 1, so [1] is the heading pair; an empty page has none to check.
      if (pairs.english.empty()) continue;
      EXPECT_EQ(pairs.english[1], f.english) << "page " << k;
      EXPECT_EQ(pairs.chinese[1], f.chinese) << "page " << k;
    } else {
      wordListHotspots += page.hotspotCount;
      EXPECT_TRUE(page.textBlock.empty()) << "page " << k;
      EXPECT_TRUE(page.clipList.empty()) << "page " << k;
    }
  }
  // 691 hotspots over the text pages, and 118 on the two word-list pages of the facts table (84 +
  // 34).
  EXPECT_EQ(bookHotspots, 691);
  EXPECT_EQ(wordListHotspots, 118);
}

TEST(Book, PlaceholdersStandOnBothLinesOrOnTheEnglishLineAlone) {
  int bothSides = 0;
  int englishOnly = 0;
  int pagesWithPlaceholders = 0;
  for (int k = 0; k <= lastTextPage; ++k) {
    const Pairs pairs = loadPageText(k);
    int lines = 0;
    // Indices run from 1 to the smaller count because the lists are 1-based.
    for (int i = 1; i <= std::min(pairs.english.size(), pairs.chinese.size()); ++i) {
      const bool english = pairs.english[i] == "$";
      const bool chinese = pairs.chinese[i] == "$";
      // Each bool adds 0 or 1, so a pair with "$" on both sides counts as two lines.
      lines += english + chinese;
      bothSides += english && chinese;
      englishOnly += english && !chinese;
      EXPECT_FALSE(chinese && !english) << "page " << k << " pair " << i;
    }
    EXPECT_EQ(lines, facts[k].placeholderLines) << "page " << k;
    pagesWithPlaceholders += lines > 0;
  }
  // These agree with the facts table: 2 × 44 + 10 = 98, the sum of its placeholderLines, spread
  // over its 18 non-zero rows.
  EXPECT_EQ(bothSides, 44);
  EXPECT_EQ(englishOnly, 10);
  EXPECT_EQ(pagesWithPlaceholders, 18);
}

TEST(Book, FirstPageMatchesThePrintedExample) {
  struct Row {
    Rect rect;
    const char* english;
    const char* chinese;
  };
  const Row rows[] = {
      {{104, 40, 180, 39}, "Unit One", "第一单元"},
      {{100, 144, 136, 31}, "Where's my schoolbag?", "我的书包在哪？"},
      {{216, 212, 140, 32}, "It's near the computer.", "它在电脑旁。"},
      {{81, 243, 104, 40}, "Let's clean the desks and chairs.", "让我们清洁桌子和椅子。"},
      {{102, 388, 146, 28}, "Let me clean the windows.", "让我来清洁窗户。"},
      {{488, 44, 252, 31}, "My classroom", "我的教室"},
      {{628, 81, 118, 39}, "Hey, Zhang Peng. We have a new classroom.", "嘿，张朋。我们有一个新的教室。"},
      {{474, 188, 138, 32}, "Let me clean the fish bowl.", "让我清洁鱼缸。"},
      {{576, 276, 80, 37}, "Excuse me.", "打扰一下。"},
      {{636, 344, 80, 33}, "Oh, sorry.", "哦，对不起。"},
  };
  const PageRecord& page = catalogue().page(0);
  const Pairs pairs = loadPageText(0);
  ASSERT_EQ(page.hotspots.size(), std::size(rows));
  for (int n = 1; n <= 10; ++n) {
    // Hotspot n sits at index n − 1 of its vector, but its text is at index n of the 1-based pair
    // lists.
    EXPECT_EQ(page.hotspots[n - 1].rect, rows[n - 1].rect) << n;
    EXPECT_EQ(pairs.english[n], rows[n - 1].english) << n;
    EXPECT_EQ(pairs.chinese[n], rows[n - 1].chinese) << n;
  }
}

TEST(Book, HotspotsAreNamedAndTaggedByTheirPage) {
  for (int k = 0; k <= 35; ++k) {
    const PageRecord& page = catalogue().page(k);
    // Names carry twice (k + 1), except pages 0, 1 and 35, which use their own strings. Tags
    // follow the same number, except that page 34's tag is empty.
    const std::string number = k == 0 ? "二" : k == 1 ? "四" : k == 35 ? "74" : std::to_string(2 * (k + 1));
    const std::string tag = k == 34 ? "" : k == 35 ? "74" : std::to_string(2 * (k + 1));
    for (std::size_t i = 0; i < page.hotspots.size(); ++i) {
      const HotspotLabel& h = page.hotspots[i];
      // Hotspot numbers and name suffixes count from 1 in vector order.
      EXPECT_EQ(h.hotspotNumber, static_cast<int>(i) + 1);
      EXPECT_EQ(h.name, "透明标签页" + number + "_" + std::to_string(i + 1));
      EXPECT_EQ(h.tag, tag) << h.name;
    }
  }
  EXPECT_EQ(catalogue().page(0).hotspots[0].tag, "2");
  EXPECT_EQ(catalogue().page(11).hotspots[17].name, "透明标签页24_18");
  EXPECT_EQ(catalogue().page(11).clipList.size(), 26);
  EXPECT_EQ(loadPageText(11).chinese.size(), 26);
}

TEST(Book, HotspotsLieInsideTheirPageWithoutOverlapping) {
  for (int k = 0; k <= 35; ++k) {
    const auto& spots = catalogue().page(k).hotspots;
    for (std::size_t i = 0; i < spots.size(); ++i) {
      EXPECT_TRUE(insidePage(spots[i].rect)) << spots[i].name << " at " << rectText(spots[i].rect);
      for (std::size_t j = i + 1; j < spots.size(); ++j) {
        // Each unordered pair is compared once, with j starting past i.
        EXPECT_FALSE(overlap(spots[i].rect, spots[j].rect)) << spots[i].name << " and " << spots[j].name;
      }
    }
  }
}

TEST(Book, OtherControlsSitWhereTheirPagesNeedThem) {
  std::map<OverlayKind, std::map<int, int>> perPage;  // kind → page → count
  for (int k = 0; k <= 35; ++k) {
    const PageRecord& page = catalogue().page(k);
    for (const OverlayControl& o : page.overlays) {
      ++perPage[o.kind][k];
      EXPECT_TRUE(insidePage(o.rect)) << o.name << " at " << rectText(o.rect);
      // The catcher skips the hotspot check but must still lie inside the page.
      if (o.kind == OverlayKind::Catcher) continue;  // it covers the whole page while enabled
      for (const HotspotLabel& h : page.hotspots) {
        EXPECT_FALSE(overlap(o.rect, h.rect)) << o.name << " covers " << h.name;
      }
    }
  }
  // Every text page has exactly one catcher, and since the maps must be equal, no word-list page
  // has one.
  std::map<int, int> everyBookPage;
  for (int k = 0; k <= lastTextPage; ++k) everyBookPage[k] = 1;
  EXPECT_EQ(perPage[OverlayKind::Catcher], everyBookPage);
  EXPECT_EQ(perPage[OverlayKind::TickBox], (std::map<int, int>{{4, 3}, {21, 4}, {26, 8}, {31, 8}}));
  EXPECT_EQ(perPage[OverlayKind::AnswerBox], (std::map<int, int>{{9, 4}, {14, 4}}));
  int listenIcons = 0;
  // 19 listen icons in all, spread over 13 pages.
  for (const auto& [page, count] : perPage[OverlayKind::ListenIcon]) listenIcons += count;
  EXPECT_EQ(listenIcons, 19);
  EXPECT_EQ(perPage[OverlayKind::ListenIcon].size(), 13u);

  const auto& p4 = catalogue().page(4).overlays;
  EXPECT_TRUE(std::any_of(p4.begin(), p4.end(), [](const OverlayControl& o) { return o.name == "选择框打钩10_3"; }));
  const auto& p14 = catalogue().page(14).overlays;
  EXPECT_TRUE(std::any_of(p14.begin(), p14.end(), [](const OverlayControl& o) { return o.name == "编辑框30_4"; }));
  const auto& p33 = catalogue().page(33).overlays;
  EXPECT_TRUE(std::any_of(p33.begin(), p33.end(),
                          [](const OverlayControl& o) { return o.name == "透明标签练一练是否错误68_1"; }));
}

// Each unit word is spoken by a hotspot of the word-list pages, so the unit's clip and the
// hotspot's own clip are one recording.
TEST(Book, EveryUnitWordIsOnTheWordListPages) {
  std::set<std::string> spoken;
  for (int k : {34, 35}) {
    // Word-list hotspots are read from their parsed page source rather than the catalogue, and
    // none may be a "$" placeholder.
    for (const SourceHotspot& h : parsePageSource(assetText(pageSourceAsset(k))).hotspots) {
      spoken.insert(h.spokenText());
      EXPECT_NE(h.english, "$") << "page " << k << " hotspot " << h.number;
    }
  }
  for (int unit = 1; unit <= unitCount; ++unit) {
    for (const std::string& word : loadUnitWordList(unit).english) {
      EXPECT_TRUE(spoken.count(word)) << "unit " << unit << ": " << word;
    }
  }
}

// The script of the fixed clips records exactly the roles the program plays.
TEST(Book, FixedClipScriptHasEveryRoleOnce) {
  std::vector<std::string> scripted;
  // Each line that is neither blank nor starts with # gives one role name: the trimmed text before
  // its first "|". The list must equal the roles in enum order, so order and duplicates count too.
  for (const std::string& line : text::split(assetText("source/clips.txt"), "\n")) {
    const std::string content = text::trim(line);
    if (content.empty() || content.starts_with("#")) continue;
    scripted.push_back(text::trim(text::split(content, "|").front()));
  }
  std::vector<std::string> fixedRoles;
  // Takes every role value from 0 up to, but not including, LetterClick.
  for (int r = 0; r < static_cast<int>(ClipRole::LetterClick); ++r) {
    fixedRoles.emplace_back(clipRoleName(static_cast<ClipRole>(r)));
  }
  EXPECT_EQ(scripted, fixedRoles);
}

// Games draw 1..size of a set; the draw is 1-based, and a number outside the set is silence rather
// than a read past the set's end.
TEST(Book, ClipFromSetCountsFromOneAndStaysInsideTheSet) {
  for (const ClipSet set : {ClipSet::ExercisePraise, ClipSet::ExerciseEncourage, ClipSet::OrderingPraise,
                            ClipSet::OrderingEncourage, ClipSet::FillinPraise, ClipSet::FillinEncourage,
                            ClipSet::Wrong}) {
    const auto roles = clipSet(set);
    ASSERT_FALSE(roles.empty());
    // n runs from 1 to size, so roles[n − 1] is the role the n-th draw must give; its clip data
    // must match the catalogue's clip for that role.
    for (std::size_t n = 1; n <= roles.size(); ++n) {
      const media::Clip clip = clipFromSet(set, static_cast<int>(n));
      const media::Clip expected = catalogue().clip(roles[n - 1]);
      EXPECT_FALSE(clip.empty()) << clipRoleName(roles[n - 1]);
      EXPECT_EQ(clip.data(), expected.data()) << clipRoleName(roles[n - 1]);
    }
    // 0 and size + 1, one past each end of the 1-based range, both give an empty clip.
    EXPECT_TRUE(clipFromSet(set, 0).empty());
    EXPECT_TRUE(clipFromSet(set, static_cast<int>(roles.size()) + 1).empty());
  }
}

}  // namespace
}  // namespace content
