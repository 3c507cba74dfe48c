/*
 * Drives both one-minute quiz windows through the shell with scripted pupil input and fake random
 * draws, timers, clock, audio and dialogs. It checks the quiz state, the mistake list, the sounds,
 * the flower animation and the end-of-minute summary. Each test runs once per WindowCase, so both
 * modes must behave alike except for the title of the all-right message. SetUp clears the mistake
 * list, clicks start and opens the case's window. TearDown restores the default unit word source,
 * because some tests replace it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell_fixture.h"
#include "content/catalogue.h"
#include "content/word_lists.h"
#include "games/challenge/quiz_rules.h"
#include "games/challenge/quiz_state.h"
#include "games/summary/mistake_list.h"
#include "ui/animation/stage.h"

namespace games::challenge {
namespace {

using Entries = std::vector<std::string>;

// Each case holds the quiz mode, the toolbar button that opens its window, the window's name, and
// the title expected on the all-right message, which is empty for English to Chinese.
struct WindowCase {
  QuizMode mode;
  const char* button;      // on the main toolbar
  const char* window;
  const char* allRightTitle;
};

const WindowCase kEnglishToChinese{QuizMode::EnglishToChinese, "超级按钮_英找汉", "EnglishToChineseWindow", ""};
const WindowCase kChineseToEnglish{QuizMode::ChineseToEnglish, "超级按钮_汉找英", "ChineseToEnglishWindow", "信息："};

// Lets gtest print a case by its window name in test names and failure messages.
void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.window; }

// The main window open, and the one-minute window of the case opened from its toolbar.
class ChallengeTest : public app::testing::ShellTest, public ::testing::WithParamInterface<WindowCase> {
 protected:
  // The base SetUp runs first, and the list is cleared before the window opens, so no earlier
  // test's mistakes carry over.
  void SetUp() override {
    ShellTest::SetUp();
    summary::mistakeList().clear();
    clickStart();
    open();
  }
  void TearDown() override {
    // A test that swaps unitWords for a fake unit would otherwise leave it in place for the next
    // test.
    state().unitWords = content::unitWordPairs;
    summary::mistakeList().clear();
    ShellTest::TearDown();
  }

  void open() {
    clickMain(GetParam().button);
    ASSERT_TRUE(ui::isLoaded(window()));
  }
  QuizState& state() { return quizState(GetParam().mode); }
  static Entries mistakes() { return summary::mistakeList().items(); }
  ui::WindowId window() const { return ui::windowId(GetParam().window); }
  ui::ControlRef ref(std::string_view name) const { return ui::controlNamed(window(), name); }
  ui::Control& get(std::string_view name) const { return ui::control(window(), name); }
  ui::ControlRef board() const { return ref("动画框"); }
  const ui::Stage& stage() const { return ui::control(board()).stage(); }
  ui::ControlRef timer() const { return ref("时钟1"); }

  // Chooses Unit 1 … 6 with the word asked and the box of its right choice.
  void chooseUnit(int unit, int word, int answerBox) {
    // Queues word - 1 and answerBox - 1 as the next two random draws, so both arguments are
    // 1-based here. Choosing the unit at index unit - 1 then uses them. For example, chooseUnit(4,
    // 12, 1) queues {11, 0}, and the answer goes in box 1.
    services_.random().queue({word - 1, answerBox - 1});
    pupil_.choose(ref("组合框_背单词课时选择"), unit - 1);
  }
  void clickAt(int x, int y) { pupil_.mouseDown(board(), x, y); }
  void clickRight() {
    // Clicks at the centre of the right box's text anchor, 10 pixels below its top.
    const TextAnchor at = choiceAnchor(state().quizAnswerBox);
    clickAt(at.centreX, at.top + 10);
  }
  void clickWrong() {
    // quizAnswerBox % 4 + 1 moves to the next box round (1 → 2, 4 → 1), so it never picks the
    // right one.
    const TextAnchor at = choiceAnchor(state().quizAnswerBox % 4 + 1);
    clickAt(at.centreX, at.top + 10);
  }
  void tick(int times) {
    // Each firing must succeed; a failed fire means the timer is not running.
    for (int i = 0; i < times; ++i) ASSERT_TRUE(services_.timers().fire(timer())) << "tick " << i + 1;
  }

  bool lastPlayedIs(content::ClipRole role) {
    const auto plays = services_.audio().plays();
    return !plays.empty() && plays.back().isClip(content::catalogue().clip(role));
  }
  // Either of the two wrong-answer clips counts.
  bool lastPlayedIsWrong() { return lastPlayedIs(content::ClipRole::Wrong1) || lastPlayedIs(content::ClipRole::Wrong2); }
  const std::vector<ui::testing::ShownMessage>& messages() { return services_.dialogs().shown; }
  ui::WindowId mistakeWindow() const { return ui::windowId("MistakeWindow"); }
};

TEST_P(ChallengeTest, ThemIsAskedWithoutItsNoteAndABorderClickMissesEveryBox) {
  chooseUnit(4, 12, 1);
  EXPECT_EQ(state().quizQuestion, "them");
  EXPECT_EQ(state().quizMeaning, "他们");
  EXPECT_EQ(state().quizAnswerBox, 1);

  clickAt(550, 150);  // the right border of box 1
  EXPECT_TRUE(lastPlayedIsWrong());
  // A wrong answer records two entries: the word and its meaning.
  EXPECT_EQ(mistakes(), (Entries{"them", "他们"}));
  EXPECT_EQ(state().quizRight, 0);
  // A wrong click sends no flowers.
  EXPECT_TRUE(stage().objects().empty());
}

TEST_P(ChallengeTest, ARightClickCheersAndSendsFiveFlowersFromTheClickPoint) {
  chooseUnit(3, 10, 2);
  ASSERT_EQ(state().quizQuestion, "hat");
  // Box 2's upper part, where the English-to-Chinese window's template flower sits too.
  clickAt(700, 100);
  EXPECT_TRUE(lastPlayedIs(content::ClipRole::Right));
  EXPECT_EQ(state().quizRight, 1);
  EXPECT_TRUE(mistakes().empty());

  const std::vector<ui::StageObject> flowers = stage().objects();
  ASSERT_EQ(flowers.size(), 5u);
  for (const ui::StageObject& f : flowers) {
    EXPECT_EQ(f.x, 700);
    EXPECT_EQ(f.y, 100);
    EXPECT_TRUE(stage().isMoving(f.id));
  }
  // They fly off on their own and are gone after a few seconds.
  services_.clock().advance(400);
  // After 400 ms of fake clock the last flower has left its starting row. Ten seconds later all of
  // them have been removed.
  EXPECT_NE(stage().position(flowers[4].id)->y, 100);
  services_.clock().advance(10000);
  EXPECT_TRUE(stage().objects().empty());
}

TEST_P(ChallengeTest, AClickOnTheEmptyBoardAndASkipAreMistakes) {
  chooseUnit(2, 13, 3);
  ASSERT_EQ(state().quizQuestion, "cute");
  clickAt(100, 450);
  EXPECT_TRUE(lastPlayedIsWrong());
  EXPECT_EQ(mistakes(), (Entries{"cute", "可爱的"}));

  const std::string skipped = state().quizQuestion;
  pupil_.click(ref("超级按钮_下一题"));
  // The skip adds its question and meaning, making four entries with the skipped word third.
  ASSERT_EQ(mistakes().size(), 4u);
  EXPECT_EQ(mistakes()[2], skipped);
  EXPECT_GT(state().quizAnswerBox, 0);  // a new question is up
}

TEST_P(ChallengeTest, SixtyTicksEndTheMinuteWithTheScoreAndTheMistakes) {
  for (int i = 0; i < 12; ++i) clickRight();
  clickWrong();
  clickWrong();
  EXPECT_EQ(state().quizRight, 12);

  tick(1);
  // The caption counts down by one per tick, from 59 after the first tick.
  EXPECT_EQ(get("透明标签_剩余时间").caption(), "剩余秒：59");
  EXPECT_TRUE(get("组合框_背单词课时选择").disabled());
  tick(58);
  EXPECT_EQ(get("透明标签_剩余时间").caption(), "剩余秒：1");
  EXPECT_TRUE(messages().empty());
  tick(1);

  ASSERT_EQ(messages().size(), 1u);
  // The summary counts 12 right and 2 wrong, and the mistake window opens with the four entries.
  EXPECT_EQ(messages()[0].text, "一分钟内你正确12个。\r\n错误2个。继续努力哦！错误情况如下：");
  EXPECT_EQ(messages()[0].title, "错误情况");
  ASSERT_TRUE(ui::isLoaded(mistakeWindow()));
  EXPECT_EQ(mistakes().size(), 4u);
  EXPECT_EQ(get("透明标签_剩余时间").caption(), "剩余秒：0");  // not "1" as the minute ends
  EXPECT_FALSE(services_.timers().running(timer()));
  EXPECT_FALSE(get("组合框_背单词课时选择").disabled());
  EXPECT_TRUE(get("超级按钮_下一题").disabled());
  // The score and the elapsed time are reset for the next minute.
  EXPECT_EQ(state().quizRight, 0);
  EXPECT_EQ(state().quizElapsed, 0);

  pupil_.closeFromTitleBar(mistakeWindow());
  // Closing the mistake window also clears the list.
  EXPECT_TRUE(mistakes().empty());
  // The next click starts a new minute.
  clickRight();
  EXPECT_TRUE(services_.timers().running(timer()));
  EXPECT_FALSE(get("超级按钮_下一题").disabled());
}

TEST_P(ChallengeTest, AMinuteWithoutMistakesShowsThePraiseUnderTheWindowsTitle) {
  clickRight();
  tick(60);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, "太棒了！你竟然全对了，继续保持哦！");
  EXPECT_EQ(messages()[0].title, GetParam().allRightTitle);
  EXPECT_FALSE(ui::isLoaded(mistakeWindow()));
}

TEST_P(ChallengeTest, ClickingFasterThanOnceASecondDoesNotHoldTheClock) {
  clickRight();
  // One click plus 119 more at 500 ms steps covers 59.5 s. The last advance reaches 60 s after the
  // first click, and by then the summary must be shown, so the clicks must not have delayed the
  // ticks.
  for (int i = 0; i < 119; ++i) {
    services_.timers().advance(500);
    clickRight();
  }
  services_.timers().advance(500);
  // 60 seconds after the first click the minute is over, summary included.
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, "太棒了！你竟然全对了，继续保持哦！");
}

TEST_P(ChallengeTest, AMinuteBrokenOffByClosingDoesNotShortenTheNextOne) {
  clickRight();
  // The window is closed at 30 s. After reopening, 59 ticks must leave exactly 1 second, so the
  // earlier half-minute counts for nothing.
  tick(30);
  pupil_.click(ref("超级按钮_退出"));
  ui::testing::flushDeletedWidgets();
  ASSERT_FALSE(ui::isLoaded(window()));

  open();
  clickRight();
  tick(59);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(get("透明标签_剩余时间").caption(), "剩余秒：1");
  tick(1);
  EXPECT_EQ(messages().size(), 1u);
}

TEST_P(ChallengeTest, AUnitTooSmallForFourChoicesSaysSoAndAsksNothing) {
  // A fake unit of three words, one fewer than the four choices.
  state().unitWords = [](int) {
    return content::Pairs{content::Seq<std::string>{"a", "b", "c"}, content::Seq<std::string>{"甲", "乙", "丙"}};
  };
  services_.audio().calls.clear();
  pupil_.choose(ref("组合框_背单词课时选择"), 5);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, "这一课的单词不够四个，没法出题。请换一课。");

  // With no question up, neither a click on box 1's text nor the next button may record a mistake,
  // play a sound or start the timer.
  clickAt(460, 150);
  pupil_.click(ref("超级按钮_下一题"));
  EXPECT_TRUE(mistakes().empty());
  EXPECT_TRUE(services_.audio().plays().empty());
  EXPECT_FALSE(services_.timers().running(timer()));
}

TEST_P(ChallengeTest, UnevenListsAreReportedAndTheWordsWithBothLinesAreAsked) {
  // Five words against four meanings.
  state().unitWords = [](int) {
    return content::Pairs{content::Seq<std::string>{"a", "b", "c", "d", "e"},
                          content::Seq<std::string>{"甲", "乙", "丙", "丁"}};
  };
  // Drawn from the four words that have both lines: 1 + 4 mod 4 is the first, not the fifth.
  services_.random().queue({4, 0});
  pupil_.choose(ref("组合框_背单词课时选择"), 2);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, "汉语和英语不同");
  EXPECT_EQ(messages()[0].title, "信息：");
  EXPECT_EQ(state().quizQuestion, "a");
  EXPECT_EQ(state().quizMeaning, "甲");
  // The second draw, 0, put the right choice in box 1.
  EXPECT_EQ(state().quizAnswerBox, 1);
}

TEST_P(ChallengeTest, AUnitChangeResetsTheScoreAndTheMistakesAndStartsTheClock) {
  clickRight();
  clickWrong();
  ASSERT_EQ(state().quizRight, 1);
  // Word 1 of unit 5 is asked after the change, and the timer is set to one-second ticks.
  chooseUnit(5, 1, 1);
  EXPECT_EQ(state().quizRight, 0);
  EXPECT_TRUE(mistakes().empty());
  EXPECT_EQ(state().quizQuestion, "beef");
  EXPECT_EQ(services_.timers().interval(timer()), 1000);
}

INSTANTIATE_TEST_SUITE_P(BothWindows, ChallengeTest, ::testing::Values(kEnglishToChinese, kChineseToEnglish),
                         [](const auto& info) {
                           // Names each instance by its mode.
                           return info.param.mode == QuizMode::EnglishToChinese ? "EnglishToChinese"
                                                                                : "ChineseToEnglish";
                         });

}  // namespace
}  // namespace games::challenge
