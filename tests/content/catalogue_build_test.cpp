// The catalogue built from a small fixture book, so its rules are checked apart from the real book.
#include "content/catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/clip_names.h"
#include "content/page_arrays.h"
#include "expect_fatal.h"

namespace content {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the characters as bytes, so each fixture file gets its own distinct content.
Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Holds fixture files by asset name and serves them through the same kind of lookup function the
// catalogue is built from.
class FixtureBook {
 public:
  // Adding a name that is already present replaces its content.
  void add(const std::string& name, std::string_view content) { files_[name] = bytesOf(content); }
  // A clip for a spoken text, with distinct bytes so a mix-up shows.
  void addClip(std::string_view spoken) { add(clipAssetName(spoken), "RIFF clip of " + std::string(spoken)); }

  // Returns a view into the map's own storage, or an empty span for an unknown name; because the
  // view points at the stored bytes, isAsset can test identity by address.
  std::span<const std::uint8_t> bytes(const std::string& name) const {
    const auto it = files_.find(name);
    return it == files_.end() ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(it->second);
  }

  // The returned function captures this book, so the book must outlive every use of the function.
  AssetLookup lookup() const {
    return [this](std::string_view name) { return bytes(std::string(name)); };
  }

 private:
  std::map<std::string, Bytes> files_;
};

class CatalogueBuild : public ::testing::Test {
 protected:
  // Page files exist only for indices 0, 4, 9, 34 and 35, so every other page is built from a
  // missing file. Page 0 has one $ hotspot whose clip comes from say=, page 4's heading has no
  // clip, and only some unit words get clips.
  CatalogueBuild() {
    book.add("source/pages/p00.txt",
             "@background #fff8e7\n"
             "1 | 104 40 180 39 | Unit One | 第一单元\n"
             "2 | 100 144 136 31 | Where's my schoolbag? | 我的书包在哪？\n"
             "3 | 10 300 40 40 | $ | $ | say=Listen and point. | art=👂\n"
             "@catcher 700 500\n"
             "@listen 60 50\n"
             "@listen 60 90\n");
    book.add("source/pages/p04.txt",
             "1 | 10 10 100 30 | Let's check | 练一练\n@tick 200 100\n@tick 240 100\n@catcher 1 2\n");
    book.add("source/pages/p09.txt", "1 | 10 10 100 30 | Let's check | 练一练\n@answer 300 200 20\n@answer 300 240 28\n");
    book.add("source/pages/p34.txt", "1 | 10 10 80 20 | classroom | 教室\n2 | 10 40 80 20 | window | 窗户\n");
    book.add("source/pages/p35.txt", "1 | 10 10 80 20 | basketball | 篮球\n");
    book.add("assets/pictures/spread00.jpg", "spread 0");
    book.add("assets/pictures/trainer.jpg", "trainer");
    book.add("assets/fixed/find_instruction.wav", "find");
    book.add("assets/effects/match_invalid.wav", "invalid click");
    book.add("assets/music/background.wav", "music");
    for (const char* spoken : {"Unit One", "Where's my schoolbag?", "Listen and point.", "classroom", "window",
                               "basketball", "help"}) {
      book.addClip(spoken);
    }
  }

  // True only when the span is the very storage the book holds for the name, not an equal copy. An
  // unknown name never matches, not even against an empty span.
  bool isAsset(std::span<const std::uint8_t> span, const std::string& name) const {
    const auto expected = book.bytes(name);
    return !expected.empty() && span.data() == expected.data() && span.size() == expected.size();
  }

  FixtureBook book;
};

TEST_F(CatalogueBuild, PagesHaveTitlesPictureNamesAndPictures) {
  const Catalogue c(book.lookup());
  // There are 37 pages although only five page files exist: indices 0 to 35 cover the book and the
  // trainer page sits at 36.
  ASSERT_EQ(c.pages().size(), 37u);
  // Titles are twice the index plus one, so 11 gives 24. Picture numbers are 2 and 4 for the first
  // two pages, 1 and 3 for the next two, and the index plus one from index 4 on, so 35 gives 36.
  const std::vector<std::pair<int, std::pair<const char*, const char*>>> expected = {
      {0, {"2", "图片框底图2"}},   {1, {"4", "图片框底图4"}},   {2, {"6", "图片框底图1"}},
      {3, {"8", "图片框底图3"}},   {4, {"10", "图片框底图5"}},  {11, {"24", "图片框底图12"}},
      {35, {"72", "图片框底图36"}}, {36, {"背单词", "图片框底图背单词"}},
  };
  for (const auto& [k, names] : expected) {
    EXPECT_EQ(c.page(k).pageTitle, names.first) << k;
    EXPECT_EQ(c.page(k).pictureName, names.second) << k;
  }
  EXPECT_TRUE(isAsset(c.page(0).picture, "assets/pictures/spread00.jpg"));
  EXPECT_TRUE(isAsset(c.page(36).picture, "assets/pictures/trainer.jpg"));
  EXPECT_TRUE(c.page(1).picture.empty());  // missing picture: nothing, no crash
  EXPECT_EQ(c.page(0).background, "#fff8e7");
  // Only indices 0 to 36 are valid; any other index stops with the index in the message.
  EXPECT_FATAL(c.page(37), "page index 37");
  EXPECT_FATAL(c.page(-1), "page index -1");
}

TEST_F(CatalogueBuild, TextPagesPairEachHotspotWithItsLinesAndItsClip) {
  const Catalogue c(book.lookup());
  const PageRecord& p = c.page(0);
  EXPECT_EQ(p.hotspotCount, 3);
  // Each hotspot adds its English line and then its Chinese line, joined by CRLF with none after
  // the last; the $ placeholders stay in the text as written.
  EXPECT_EQ(p.textBlock, "Unit One\r\n第一单元\r\nWhere's my schoolbag?\r\n我的书包在哪？\r\n$\r\n$");
  // clipList is one-based and holds one clip per hotspot, in hotspot order.
  ASSERT_EQ(p.clipList.size(), 3);
  EXPECT_TRUE(isAsset(p.clipList[1], clipAssetName("Unit One")));
  EXPECT_TRUE(isAsset(p.clipList[2], clipAssetName("Where's my schoolbag?")));
  EXPECT_TRUE(isAsset(p.clipList[3], clipAssetName("Listen and point.")));  // the say= text speaks

  // hotspots is a zero-based vector, so element 1 is hotspot number 2.
  ASSERT_EQ(p.hotspots.size(), 3u);
  const HotspotLabel& h = p.hotspots[1];
  EXPECT_EQ(h.name, "透明标签页二_2");
  EXPECT_EQ(h.pageNumber, "二");
  EXPECT_EQ(h.tag, "2");
  EXPECT_EQ(h.hotspotNumber, 2);
  EXPECT_EQ(h.rect, (Rect{100, 144, 136, 31}));
  // On text pages a hotspot's sound is in clipList, so its ownClip stays empty.
  EXPECT_TRUE(h.ownClip.empty());
}

TEST_F(CatalogueBuild, WordListPagesHaveOwnClipsAndNoText) {
  const Catalogue c(book.lookup());
  // On word-list pages the text and clipList are empty, and each hotspot carries its own clip.
  const PageRecord& first = c.page(34);
  EXPECT_EQ(first.hotspotCount, 2);
  EXPECT_TRUE(first.textBlock.empty());
  EXPECT_TRUE(first.clipList.empty());
  EXPECT_EQ(first.hotspots[1].name, "透明标签页70_2");
  EXPECT_EQ(first.hotspots[1].tag, "");
  EXPECT_TRUE(isAsset(first.hotspots[1].ownClip, clipAssetName("window")));

  // Page 35's hotspot has tag "74" while page 34's has an empty tag; both names embed the book
  // page numbers 70 and 74.
  const HotspotLabel& last = c.page(35).hotspots[0];
  EXPECT_EQ(last.name, "透明标签页74_1");
  EXPECT_EQ(last.tag, "74");
  EXPECT_TRUE(isAsset(last.ownClip, clipAssetName("basketball")));
}

TEST_F(CatalogueBuild, MissingPageFileGivesAnEmptyPageAndMissingClipsAreSilent) {
  const Catalogue c(book.lookup());
  // Page 20 has no file, so it is built with no hotspots instead of failing.
  EXPECT_EQ(c.page(20).hotspotCount, 0);
  EXPECT_TRUE(c.page(20).textBlock.empty());
  EXPECT_TRUE(c.page(4).clipList[1].empty());  // "Let's check" was never recorded in the fixture
}

TEST_F(CatalogueBuild, OverlaysCarryTheBookPageNumberInDigits) {
  const Catalogue c(book.lookup());
  struct Expected {
    int page;
    OverlayKind kind;
    const char* name;
    Rect rect;
  };
  // Overlay names embed the book page number, twice the index plus one: page 0 gives 2, page 4
  // gives 10 and page 9 gives 20. Catchers and listen icons are 20 by 20 at the directive's point,
  // tick boxes are 15 by 16, and answer boxes are squares of the given size.
  const Expected expected[] = {
      {0, OverlayKind::Catcher, "透明标签练一练是否错误2_1", {700, 500, 20, 20}},
      {0, OverlayKind::ListenIcon, "图片框听录音s2_1", {60, 50, 20, 20}},
      {0, OverlayKind::ListenIcon, "图片框听录音s2_2", {60, 90, 20, 20}},
      {4, OverlayKind::Catcher, "透明标签练一练是否错误10_1", {1, 2, 20, 20}},
      {4, OverlayKind::TickBox, "选择框打钩10_1", {200, 100, 15, 16}},
      {4, OverlayKind::TickBox, "选择框打钩10_2", {240, 100, 15, 16}},
      {9, OverlayKind::AnswerBox, "编辑框20_1", {300, 200, 20, 20}},
      {9, OverlayKind::AnswerBox, "编辑框20_2", {300, 240, 28, 28}},
  };
  for (const Expected& e : expected) {
    const auto& overlays = c.page(e.page).overlays;
    // Overlays are found by name, so their order inside the page is not checked.
    const auto it = std::find_if(overlays.begin(), overlays.end(), [&](const OverlayControl& o) { return o.name == e.name; });
    ASSERT_NE(it, overlays.end()) << e.name;
    EXPECT_EQ(it->kind, e.kind) << e.name;
    EXPECT_EQ(it->rect, e.rect) << e.name;
  }
  // The counts show that no overlays exist beyond the ones listed above.
  EXPECT_EQ(c.page(0).overlays.size(), 3u);
  EXPECT_EQ(c.page(4).overlays.size(), 3u);
  EXPECT_EQ(c.page(9).overlays.size(), 2u);
}

TEST_F(CatalogueBuild, RoleMediaAndUnitClipsResolveByName) {
  const Catalogue c(book.lookup());
  EXPECT_TRUE(isAsset(c.clip(ClipRole::FindInstruction), "assets/fixed/find_instruction.wav"));
  EXPECT_TRUE(isAsset(c.clip(ClipRole::MatchInvalid), "assets/effects/match_invalid.wav"));
  EXPECT_TRUE(isAsset(c.clip(ClipRole::BackgroundMusic), "assets/music/background.wav"));
  // AllFound has no file in the fixture, so its clip is empty and no error is raised.
  EXPECT_TRUE(c.clip(ClipRole::AllFound).empty());
  EXPECT_TRUE(isAsset(c.picture(PictureRole::TrainerBackground), "assets/pictures/trainer.jpg"));

  // unitClips is one-based with one clip per unit word: 16 for unit 1 and 17 for unit 6. Only
  // units 1 to 6 are valid.
  const Seq<media::Clip>& unit1 = c.unitClips(1);
  ASSERT_EQ(unit1.size(), 16);
  EXPECT_TRUE(isAsset(unit1[1], clipAssetName("classroom")));
  EXPECT_TRUE(isAsset(unit1[16], clipAssetName("help")));
  EXPECT_TRUE(unit1[3].empty());  // "blackboard" is not in the fixture
  EXPECT_EQ(c.unitClips(6).size(), 17);
  EXPECT_FATAL(c.unitClips(0), "unit 0");
  EXPECT_FATAL(c.unitClips(7), "unit 7");
}

TEST_F(CatalogueBuild, ListsEveryAssetItRefersTo) {
  const Catalogue c(book.lookup());
  // The lists name every asset the catalogue refers to, whether or not the lookup found it; for
  // example, spread35.jpg and "teacher's desk" are absent from the fixture but still listed.
  const auto& clips = c.clipAssets();
  const auto& pictures = c.pictureAssets();
  auto has = [](const std::vector<std::string>& names, const std::string& n) {
    return std::find(names.begin(), names.end(), n) != names.end();
  };
  EXPECT_TRUE(has(clips, clipAssetName("Where's my schoolbag?")));
  EXPECT_TRUE(has(clips, clipAssetName("basketball")));
  EXPECT_TRUE(has(clips, clipAssetName("teacher's desk")));  // a unit word
  EXPECT_TRUE(has(clips, "assets/effects/letter_click.wav"));
  EXPECT_TRUE(has(pictures, "assets/pictures/spread35.jpg"));
  EXPECT_TRUE(has(pictures, "assets/pictures/flower.gif"));
  EXPECT_TRUE(has(pictures, "assets/pictures/design.png"));
}

TEST_F(CatalogueBuild, MalformedPageFileIsFatalAndNamesFileAndLine) {
  book.add("source/pages/p07.txt", "1 | 1 2 3 4 | a | b\n\n3 | 1 2 3 4 | c | d\n");
  EXPECT_FATAL(Catalogue(book.lookup()), "source/pages/p07.txt line 3: hotspot number 2 expected");
}

TEST(Sections, MapItemDataToTheirFirstPage) {
  // The lookup finds nothing, and the sections still come out in full, so they do not depend on
  // any asset.
  const Catalogue c([](std::string_view) { return std::span<const std::uint8_t>(); });
  const std::vector<std::pair<const char*, int>> expected = {
      {"Unit 1", 0}, {"Unit 2", 5}, {"Unit 3", 10}, {"Recycle 1", 15}, {"Unit 4", 17},
      {"Unit 5", 22}, {"Unit 6", 27}, {"Recycle 2", 32}, {"单词表", 34}};
  ASSERT_EQ(c.sections().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // itemData is the position plus one, which gives 1 to 9. sectionFirstPage answers only those
    // values, so 0, 10, -1 and 99 give no value.
    const int data = static_cast<int>(i) + 1;
    EXPECT_EQ(c.sections()[i].itemText, expected[i].first);
    EXPECT_EQ(c.sections()[i].itemData, data);
    EXPECT_EQ(c.sectionFirstPage(data), expected[i].second);
  }
  for (int other : {0, 10, -1, 99}) EXPECT_FALSE(c.sectionFirstPage(other).has_value()) << other;
}

TEST_F(CatalogueBuild, PageArraysLoadTextPagesAndEmptyOthers) {
  const Catalogue c(book.lookup());
  PageArrays arrays;
  // Loading text page 0 fills the English and Chinese arrays from its hotspots and fills pageClips
  // from its clipList. gameClips shares the page record's clip bytes, as the address check shows.
  arrays.load(0, c);
  EXPECT_EQ(arrays.pageEnglish.items(), (std::vector<std::string>{"Unit One", "Where's my schoolbag?", "$"}));
  EXPECT_EQ(arrays.pageChinese[2], "我的书包在哪？");
  ASSERT_EQ(arrays.pageClips.size(), 3);
  ASSERT_EQ(arrays.gameClips.size(), 3);
  EXPECT_EQ(arrays.gameClips[2].data(), c.page(0).clipList[2].data());

  // The word-list pages load nothing: the arrays keep what they held, as the viewer empties them first.
  arrays.load(34, c);
  EXPECT_EQ(arrays.pageClips.size(), 3);
  // emptyPage clears the English, Chinese and clip arrays of the page but leaves gameClips as it
  // was.
  arrays.emptyPage();
  EXPECT_TRUE(arrays.pageClips.empty() && arrays.pageEnglish.empty() && arrays.pageChinese.empty());
  EXPECT_EQ(arrays.gameClips.size(), 3);  // not emptied with the page
  arrays.load(34, c);
  EXPECT_TRUE(arrays.gameClips.empty());  // a copy of the now empty page clips
  // pageChinese is a named Seq, so reading past its end is fatal with that name in the message.
  EXPECT_FATAL(arrays.pageChinese[1], "pageChinese");
}

}  // namespace
}  // namespace content
