/*
 * Tests the ordering game end to end on the running program, from the main toolbar. Queued random
 * draws choose the sentence and the shuffle, and the pupil then clicks word slots by mouse down.
 * The tests check slot layout and styling, the answer line's caption and colour, audio calls,
 * clock delays and the shared orderingState. That state lives outside the window, so it survives a
 * close and reopen within a test and is reset in SetUp between tests. Since the shuffle decides
 * where each word sits, helpers find slots by the word they show rather than by position.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "games/ordering/ordering_state.h"
#include "games/sentence_games_fixture.h"
#include "ui/control.h"
#include "ui/design.h"
#include "ui/windows.h"

namespace games::ordering {
namespace {

using What = ui::testing::AudioCall::What;
// Captions the answer line is compared against: kTryAgain is shown after a wrong submit, and kHint
// when a game starts.
constexpr std::string_view kTryAgain = "重新开始吧！";
constexpr std::string_view kHint = "请按照你认为正确的单词顺序单击上面单词，然后看看我什么变化哦...";
// The answer line's colour for the retry caption, and for the hint in every game after the first.
constexpr ui::Colour kGrey = 0x808080;

class OrderingTest : public games::testing::SentenceGameTest {
 protected:
  // orderingState outlives the window, so without this reset orderingStarts and the last clicked
  // slot would carry over from an earlier test, and counts such as orderingStarts == 1 would fail.
  void SetUp() override {
    SentenceGameTest::SetUp();
    orderingState() = {};
  }

  ui::WindowId window() const { return ui::windowId("OrderingWindow"); }
  ui::Control& part(std::string_view name) { return ui::control(window(), name); }
  ui::Control& answerLine() { return part("透明标签p_排列好的"); }
  // Slots carry tags 101 to 110, so slot k is the control tagged 100 + k.
  ui::ControlRef slot(int k) { return ui::findControlByTag(window(), 100 + k); }
  ui::Control& slotControl(int k) { return ui::control(slot(k)); }

  void open() {
    clickMain("超级按钮_排序");
    ASSERT_TRUE(ui::isLoaded(window()));
  }
  void press(std::string_view button) { pupil_.click(ui::controlNamed(window(), button)); }
  void submit() { press("超级按钮_提交答案"); }

  // The slot that shows the word, as the pupil finds it on screen.
  ui::ControlRef slotOf(std::string_view word) {
    // Scans slots in order and takes the first visible one showing the word, so a repeated word
    // always resolves to the same slot.
    for (int k = 1; k <= 10; ++k) {
      if (slotControl(k).visible() && slotControl(k).caption() == word) return slot(k);
    }
    // Records a non-fatal failure and falls back to slot 1 so the test can still run to its end.
    ADD_FAILURE() << "no slot shows " << word;
    return slot(1);
  }
  void clickWords(const std::vector<std::string>& words) {
    // Clicks by mouse down, the event the slots react to. A word listed twice presses its slot
    // twice, which the "a word twice" case relies on.
    for (const std::string& w : words) pupil_.mouseDown(slotOf(w));
  }
  // Visible slots in slot order, which is the shuffled order the pupil sees.
  std::vector<std::string> shownWords() {
    std::vector<std::string> words;
    for (int k = 1; k <= 10; ++k) {
      if (slotControl(k).visible()) words.push_back(slotControl(k).caption());
    }
    return words;
  }

  // Opens the game on sentence 2 of the first spread, "Where's my schoolbag?": the sentence
  // draw gives 2 of the 10 lines, the shuffle puts "schoolbag?", "Where's", "my" in slots 1–3.
  void openOnSchoolbag() {
    // The game draws while it opens, so the raw values must be queued before open().
    nextDraws({1, 2, 0, 0});
    open();
  }
};

TEST_F(OrderingTest, WheresMySchoolbagIsShuffledIntoThreeSlotsWithItsVoiceAndTranslation) {
  audioCalls().clear();
  openOnSchoolbag();
  const OrderingState& s = orderingState();
  // The index is the one the draw gave, and gameClip(2) below is the matching clip.
  EXPECT_EQ(s.orderingIndex, 2);
  EXPECT_EQ(s.orderingSentence, "Where's my schoolbag?");
  EXPECT_EQ(shownWords(), (std::vector<std::string>{"schoolbag?", "Where's", "my"}));

  struct Place { int left, width; };
  // Each slot starts 20 pixels after the previous one ends: 10 + 130 + 20 = 160 and 160 + 91 + 20
  // = 271.
  const Place places[] = {{10, 130}, {160, 91}, {271, 26}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(slotControl(k).left(), places[k - 1].left) << k;
    EXPECT_EQ(slotControl(k).width(), places[k - 1].width) << k;
    EXPECT_EQ(slotControl(k).top(), 13) << k;
    EXPECT_EQ(slotControl(k).font().size, 14);
    EXPECT_FALSE(slotControl(k).font().bold);
    EXPECT_EQ(slotControl(k).textColour(), 0u);
  }
  // The redo button stays hidden until a word has been clicked.
  EXPECT_FALSE(part("超级按钮_重做").visible());

  // Opening stops all sound first and then plays the sentence's own clip, so nothing from before
  // overlaps it.
  ASSERT_EQ(audioCalls().size(), 2u);
  EXPECT_EQ(audioCalls()[0].what, What::StopAll);
  EXPECT_TRUE(audioCalls()[1].isClip(gameClip(2)));
  EXPECT_TRUE(part("透明标签p_汉语翻译").visible());
  EXPECT_EQ(part("透明标签p_汉语翻译").caption(), "我的书包在哪？");
  EXPECT_TRUE(part("分组框_边线3").visible());
  // The very first game keeps the answer line as laid out.
  EXPECT_EQ(answerLine().caption(), kHint);
  EXPECT_EQ(answerLine().textColour(), 0x008000u);
}

TEST_F(OrderingTest, TheWordsClickedInOrderArePraisedAfterTrimming) {
  openOnSchoolbag();
  clickWords({"Where's", "my", "schoolbag?"});
  // Each click appends a space and the word, so the line begins with a space. The submit below is
  // still praised because the comparison trims it.
  EXPECT_EQ(answerLine().caption(), " Where's my schoolbag?");
  EXPECT_EQ(answerLine().textColour(), 0u);
  EXPECT_TRUE(part("超级按钮_重做").visible());

  // Cleared so that only the submit's own effects are counted.
  audioCalls().clear();
  services_.clock().delays.clear();
  submit();
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_TRUE(inSet(plays()[0], content::ClipSet::OrderingPraise));
  EXPECT_EQ(audioCalls()[0].what, What::StopAll);
  // Praise waits 4000 ms on the clock. A wrong answer waits nothing, as the parameterised test
  // checks.
  EXPECT_EQ(services_.clock().delays, (std::vector<std::int64_t>{4000}));
  EXPECT_EQ(answerLine().caption(), " Where's my schoolbag?");
  // Clicks are reset after a submit, so the next attempt starts counting from zero.
  EXPECT_EQ(orderingState().orderingClicks, 0);
}

// One wrong answer: `what` labels the case and `clicks` lists the words pressed in order.
struct WrongOrder {
  const char* what;
  std::vector<std::string> clicks;
};

// Lets gtest name a failing case by its label instead of dumping the struct.
void PrintTo(const WrongOrder& c, std::ostream* out) { *out << c.what; }

class OrderingWrongTest : public OrderingTest, public ::testing::WithParamInterface<WrongOrder> {};

TEST_P(OrderingWrongTest, IsEncouragedAndAskedToStartAgainInGrey) {
  openOnSchoolbag();
  clickWords(GetParam().clicks);
  audioCalls().clear();
  services_.clock().delays.clear();
  submit();
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_TRUE(inSet(plays()[0], content::ClipSet::OrderingEncourage));
  // Unlike praise, encouragement adds no delay.
  EXPECT_TRUE(services_.clock().delays.empty());
  EXPECT_EQ(answerLine().caption(), kTryAgain);
  EXPECT_EQ(answerLine().textColour(), kGrey);
  // The same sentence can be tried again.
  clickWords({"Where's", "my", "schoolbag?"});
  audioCalls().clear();
  submit();
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_TRUE(inSet(plays()[0], content::ClipSet::OrderingPraise));
}

// The cases cover a repeated word, a missing word, a wrong order and an empty answer, and each
// must fail.
INSTANTIATE_TEST_SUITE_P(Answers, OrderingWrongTest,
                         ::testing::Values(WrongOrder{"a word twice", {"Where's", "my", "my", "schoolbag?"}},
                                           WrongOrder{"a word missing", {"Where's", "schoolbag?"}},
                                           WrongOrder{"the wrong order", {"my", "Where's", "schoolbag?"}},
                                           WrongOrder{"no click at all", {}}));

TEST_F(OrderingTest, AClickedWordGrowsInBlueAndGoesBackWhenTheNextIsClicked) {
  usePageText({"Hello my friend"});
  // All-zero draws leave the words in their written order.
  nextDraws({0, 0, 0, 0});
  open();
  ASSERT_EQ(shownWords(), (std::vector<std::string>{"Hello", "my", "friend"}));
  ASSERT_EQ(slotControl(1).width(), 65);

  // The clicked slot grows from 65 to 97 wide, with font 20 and colour 0xFF0000.
  pupil_.mouseDown(slot(1));
  EXPECT_EQ(slotControl(1).width(), 97);
  EXPECT_EQ(slotControl(1).font().size, 20);
  EXPECT_EQ(slotControl(1).textColour(), 0xFF0000u);

  // Clicking the next word gives the previous slot back font 14 and colour 0x800000, at width 64
  // rather than its laid-out 65. The new slot grows from 26 to 39.
  pupil_.mouseDown(slot(2));
  EXPECT_EQ(slotControl(1).width(), 64);
  EXPECT_EQ(slotControl(1).font().size, 14);
  EXPECT_EQ(slotControl(1).textColour(), 0x800000u);
  EXPECT_EQ(slotControl(2).width(), 39);
  EXPECT_EQ(slotControl(2).textColour(), 0xFF0000u);

  // Submit and redo put the last word back to the row's type and give back its room too.
  submit();
  EXPECT_EQ(slotControl(2).width(), 26);
  EXPECT_EQ(slotControl(2).font().size, 14);
  EXPECT_EQ(slotControl(2).textColour(), 0x800000u);
  // Two redos return slot 3 to its row style without hiding or moving any word.
  pupil_.mouseDown(slot(3));
  press("超级按钮_重做");
  press("超级按钮_重做");
  EXPECT_EQ(slotControl(3).width(), 78);
  EXPECT_EQ(slotControl(3).textColour(), 0x800000u);
  EXPECT_EQ(shownWords(), (std::vector<std::string>{"Hello", "my", "friend"}));
}

TEST_F(OrderingTest, ANineWordSentenceFillsSlotsOneToNineAndTenWordsAreNeverDrawn) {
  // The first line has ten words and the second nine. Even with every draw zero, orderingIndex
  // comes out 2, the nine-word line, so the ten-word line is never chosen.
  usePageText({"a b c d e f g h i j", "One two three four five six seven eight nine", "$"});
  nextDraws({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  open();
  EXPECT_EQ(orderingState().orderingIndex, 2);
  EXPECT_EQ(shownWords(), (std::vector<std::string>{"One", "two", "three", "four", "five", "six", "seven",
                                                    "eight", "nine"}));
  // Slot 10 stays hidden because only as many slots are shown as the sentence has words.
  EXPECT_FALSE(slotControl(10).visible());
  EXPECT_EQ(orderingState().orderingStarts, 1);
  // Slot 9 follows slot 8 ("eight", 65 wide) 20 pixels on.
  EXPECT_EQ(slotControl(9).left(), slotControl(8).left() + 65 + 20);
}

TEST_F(OrderingTest, APageWithoutASentenceToOrderGivesAnEmptyGameAtOnce) {
  // No line on this page yields a sentence to order. The game opens with index 0, no words, no
  // translation, no sound and no dialog.
  usePageText({"a b c d e f g h i j", "$", "Hello"});
  audioCalls().clear();
  open();
  const OrderingState& s = orderingState();
  EXPECT_EQ(s.orderingStarts, 1);
  EXPECT_EQ(s.orderingIndex, 0);
  EXPECT_TRUE(shownWords().empty());
  EXPECT_FALSE(part("透明标签p_汉语翻译").visible());
  EXPECT_TRUE(plays().empty());
  EXPECT_TRUE(services_.dialogs().shown.empty());

  // Nothing to replay, nothing to reveal, and a submit is simply wrong.
  press("超级按钮_再听一遍");
  press("超级按钮_答案");
  EXPECT_TRUE(plays().empty());
  EXPECT_EQ(answerLine().caption(), "");
  submit();
  EXPECT_EQ(answerLine().caption(), kTryAgain);
}

TEST_F(OrderingTest, TextsAndClipsOfDifferentCountsLeaveTheGameEmptyWithoutAMessage) {
  openOnSchoolbag();
  // "超级按钮_提交答案1" closes the window; the exit test below uses it as the exit button.
  press("超级按钮_提交答案1");
  ASSERT_FALSE(ui::isLoaded(window()));

  // Two texts but one clip: the counts differ, so the game shows nothing and raises no message.
  usePageText({"Hello my friend", "Excuse me."}, {"你好", "打扰一下"}, 1);
  audioCalls().clear();
  open();
  EXPECT_TRUE(shownWords().empty());
  EXPECT_TRUE(plays().empty());
  EXPECT_TRUE(services_.dialogs().shown.empty());
  // The buttons still work on the sentence left from before.
  press("超级按钮_答案");
  EXPECT_EQ(answerLine().caption(), "Where's my schoolbag?");
}

TEST_F(OrderingTest, RedoAndSubmitBeforeAnyClickTouchNoWord) {
  openOnSchoolbag();
  // Redo with nothing clicked changes neither the answer line nor any slot.
  press("超级按钮_重做");  // hidden until a word is clicked: the pupil cannot press it
  EXPECT_EQ(answerLine().caption(), kHint);
  submit();
  EXPECT_EQ(answerLine().caption(), kTryAgain);
  EXPECT_EQ(answerLine().textColour(), kGrey);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(slotControl(k).textColour(), 0u) << k;
    EXPECT_EQ(slotControl(k).font().size, 14) << k;
  }
  // Slot 1 keeps its laid-out width of 130, so the wrong submit restyled no slot.
  EXPECT_EQ(slotControl(1).width(), 130);
}

TEST_F(OrderingTest, AWordClickedInAClosedWindowNeverReachesTheNextWindowsSlot) {
  openOnSchoolbag();
  pupil_.mouseDown(slot(2));
  // orderingLastLabel remembers the last clicked slot across the window's close.
  ASSERT_EQ(orderingState().orderingLastLabel, slot(2));
  press("超级按钮_提交答案1");
  ASSERT_FALSE(ui::isLoaded(window()));

  // The same design slot comes back with the same id in the new window.
  openOnSchoolbag();
  ASSERT_EQ(slotControl(2).width(), 91);
  submit();
  EXPECT_EQ(slotControl(2).width(), 91);
  EXPECT_EQ(slotControl(2).textColour(), 0u);
  pupil_.mouseDown(slot(1));
  pupil_.mouseDown(slot(3));
  EXPECT_EQ(slotControl(2).width(), 91);
  EXPECT_EQ(slotControl(2).textColour(), 0u);
  EXPECT_EQ(slotControl(1).width(), 130);
}

TEST_F(OrderingTest, ANewGameForgetsTheWordClickedInTheLastOne) {
  openOnSchoolbag();
  pupil_.mouseDown(slot(1));
  // Starting a new game from its button clears the remembered click, so redo finds no word and
  // slot 1 keeps 130 and colour 0.
  nextDraws({1, 2, 0, 0});
  press("超级按钮_排序开始");
  press("超级按钮_重做");
  EXPECT_EQ(slotControl(1).width(), 130);
  EXPECT_EQ(slotControl(1).textColour(), 0u);
}

TEST_F(OrderingTest, ListenAgainStopsWhatPlaysSoPressesNeverOverlap) {
  openOnSchoolbag();
  // Sets the voice switch off directly, without a click, to show that replay plays regardless of
  // it.
  part("选择框_排序读音开关").setChecked(false);
  expectReplaysNeverOverlap(ui::controlNamed(window(), "超级按钮_再听一遍"), gameClip(2));
}

TEST_F(OrderingTest, ShowAnswerWritesTheSentenceAndAFollowingClickAppendsToIt) {
  openOnSchoolbag();
  pupil_.mouseDown(slotOf("Where's"));
  press("超级按钮_答案");
  // The answer button replaces the line with the sentence, with no leading space. A later click
  // still appends " my" to that text.
  EXPECT_EQ(answerLine().caption(), "Where's my schoolbag?");
  EXPECT_EQ(answerLine().textColour(), 0u);
  pupil_.mouseDown(slotOf("my"));
  EXPECT_EQ(answerLine().caption(), "Where's my schoolbag? my");
}

TEST_F(OrderingTest, LaterGamesStartFromTheGreyHintAndTheStateOutlivesTheWindow) {
  openOnSchoolbag();
  pupil_.mouseDown(slotOf("my"));
  nextDraws({1, 2, 0, 0});
  press("超级按钮_排序开始");
  // Only the very first game keeps the laid-out hint colour. Later games show the hint in grey and
  // count clicks from zero.
  EXPECT_EQ(answerLine().caption(), kHint);
  EXPECT_EQ(answerLine().textColour(), kGrey);
  EXPECT_EQ(orderingState().orderingStarts, 2);
  EXPECT_EQ(orderingState().orderingClicks, 0);

  press("超级按钮_提交答案1");
  EXPECT_FALSE(ui::isLoaded(window()));
  // The sentence and start count survive the window closing. Reopening makes it start 3, still in
  // grey with redo hidden.
  EXPECT_EQ(orderingState().orderingSentence, "Where's my schoolbag?");
  openOnSchoolbag();
  EXPECT_EQ(orderingState().orderingStarts, 3);
  EXPECT_EQ(answerLine().textColour(), kGrey);
  EXPECT_FALSE(part("超级按钮_重做").visible());
}

// A check box's name and the captions it shows when checked (on) and unchecked (off).
struct SwitchCase {
  const char* box;
  const char* on;
  const char* off;
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.box; }

class OrderingSwitchTest : public OrderingTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(OrderingSwitchTest, ItsCaptionNamesTheNextClicksAction) {
  openOnSchoolbag();
  const ui::ControlRef box = ui::controlNamed(window(), GetParam().box);
  EXPECT_EQ(ui::control(box).caption(), GetParam().on);
  // Captured so the test can check that toggling a switch leaves the answer line as it was.
  const std::string sentenceShown = answerLine().caption();
  pupil_.click(box);
  EXPECT_FALSE(ui::control(box).checked());
  EXPECT_EQ(ui::control(box).caption(), GetParam().off);
  pupil_.click(box);
  EXPECT_TRUE(ui::control(box).checked());
  EXPECT_EQ(ui::control(box).caption(), GetParam().on);
  // Nothing else changes until the next game.
  EXPECT_EQ(answerLine().caption(), sentenceShown);
  EXPECT_TRUE(part("透明标签p_汉语翻译").visible());
}

INSTANTIATE_TEST_SUITE_P(Switches, OrderingSwitchTest,
                         ::testing::Values(SwitchCase{"选择框_排序读音开关", "读音关", "读音开"},
                                           SwitchCase{"选择框_排序汉语翻译开关", "汉语翻译关", "汉语翻译开"}));

// Both switches are turned off. The current game keeps its translation, and only the next game
// starts silent with the translation and "分组框_竖边线4" hidden.
TEST_F(OrderingTest, TheSwitchesTakeEffectAtTheNextGame) {
  openOnSchoolbag();
  pupil_.click(ui::controlNamed(window(), "选择框_排序读音开关"));
  pupil_.click(ui::controlNamed(window(), "选择框_排序汉语翻译开关"));
  EXPECT_TRUE(part("透明标签p_汉语翻译").visible());
  audioCalls().clear();
  nextDraws({1, 2, 0, 0});
  press("超级按钮_排序开始");
  EXPECT_TRUE(plays().empty());
  EXPECT_FALSE(part("透明标签p_汉语翻译").visible());
  EXPECT_FALSE(part("分组框_竖边线4").visible());
  // Listening again does not ask the voice switch.
  press("超级按钮_再听一遍");
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_TRUE(plays()[0].isClip(gameClip(2)));
}

TEST_F(OrderingTest, EveryWayOutOfTheWindowStopsItsSound) {
  // The fixture opens the game three times and leaves by the exit button, by Escape and by the
  // title bar, each time expecting the last audio call to be a stop.
  expectEveryWayOutStopsTheSound([this] { openOnSchoolbag(); }, window(), "超级按钮_提交答案1");
}

}  // namespace
}  // namespace games::ordering
