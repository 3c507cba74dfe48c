#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/media_roles.h"
#include "content/text.h"
#include "reader/hotspot_exercise.h"
#include "reader/hotspot_exercise_state.h"
#include "reader_fixture.h"

namespace reader::testing {
namespace {

using content::ClipRole;
using content::ClipSet;

media::Clip roleClip(ClipRole role) { return content::catalogue().clip(role); }
media::Clip fromSet(ClipSet set, int n) { return roleClip(content::clipSet(set)[static_cast<std::size_t>(n - 1)]); }
bool sameClip(media::Clip a, media::Clip b) { return a.data() == b.data() && a.size() == b.size(); }
media::Clip praise(int p) { return fromSet(ClipSet::ExercisePraise, p); }
media::Clip encouragement(int e) { return fromSet(ClipSet::ExerciseEncourage, e); }

enum class Mode { Find, Practice };
const char* startButton(Mode mode) { return mode == Mode::Find ? "超级按钮_找一找" : "超级按钮_练一练"; }
void PrintTo(Mode mode, std::ostream* out) { *out << (mode == Mode::Find ? "find" : "practice"); }
std::string modeName(const ::testing::TestParamInfo<Mode>& info) {
  return info.param == Mode::Find ? "Find" : "Practice";
}

struct Rect {
  int left, top, right, bottom;
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class HotspotExerciseTest : public ReaderTest {
 protected:
  int page() { return pageTab().currentPage(); }
  const content::PageRecord& record() { return content::catalogue().page(page()); }
  HotspotExercise& exercise() { return hotspotExercise(); }

  // Through the section selector and the next-page button, as the pupil gets there.
  void goToPage(int target) {
    const content::SectionEntry* best = nullptr;
    for (const content::SectionEntry& s : content::catalogue().sections()) {
      if (s.firstPage <= target && (best == nullptr || s.firstPage > best->firstPage)) best = &s;
    }
    ASSERT_NE(best, nullptr);
    chooseSection(best->itemText);
    while (page() < target) clickMain("超级按钮_下一页");
    ASSERT_EQ(page(), target);
  }

  std::vector<ui::Control*> catchers() {
    std::vector<ui::Control*> all;
    for (ui::ControlRef ref : ui::listControls(mainWindow(), "透明标签练一练是否错误")) all.push_back(&ui::control(ref));
    return all;
  }
  ui::Control& catcherOfPage() {
    for (ui::Control* c : catchers()) {
      if (c->parent()->name() == record().pictureName) return *c;
    }
    throw std::logic_error("no catcher on the page");
  }
  bool anyCatcherEnabled() {
    const auto all = catchers();
    return std::any_of(all.begin(), all.end(), [](ui::Control* c) { return !c->disabled(); });
  }

  // Where a control sits in the window's client area.
  static Rect inWindow(const ui::Control& c) {
    int x = c.left();
    int y = c.top();
    for (const ui::Control* p = c.parent(); p != nullptr; p = p->parent()) {
      x += p->left();
      y += p->top();
    }
    return {x, y, x + c.width(), y + c.height()};
  }

  // A press at x, y of the page picture shown; whatever lies on top there takes it.
  void pressOnPage(int x, int y) {
    pupil_.mouseDown(ui::controlNamed(mainWindow(), record().pictureName), x, y);
    pupil_.mouseUp(mainWindow(), 0, 0);
  }

  ui::Control& hotspotOf(int n) { return ui::control(hotspot(record().hotspots[static_cast<std::size_t>(n - 1)].name)); }

  // A press inside hotspot n of the page shown, at a point the find prompt and the toolbar leave
  // free (a pupil clicks the printed text where it can be seen).
  void pressHotspot(int n) {
    const ui::Control& h = hotspotOf(n);
    const Rect page = inWindow(ui::control(ui::controlNamed(mainWindow(), record().pictureName)));
    std::vector<Rect> covers{inWindow(mainControl("分组框翻页"))};
    if (caption().visible()) covers.push_back(inWindow(caption()));
    const int l = h.left() + 2, r = h.left() + h.width() - 2, t = h.top() + 2, b = h.top() + h.height() - 2;
    const int cx = h.left() + h.width() / 2, cy = h.top() + h.height() / 2;
    for (auto [x, y] : {std::pair{cx, cy}, {cx, b}, {r, b}, {l, b}, {r, cy}, {l, cy}, {r, t}, {l, t}}) {
      const bool covered = std::any_of(covers.begin(), covers.end(),
                                       [&](const Rect& c) { return c.contains(page.left + x, page.top + y); });
      if (!covered) return pressOnPage(x, y);
    }
    FAIL() << "hotspot " << n << " is covered";
  }

  // The pair whose Chinese line the find prompt shows (the first, when several share it).
  int pairOfPrompt() {
    const auto& chinese = viewer().arrays.pageChinese;
    for (int j = 1; j <= chinese.size(); ++j) {
      if (chinese[j] == caption().caption()) return j;
    }
    return 0;
  }
  // The pair whose recording played last.
  int pairOfLastClip() {
    const auto& clips = viewer().arrays.pageClips;
    for (int j = 1; j <= clips.size(); ++j) {
      if (plays().back().isClip(clips[j])) return j;
    }
    return 0;
  }

  // What a press made heard: the clips played from audio call `from` on.
  std::vector<ui::testing::AudioCall> playsSince(std::size_t from) {
    std::vector<ui::testing::AudioCall> result;
    for (std::size_t i = from; i < audioCalls().size(); ++i) {
      if (audioCalls()[i].what == ui::testing::AudioCall::What::Play) result.push_back(audioCalls()[i]);
    }
    return result;
  }
  std::vector<std::int64_t>& waits() { return services_.clock().delays; }

  // Back to point-and-read: the hotspot plays its own clip and shows its caption.
  void expectPointAndRead(int n) {
    SCOPED_TRACE("point-and-read on hotspot " + std::to_string(n));
    pressHotspot(n);
    ASSERT_FALSE(plays().empty());
    EXPECT_TRUE(plays().back().isClip(viewer().arrays.pageClips[n]));
    EXPECT_EQ(caption().caption(), viewer().arrays.pageChinese[n]);
    EXPECT_EQ(caption().font().size, 15);
  }
};

TEST_F(HotspotExerciseTest, FindAsksEveryTextOfThePageOnceAndEndsWithTheAllFoundClip) {
  const int pairs = viewer().arrays.pageChinese.size();
  ASSERT_EQ(pairs, 10);
  audioCalls().clear();
  clickMain("超级按钮_找一找");

  ASSERT_GE(plays().size(), 1u);
  EXPECT_TRUE(plays()[0].isClip(roleClip(ClipRole::FindInstruction)));
  ASSERT_EQ(waits().size(), 1u);
  EXPECT_EQ(waits()[0], 7000);
  for (ui::Control* c : catchers()) {
    EXPECT_FALSE(c->disabled()) << c->name();
    EXPECT_EQ(c->width(), 800);
    EXPECT_EQ(c->height(), 540);
  }

  std::set<std::string> asked;
  for (int round = 1; round <= pairs; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string prompt = caption().caption();
    ASSERT_TRUE(caption().visible());
    EXPECT_TRUE(asked.insert(prompt).second) << prompt << " asked again";
    const int width = 15 * content::text::length(prompt);
    EXPECT_EQ(caption().width(), width);
    EXPECT_EQ(caption().left(), (800 - width) / 2);
    EXPECT_EQ(caption().top(), 40);
    EXPECT_EQ(caption().height(), 35);
    EXPECT_EQ(caption().font().size, 22);
    const int j = pairOfPrompt();
    ASSERT_NE(j, 0) << prompt;

    if (round % 3 == 1) {  // a wrong place first: encouragement, and the same text stays asked
      const int e = 1 + round % 4;
      services_.random().queue({0, e - 1});
      const std::size_t before = audioCalls().size();
      pressHotspot(j == 1 ? 2 : 1);
      const auto heard = playsSince(before);
      ASSERT_EQ(heard.size(), 1u);
      EXPECT_TRUE(heard[0].isClip(encouragement(e)));
      EXPECT_EQ(waits().back(), 4000);
      EXPECT_EQ(caption().caption(), prompt);
    }

    const int p = 1 + round % 3;
    services_.random().queue({p - 1, 0});
    const std::size_t before = audioCalls().size();
    pressHotspot(j);
    const auto heard = playsSince(before);
    ASSERT_GE(heard.size(), 1u);
    EXPECT_TRUE(heard[0].isClip(praise(p)));
    EXPECT_EQ(waits().back(), 3000);
    if (round == pairs) {
      ASSERT_EQ(heard.size(), 2u);
      EXPECT_TRUE(heard[1].isClip(roleClip(ClipRole::AllFound)));
    } else {
      EXPECT_EQ(heard.size(), 1u);
    }
  }
  EXPECT_EQ(static_cast<int>(asked.size()), pairs);
  EXPECT_FALSE(anyCatcherEnabled());
  expectPointAndRead(2);
}

TEST_F(HotspotExerciseTest, PracticePlaysEveryRecordingOfThePageOnceAndEndsWithTheAllFoundClip) {
  const auto& clips = viewer().arrays.pageClips;
  const int pairs = clips.size();
  for (int a = 1; a <= pairs; ++a) {
    for (int b = a + 1; b <= pairs; ++b) ASSERT_FALSE(sameClip(clips[a], clips[b])) << "the page's recordings tell the pairs apart";
  }
  pressHotspot(2);  // a caption from point-and-read, which the practice clears
  audioCalls().clear();
  clickMain("超级按钮_练一练");

  EXPECT_FALSE(caption().visible());
  EXPECT_EQ(caption().caption(), "");
  ASSERT_EQ(plays().size(), 2u);
  EXPECT_TRUE(plays()[0].isClip(roleClip(ClipRole::PracticeInstruction)));
  EXPECT_EQ(waits().at(0), 7000);

  std::set<int> asked;
  for (int round = 1; round <= pairs; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int j = pairOfLastClip();
    ASSERT_NE(j, 0);
    EXPECT_TRUE(asked.insert(j).second) << "pair " << j << " played again";

    if (round % 4 == 2) {  // a miss: encouragement, then the same recording again
      const int e = 1 + round % 4;
      services_.random().queue({0, e - 1});
      const std::size_t before = audioCalls().size();
      pressHotspot(j == 1 ? 2 : 1);
      const auto heard = playsSince(before);
      ASSERT_EQ(heard.size(), 2u);
      EXPECT_TRUE(heard[0].isClip(encouragement(e)));
      EXPECT_TRUE(heard[1].isClip(clips[j]));
      EXPECT_EQ(waits().back(), 4000);
    }

    const int p = 1 + round % 3;
    services_.random().queue({p - 1, 0});
    const std::size_t before = audioCalls().size();
    pressHotspot(j);
    const auto heard = playsSince(before);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[0].isClip(praise(p)));
    EXPECT_EQ(waits().back(), 3000);
    if (round == pairs) EXPECT_TRUE(heard[1].isClip(roleClip(ClipRole::AllFound)));
  }
  EXPECT_EQ(static_cast<int>(asked.size()), pairs);
  EXPECT_FALSE(caption().visible()) << "the practice never shows a text";
  EXPECT_FALSE(anyCatcherEnabled());
  expectPointAndRead(3);
}

// Page 36 of the book has "不，不在。" twice, as pairs 4 and 12.
TEST_F(HotspotExerciseTest, EitherHotspotOfATextPrintedTwiceIsRightAndEachEntryIsAskedOnce) {
  goToPage(18);
  const std::string text = chineseOf(18, 4);
  ASSERT_EQ(text, "不，不在。");
  ASSERT_EQ(chineseOf(18, 12), text);
  const int pairs = viewer().arrays.pageChinese.size();

  services_.random().queue({4 - 1});  // pair 4 is asked first
  clickMain("超级按钮_找一找");
  ASSERT_EQ(caption().caption(), text);

  // The other place of the text is right too; only the entry asked goes. Then the entry of pair
  // 12, now 11th of the remaining targets, is asked.
  services_.random().queue({0, 0, 11 - 1});
  std::size_t before = audioCalls().size();
  pressHotspot(12);
  EXPECT_TRUE(playsSince(before).at(0).isClip(praise(1)));
  EXPECT_EQ(exercise().targets.size(), pairs - 1);
  ASSERT_EQ(caption().caption(), text);

  // And now pair 4, whose own entry was found already, still counts.
  services_.random().queue({1, 0});
  before = audioCalls().size();
  pressHotspot(4);
  EXPECT_TRUE(playsSince(before).at(0).isClip(praise(2)));
  EXPECT_EQ(exercise().targets.size(), pairs - 2);
  const auto& left = exercise().targets.items();
  EXPECT_EQ(std::count(left.begin(), left.end(), text), 0);
}

// "我的书包在哪？" (pair 2 of the first spread) is at left 100, top 144, 136 × 31. The presses
// run in turn: each miss keeps the same text asked.
TEST_F(HotspotExerciseTest, EdgesOfTheHotspotAskedAreMissesButJustAboveItsTopIsAHit) {
  services_.random().queue({2 - 1});
  clickMain("超级按钮_找一找");
  ASSERT_EQ(caption().caption(), "我的书包在哪？");
  struct Press {
    const char* what;
    int x, y;
    bool hit;
  };
  const Press presses[] = {
      {"on the left edge", 100, 159, false},   {"on the right edge", 236, 159, false},
      {"on the bottom edge", 168, 175, false}, {"ten pixels above the top", 168, 134, false},
      {"nine pixels above the top", 168, 135, true},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.what);
    services_.random().queue({0, 0});
    const std::size_t before = audioCalls().size();
    pressOnPage(press.x, press.y);
    const auto heard = playsSince(before);
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(heard[0].isClip(press.hit ? praise(1) : encouragement(1)));
  }
}

// The catcher delivers the press relative to itself, the hotspots are placed on the page
// picture: a catcher that does not sit at the picture's corner must not shift the hit test.
TEST_F(HotspotExerciseTest, ACatcherAwayFromThePicturesCornerJudgesInPagePixels) {
  catcherOfPage().setGeometry(12, 28, 20, 20);
  services_.random().queue({2 - 1});
  clickMain("超级按钮_找一找");
  ASSERT_EQ(caption().caption(), "我的书包在哪？");
  ASSERT_EQ(catcherOfPage().left(), 12);

  services_.random().queue({0, 0});
  const std::size_t before = audioCalls().size();
  pressOnPage(168, 147);  // inside the hotspot: 131 pixels down the moved catcher
  EXPECT_TRUE(playsSince(before).at(0).isClip(praise(1)));
}

// The draws always pick the last real text, so the placeholders of the page are what is left
// when the last real one is found.
class PlaceholderTest : public HotspotExerciseTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(PlaceholderTest, APlaceholderPairIsNeverAskedAndEndsTheExerciseWhenOnlyPlaceholdersAreLeft) {
  const Mode mode = GetParam();
  goToPage(2);
  std::vector<std::string> remaining = viewer().arrays.pageChinese.items();
  std::vector<media::Clip> remainingClips = viewer().arrays.pageClips.items();
  ASSERT_GE(std::count(remaining.begin(), remaining.end(), "$"), 1);
  const auto lastReal = [&] {
    for (int i = static_cast<int>(remaining.size()); i >= 1; --i) {
      if (remaining[static_cast<std::size_t>(i - 1)] != "$") return i;
    }
    return 0;
  };

  services_.random().queue({lastReal() - 1});
  clickMain(startButton(mode));
  for (int i = lastReal(); i != 0;) {
    const std::string asked = remaining[static_cast<std::size_t>(i - 1)];
    SCOPED_TRACE("asked " + asked);
    if (mode == Mode::Find) {
      ASSERT_EQ(caption().caption(), asked);
    } else {
      ASSERT_TRUE(plays().back().isClip(remainingClips[static_cast<std::size_t>(i - 1)]));
    }
    remaining.erase(remaining.begin() + i - 1);
    remainingClips.erase(remainingClips.begin() + i - 1);
    const int next = lastReal();
    services_.random().queue({0, 0});
    if (next != 0) services_.random().queue({next - 1});
    const std::size_t before = audioCalls().size();
    const auto& chinese = viewer().arrays.pageChinese;
    int j = 1;
    while (chinese[j] != asked) ++j;
    pressHotspot(j);
    // Praise, then the next real target's recording (practice) or the all-found clip: nothing
    // of a placeholder is heard in between.
    const auto heard = playsSince(before);
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(heard[0].isClip(praise(1)));
    if (next == 0) {
      ASSERT_EQ(heard.size(), 2u);
      EXPECT_TRUE(heard[1].isClip(roleClip(ClipRole::AllFound)));
    } else if (mode == Mode::Practice) {
      ASSERT_EQ(heard.size(), 2u);
      EXPECT_TRUE(heard[1].isClip(remainingClips[static_cast<std::size_t>(next - 1)]));
    } else {
      EXPECT_EQ(heard.size(), 1u);
    }
    i = next;
  }

  EXPECT_FALSE(anyCatcherEnabled());
  EXPECT_NE(caption().caption(), "$");
  EXPECT_TRUE(exercise().targets.empty());
  expectPointAndRead(1);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlaceholderTest, ::testing::Values(Mode::Find, Mode::Practice), modeName);

struct Leaving {
  const char* what;
  std::function<void(HotspotExerciseTest&)> leave;
  int pageAfter;
};

void PrintTo(const Leaving& l, std::ostream* out) { *out << l.what; }

class LeavingTest : public HotspotExerciseTest, public ::testing::WithParamInterface<Leaving> {
 public:
  void next() { clickMain("超级按钮_下一页"); }
  void previous() { clickMain("超级按钮_上一页"); }
  void section(const char* name) { chooseSection(name); }
};

TEST_P(LeavingTest, LeavingThePageEndsTheExerciseAndTheHotspotsAnswerAgain) {
  const Leaving& c = GetParam();
  clickMain("超级按钮_下一页");
  clickMain("超级按钮_找一找");
  ASSERT_TRUE(anyCatcherEnabled());

  c.leave(static_cast<HotspotExerciseTest&>(*this));

  ASSERT_EQ(page(), c.pageAfter);
  EXPECT_FALSE(anyCatcherEnabled());
  EXPECT_TRUE(exercise().labelLeft.empty());
  expectPointAndRead(1);
  // Only a start button begins again.
  pressHotspot(2);
  EXPECT_TRUE(plays().back().isClip(viewer().arrays.pageClips[2]));
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, LeavingTest,
    ::testing::Values(
        Leaving{"next page", [](HotspotExerciseTest& t) { static_cast<LeavingTest&>(t).next(); }, 2},
        Leaving{"previous page", [](HotspotExerciseTest& t) { static_cast<LeavingTest&>(t).previous(); }, 0},
        Leaving{"another section", [](HotspotExerciseTest& t) { static_cast<LeavingTest&>(t).section("Unit 2"); }, 5}));

// One label more than the page has texts: a copy of hotspot 3 carries the page's tag too.
class CountMismatchTest : public HotspotExerciseTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(CountMismatchTest, SaysBothCountsAndLeavesThePageToPointAndRead) {
  const Mode mode = GetParam();
  ui::copyControl(hotspot("透明标签页二_3"));
  clickMain(startButton(mode));

  std::vector<std::string> texts;
  for (const auto& m : services_.dialogs().shown) texts.push_back(m.text);
  const char* message = mode == Mode::Find ? "汉语翻译数量与找到的透明标签找一找不相等" : "读音数量与找到的透明标签练一练不相等";
  EXPECT_EQ(texts, (std::vector<std::string>{"10", "11", message}));
  for (const auto& m : services_.dialogs().shown) EXPECT_EQ(m.title, "信息：");
  EXPECT_FALSE(anyCatcherEnabled());
  expectPointAndRead(2);
  expectPointAndRead(5);
}

INSTANTIATE_TEST_SUITE_P(Modes, CountMismatchTest, ::testing::Values(Mode::Find, Mode::Practice), modeName);

TEST_F(HotspotExerciseTest, PressingAStartButtonAgainStartsAfreshOnThePageShown) {
  clickMain("超级按钮_找一找");
  pressHotspot(pairOfPrompt());  // one found
  audioCalls().clear();
  clickMain("超级按钮_练一练");

  EXPECT_TRUE(services_.dialogs().shown.empty()) << "the page's labels are collected once, not twice";
  EXPECT_EQ(exercise().targets.size(), 10);
  EXPECT_EQ(exercise().labelLeft.size(), 10);
  EXPECT_FALSE(exercise().findMode);
  ASSERT_EQ(plays().size(), 2u);
  EXPECT_TRUE(plays()[0].isClip(roleClip(ClipRole::PracticeInstruction)));
  EXPECT_NE(pairOfLastClip(), 0);
}

TEST_F(HotspotExerciseTest, EndingWithoutAMainWindowOnlyForgetsTheExercise) {
  clickMain("超级按钮_找一找");
  pupil_.closeFromTitleBar(mainWindow());
  ASSERT_FALSE(ui::isLoaded(mainWindow()));
  EXPECT_NO_THROW(endExercise());
  EXPECT_TRUE(exercise().labelLeft.empty());
}

TEST_F(HotspotExerciseTest, ANewMainWindowStartsWithoutAnExercise) {
  clickMain("超级按钮_找一找");
  clickMain("超级按钮_全屏");  // the window is built anew
  EXPECT_FALSE(anyCatcherEnabled());
  EXPECT_TRUE(exercise().targets.empty());
  expectPointAndRead(2);
}

}  // namespace
}  // namespace reader::testing
