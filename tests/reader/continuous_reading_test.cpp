#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "reader/caption_placement.h"
#include "reader/continuous_reading.h"
#include "reader_fixture.h"
#include "ui/kind.h"
#include "ui/event.h"
#include "ui/windows.h"

namespace reader::testing {
namespace {

using What = ui::testing::AudioCall::What;

// Page index 3 (book pages 8 and 9): 21 pairs, the heading first; pair 14 is a picture whose
// voice is heard but has no printed English ("$"), so a reading passes it by.
constexpr int kPage = 3;

class ContinuousReadingTest : public ReaderTest {
 public:
  // What the ways of stopping below do, as the pupil does it.
  using ReaderTest::chooseSection;
  using ReaderTest::clickMain;
  using ReaderTest::mainWindow;
  using ReaderTest::pupil_;
  void pressReading() { clickMain("超级按钮_连读"); }

 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    for (int i = 0; i < kPage; ++i) clickMain("超级按钮_下一页");
    ASSERT_EQ(pageTab().currentPage(), kPage);
  }

  ui::testing::RecordingAudio& audio() { return services_.audio(); }
  // The current clip sounds out, then the pause runs its course.
  void finishSentence() {
    ASSERT_TRUE(audio().endClip());
    services_.timers().advance(kReadingPauseMs);
  }

  static const content::PageRecord& page() { return content::catalogue().page(kPage); }
  static std::string labelName(int n) { return page().hotspots[static_cast<std::size_t>(n - 1)].name; }

  // The names of the labels that carry the mark.
  std::vector<std::string> marked() {
    std::vector<std::string> names;
    for (ui::ControlRef ref : ui::listControls(mainWindow(), {}, ui::kindName(ui::Kind::TransLabel))) {
      if (ui::control(ref).highlighted()) names.push_back(ui::control(ref).name());
    }
    return names;
  }
};

TEST_F(ContinuousReadingTest, ReadsThePrintedSentencesInOrderEachWithItsClipMarkAndCaption) {
  const std::vector<int> expected = readingOrder(viewer().arrays.pageEnglish);
  ASSERT_EQ(expected.size(), 20u);
  ASSERT_EQ(expected.front(), 1) << "the heading comes first";
  ASSERT_EQ(std::count(expected.begin(), expected.end(), 14), 0);

  audioCalls().clear();
  pressReading();
  for (const int n : expected) {
    SCOPED_TRACE("hotspot " + std::to_string(n));
    ASSERT_FALSE(plays().empty());
    EXPECT_TRUE(plays().back().isClip(page().clipList[n]));
    EXPECT_EQ(marked(), std::vector<std::string>{labelName(n)});
    // The caption stands where a click on the sentence would put it.
    const ui::Control& label = ui::control(hotspot(labelName(n)));
    const CaptionPlacement placed = placeCaption(chineseOf(kPage, n), label.left(), label.top(), 800, 600);
    EXPECT_EQ(caption().caption(), chineseOf(kPage, n));
    EXPECT_TRUE(caption().visible());
    EXPECT_EQ(caption().left(), placed.left);
    EXPECT_EQ(caption().top(), placed.top);
    EXPECT_EQ(caption().width(), placed.width);

    // The next sentence waits for this clip to end, however long it takes, then for the pause.
    const std::size_t played = plays().size();
    services_.timers().advance(10'000);
    EXPECT_EQ(plays().size(), played);
    ASSERT_TRUE(audio().endClip());
    services_.timers().advance(kReadingPauseMs - 1);
    EXPECT_EQ(plays().size(), played) << "no pause between the sentences";
    services_.timers().advance(1);
  }
  // The end of the page: nothing more, no mark, the same page.
  EXPECT_EQ(plays().size(), expected.size());
  EXPECT_TRUE(marked().empty());
  EXPECT_EQ(pageTab().currentPage(), kPage);
  EXPECT_FALSE(continuousReading().reading);

  // Pressed again, it starts from the heading.
  pressReading();
  EXPECT_TRUE(plays().back().isClip(page().clipList[1]));
}

TEST_F(ContinuousReadingTest, CaptionsFollowTheTranslationSwitchAndHideADollar) {
  clickMain("超级按钮_中文提示");  // off
  pressReading();
  EXPECT_FALSE(caption().visible());
  EXPECT_EQ(marked(), std::vector<std::string>{labelName(1)});

  clickMain("超级按钮_中文提示");  // on again: the next sentence shows its caption
  viewer().arrays.pageChinese[2] = "$";
  finishSentence();
  EXPECT_EQ(marked(), std::vector<std::string>{labelName(2)});
  EXPECT_FALSE(caption().visible()) << "a \"$\" is never shown";
  finishSentence();
  EXPECT_TRUE(caption().visible());
  EXPECT_EQ(caption().caption(), chineseOf(kPage, 3));
}

// One way of stopping, tried while a sentence sounds and again in the pause after it.
struct StopCase {
  const char* name;
  std::function<void(ContinuousReadingTest&)> act;
  int pageAfter;  // -1: not checked
  bool inPause;
};

class StopReadingTest : public ContinuousReadingTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopReadingTest, EndsTheReadingAtOnceAndRemovesTheMark) {
  const StopCase& c = GetParam();
  pressReading();
  finishSentence();
  if (c.inPause) ASSERT_TRUE(audio().endClip());
  ASSERT_EQ(marked(), std::vector<std::string>{labelName(2)});
  const std::size_t readingCalls = audioCalls().size();

  c.act(*this);
  EXPECT_FALSE(continuousReading().reading);
  EXPECT_TRUE(marked().empty());
  if (c.pageAfter >= 0) EXPECT_EQ(pageTab().currentPage(), c.pageAfter);
  if (!c.inPause) {
    ASSERT_GT(audioCalls().size(), readingCalls);
    EXPECT_EQ(audioCalls()[readingCalls].what, What::StopAll) << "the sentence went on sounding";
  }

  // The stopped clip's end arrives later, and the pause timer would have ticked: neither may
  // bring the next sentence.
  audio().deliverStoppedEnds();
  services_.timers().advance(5000);
  for (std::size_t i = readingCalls; i < audioCalls().size(); ++i) {
    EXPECT_FALSE(audioCalls()[i].isClip(page().clipList[3])) << "read on after stopping";
  }
  EXPECT_TRUE(marked().empty());
}

std::vector<StopCase> stopCases() {
  using T = ContinuousReadingTest;
  const std::vector<StopCase> ways = {
      {"TheButtonAgain", [](T& t) { t.pressReading(); }, kPage, false},
      // Blank paper below the right-hand page's last sentence.
      {"AClickBesideTheSentences",
       [](T& t) { t.pupil_.mouseDown(ui::controlNamed(t.mainWindow(), "图片框底图3"), 700, 500); },
       kPage, false},
      {"DraggingTheCaption",
       [](T& t) { t.pupil_.mouseDown(ui::findControlByTag(t.mainWindow(), 1)); }, kPage, false},
      {"NextPage", [](T& t) { t.clickMain("超级按钮_下一页"); }, kPage + 1, false},
      {"PreviousPage", [](T& t) { t.clickMain("超级按钮_上一页"); }, kPage - 1, false},
      {"PageKey", [](T& t) { t.pupil_.pressKey(t.mainWindow(), ui::kKeyPageDown); }, kPage + 1, false},
      {"ASection", [](T& t) { t.chooseSection("Unit 2"); }, -1, false},
      {"Practice", [](T& t) { t.clickMain("超级按钮_练一练"); }, kPage, false},
      {"Find", [](T& t) { t.clickMain("超级按钮_找一找"); }, kPage, false},
      {"FillIn", [](T& t) { t.clickMain("超级按钮_填一填"); }, kPage, false},
      {"Ordering", [](T& t) { t.clickMain("超级按钮_排序"); }, kPage, false},
      {"Trainer", [](T& t) { t.clickMain("超级按钮_背单词"); }, content::trainerPage, false},
      {"Matching", [](T& t) { t.clickMain("超级按钮_连连看"); }, kPage, false},
      {"Letters", [](T& t) { t.clickMain("超级按钮_单词排序"); }, kPage, false},
      {"ChineseToEnglish", [](T& t) { t.clickMain("超级按钮_汉找英"); }, kPage, false},
      {"EnglishToChinese", [](T& t) { t.clickMain("超级按钮_英找汉"); }, kPage, false},
      // The window is rebuilt and starts again on the first page.
      {"FullScreen", [](T& t) { t.clickMain("超级按钮_全屏"); }, 0, false},
  };
  std::vector<StopCase> cases;
  for (const bool inPause : {false, true}) {
    for (StopCase c : ways) {
      c.inPause = inPause;
      cases.push_back(c);
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EachWay, StopReadingTest, ::testing::ValuesIn(stopCases()),
                         [](const ::testing::TestParamInfo<StopCase>& info) {
                           return std::string(info.param.name) + (info.param.inPause ? "InThePause" : "WhileASentenceSounds");
                         });

TEST_F(ContinuousReadingTest, AClickOnASentenceStopsTheReadingAndPlaysThatSentence) {
  pressReading();
  finishSentence();
  pupil_.mouseDown(hotspot(labelName(16)));
  EXPECT_FALSE(continuousReading().reading);
  EXPECT_TRUE(marked().empty());
  EXPECT_TRUE(plays().back().isClip(page().clipList[16]));
  EXPECT_EQ(caption().caption(), chineseOf(kPage, 16));

  audio().deliverStoppedEnds();
  services_.timers().advance(5000);
  EXPECT_TRUE(plays().back().isClip(page().clipList[16]));
}

// A reading stopped and started again: the first reading's clip ends late, after the second
// has begun. Taken for the second's, it would skip the heading's clip.
TEST_F(ContinuousReadingTest, TheLateEndOfAStoppedReadingsClipDoesNotMoveTheNextReadingOn) {
  pressReading();
  finishSentence();
  pressReading();  // stop
  pressReading();  // and from the top again
  EXPECT_EQ(audio().deliverStoppedEnds(), 1);
  services_.timers().advance(5000);
  EXPECT_EQ(marked(), std::vector<std::string>{labelName(1)});
  EXPECT_TRUE(plays().back().isClip(page().clipList[1]));
}

TEST_F(ContinuousReadingTest, TheButtonServesTheBookPagesOnly) {
  const ui::Control& button = mainControl("超级按钮_连读");
  EXPECT_FALSE(button.disabled());
  chooseSection("单词表");
  EXPECT_GE(pageTab().currentPage(), content::firstWordListPage);
  EXPECT_TRUE(button.disabled());
  clickMain("超级按钮_上一页");
  EXPECT_EQ(pageTab().currentPage(), content::lastTextPage);
  EXPECT_FALSE(button.disabled());
}

}  // namespace
}  // namespace reader::testing
