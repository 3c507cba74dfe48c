/*
 * Tests the vocab program's word trainer on top of VocabTest. The status and wrong-list texts are
 * first tested as plain functions, then the trainer page on the main window is driven through the
 * pupil double. The scenarios cover opening and leaving the page, starting a pass, judging by
 * Enter or the button, skipping, random order using the scripted random service, unit and order
 * changes, the Chinese switch, the page keys, and a rebuilt window. WordTrainerTest wraps control
 * names and click sequences, and results are read back from the audio and dialog doubles, the
 * trainer state and the viewer. WordList entries are read at indices 1 through size(), so index 0
 * is never used here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/word_lists.h"
#include "reader/hotspot_exercise_state.h"
#include "ui/event.h"
#include "vocab/word_trainer.h"
#include "vocab/word_trainer_state.h"
#include "vocab_fixture.h"

namespace vocab::testing {
namespace {

using What = ui::testing::AudioCall::What;

// ---- Texts ------------------------------------------------------------------------------------

struct StatusCase {
  const char* what;
  const char* unit;
  // The unit's word count and the wrong answers so far.
  int words, wrong;
  // Chooses between the running wording 目前错误 and the end-of-pass wording 共错误.
  bool over;
  const char* text;
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.what; }

class TrainerStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(TrainerStatusTest, ReadsAsThePupilSeesIt) {
  const StatusCase& c = GetParam();
  EXPECT_EQ(trainerStatus(c.unit, c.words, c.wrong, c.over), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrainerStatusTest,
    ::testing::Values(StatusCase{"first word of unit 1", "Unit 1", 16, 0, false, "Unit 1共16个单词。目前错误0个"},
                      StatusCase{"during a pass", "Unit 4", 14, 3, false, "Unit 4共14个单词。目前错误3个"},
                      StatusCase{"end of unit 3, all skipped", "Unit 3", 11, 11, true, "Unit 3共11个单词。共错误11个"},
                      StatusCase{"no unit chosen", "", 0, 0, true, "共0个单词。共错误0个"}));

TEST(WrongList, EntriesStandApartByAnEmptyLine) {
  // The English word and its meaning are joined with no separator, and each entry ends in CRLF.
  EXPECT_EQ(wrongEntry("classroom", "教室"), "classroom教室\r\n");
  // The list adds a further CRLF after each entry, which puts a blank line between entries.
  EXPECT_EQ(wrongListText({wrongEntry("classroom", "教室"), wrongEntry("teacher's desk", "讲台")}),
            "classroom教室\r\n\r\nteacher's desk讲台\r\n\r\n");
  // No wrong words give an empty text.
  EXPECT_EQ(wrongListText({}), "");
}

// ---- The trainer page, driven by the pupil ----------------------------------------------------

class WordTrainerTest : public VocabTest {
 public:
  ui::Control& status() { return mainControl("透明标签单词总数和错误"); }
  ui::Control& meaning() { return mainControl("透明标签_背单词的汉语翻译"); }
  ui::Control& mark() { return mainControl("透明标签_对错判断"); }
  ui::Control& answerBox() { return mainControl("编辑框背单词"); }
  ui::Control& wrongBox() { return mainControl("编辑框错误记录"); }
  // A button counts as enabled when it is not disabled.
  bool enabled(std::string_view button) { return !mainControl(button).disabled(); }
  const std::vector<ui::testing::ShownMessage>& messages() { return services_.dialogs().shown; }

  void openTrainer() { clickMain("超级按钮_背单词"); }
  void start() { clickMain("超级按钮b_开始"); }
  void skip() { clickMain("超级按钮b_下一题"); }
  void answer(std::string_view typed) {
    pupil_.type(answerBox().ref(), typed);
    // Key 13 is Enter, which judges the answer the same way the 确定 button does.
    pupil_.pressKey(answerBox().ref(), 13);
  }
  // The combo box is indexed from 0, so unit 1 is entry 0.
  void chooseUnit(int unit) { pupil_.choose(named("组合框_背单词课时选择"), unit - 1); }
  // Entry 1 of the order combo box is random order and entry 0 is textbook order.
  void chooseRandomOrder() { pupil_.choose(named("组合框_背单词顺序选择"), 1); }
  void chooseTextbookOrder() { pupil_.choose(named("组合框_背单词顺序选择"), 0); }

  // The word the pupil hears and whose meaning is shown.
  void expectPresented(int unit, int k) {
    const content::WordList words = content::loadUnitWordList(unit);
    SCOPED_TRACE("word " + std::to_string(k) + " of unit " + std::to_string(unit));
    ASSERT_FALSE(plays().empty());
    // Only the most recent play is checked, so earlier clips do not matter.
    EXPECT_TRUE(plays().back().isClip(words.clips[k]));
    EXPECT_EQ(meaning().caption(), words.chinese[k]);
  }

  // Which word of the unit the last clip played was, 0 for none.
  int lastWordHeard(int unit) {
    const content::WordList words = content::loadUnitWordList(unit);
    // Runs 1 through size() inclusive, following the 1-based word list; a last clip from another
    // unit or no play at all gives 0.
    for (int k = 1; k <= words.clips.size(); ++k) {
      if (!plays().empty() && plays().back().isClip(words.clips[k])) return k;
    }
    return 0;
  }

  // The state between passes: only Start can be pressed, and the answer box is shown instead of
  // the wrong list.
  void expectReady() {
    EXPECT_TRUE(enabled("超级按钮b_开始"));
    EXPECT_FALSE(enabled("超级按钮b_确定背单词"));
    EXPECT_FALSE(enabled("超级按钮b_下一题"));
    EXPECT_FALSE(enabled("超级按钮b_再听一遍"));
    EXPECT_TRUE(answerBox().shown());
    EXPECT_FALSE(wrongBox().shown());
  }
};

TEST_F(WordTrainerTest, OpeningShowsTheTrainerPageAndReturningTheBookPageAsItWas) {
  goToPage(9);
  pupil_.type(named("编辑框20_1"), "3");
  ASSERT_EQ(shownMarks().size(), 1u);
  // Cleared so that front() below is the first audio call made by opening the trainer.
  audioCalls().clear();

  openTrainer();
  // The trainer lives on tab page 36.
  EXPECT_EQ(pageTab().currentPage(), 36);
  EXPECT_TRUE(status().shown());
  ASSERT_FALSE(audioCalls().empty());
  // Opening first stops whatever is sounding.
  EXPECT_EQ(audioCalls().front().what, What::StopAll);
  // The book's marks lie on the window itself: over the trainer they would stay in sight.
  EXPECT_TRUE(shownMarks().empty());
  // While the trainer is open the book's page clips are emptied, but the viewer keeps page 9 so
  // that leaving can restore it.
  EXPECT_EQ(viewer().arrays.pageClips.size(), 0);
  EXPECT_EQ(viewer().currentPageIndex, 9);

  clickMain("超级按钮b_退出背单词");
  EXPECT_EQ(pageTab().currentPage(), 9);
  // Leaving reloads the clips of page 9 and keeps the typed answer, so the hotspots read aloud
  // again.
  EXPECT_EQ(viewer().arrays.pageClips.size(), content::catalogue().page(9).hotspotCount);
  EXPECT_EQ(mainControl("编辑框20_1").content(), "3");
  pupil_.mouseDown(hotspot("透明标签页20_2"));
  EXPECT_EQ(caption().caption(), chineseOf(9, 2));
}

TEST_F(WordTrainerTest, OpeningEndsARunningExercise) {
  clickMain("超级按钮_下一页");
  // Starting the find exercise on page 1 enables its catcher labels.
  clickMain("超级按钮_找一找");
  const auto catchers = ui::listControls(mainWindow(), "透明标签练一练是否错误");
  const auto anyEnabled = [&] {
    return std::any_of(catchers.begin(), catchers.end(), [](ui::ControlRef c) { return !ui::control(c).disabled(); });
  };
  ASSERT_TRUE(anyEnabled());

  openTrainer();
  EXPECT_FALSE(anyEnabled());
  // Opening the trainer clears the exercise's label list as well as disabling the catchers.
  EXPECT_TRUE(reader::hotspotExercise().labelLeft.empty());

  // Back on the book the hotspots read aloud again instead of judging a find.
  clickMain("超级按钮b_退出背单词");
  ASSERT_EQ(pageTab().currentPage(), 1);
  pupil_.mouseDown(hotspot("透明标签页四_2"));
  EXPECT_TRUE(plays().back().isClip(viewer().arrays.pageClips[2]));
  EXPECT_EQ(caption().caption(), chineseOf(1, 2));
}

TEST_F(WordTrainerTest, StartingUnit1InTextbookOrderPresentsClassroom) {
  openTrainer();
  expectReady();
  start();
  expectPresented(1, 1);
  EXPECT_EQ(status().caption(), "Unit 1共16个单词。目前错误0个");
  EXPECT_FALSE(enabled("超级按钮b_开始"));
  EXPECT_TRUE(enabled("超级按钮b_确定背单词"));
  EXPECT_TRUE(enabled("超级按钮b_下一题"));
  EXPECT_TRUE(enabled("超级按钮b_再听一遍"));
  // The answer box is set to 宋体 at size 22 once a pass starts.
  EXPECT_EQ(answerBox().font().size, 22);
  EXPECT_EQ(answerBox().font().face, "宋体");
  EXPECT_TRUE(messages().empty());
}

// The first word of unit 1 is "classroom" (教室), the second "window" (窗户).
struct JudgeCase {
  const char* what;
  const char* typed;
  bool byButton;  // 确定 instead of Enter
  const char* mark;
  // The expected wrong list, one CRLF-ended entry per wrong word.
  std::vector<std::string> wrongList;
  const char* status;  // while "window" is asked
};

void PrintTo(const JudgeCase& c, std::ostream* out) { *out << c.what; }

class JudgeTest : public WordTrainerTest, public ::testing::WithParamInterface<JudgeCase> {};

TEST_P(JudgeTest, MarksTheAnswerAndPresentsTheNextWord) {
  const JudgeCase& c = GetParam();
  openTrainer();
  start();
  pupil_.type(answerBox().ref(), c.typed);
  // The answer is judged either by the 确定 button or by Enter, depending on the case.
  if (c.byButton) {
    clickMain("超级按钮b_确定背单词");
  } else {
    pupil_.pressKey(answerBox().ref(), 13);
  }
  EXPECT_EQ(mark().caption(), c.mark);
  EXPECT_EQ(wordTrainer().wrongList, c.wrongList);
  EXPECT_EQ(status().caption(), c.status);
  // The box is emptied for the next word whatever the verdict.
  EXPECT_EQ(answerBox().content(), "");
  // The second word comes after a right or a wrong answer alike.
  expectPresented(1, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeTest,
    ::testing::Values(
        JudgeCase{"the word and Enter", "classroom", false, "√", {}, "Unit 1共16个单词。目前错误0个"},
        JudgeCase{"the word and the button", "classroom", true, "√", {}, "Unit 1共16个单词。目前错误0个"},
        JudgeCase{"a capital first letter", "Classroom", false, "×", {"classroom教室\r\n"}, "Unit 1共16个单词。目前错误1个"},
        JudgeCase{"a blank after it", "classroom ", false, "×", {"classroom教室\r\n"}, "Unit 1共16个单词。目前错误1个"},
        JudgeCase{"nothing typed", "", true, "×", {"classroom教室\r\n"}, "Unit 1共16个单词。目前错误1个"}));

TEST_F(WordTrainerTest, SkippingAllOfUnit3ListsEveryWordAtTheEnd) {
  openTrainer();
  chooseUnit(3);
  start();
  const content::WordList words = content::loadUnitWordList(3);
  ASSERT_EQ(words.english.size(), 11);
  std::string expected;
  for (int k = 1; k <= 11; ++k) {
    expectPresented(3, k);
    // Every earlier word was skipped, and a skip counts as wrong, so word k shows k − 1 errors.
    EXPECT_EQ(status().caption(), "Unit 3共11个单词。目前错误" + std::to_string(k - 1) + "个");
    skip();
    // Builds the expected text as each entry followed by a blank line, the same way wrongListText
    // joins them.
    expected += words.english[k] + words.chinese[k] + "\r\n\r\n";
  }
  // The end-of-unit message appears once, after the eleventh skip.
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, "已经是本课时的最后一个单词了！");
  EXPECT_EQ(messages()[0].title, "信息：");
  EXPECT_EQ(status().caption(), "Unit 3共11个单词。共错误11个");
  EXPECT_EQ(wrongBox().content(), expected);
  EXPECT_TRUE(wrongBox().shown());
  // At the end the wrong list takes the answer box's place, unlike the state that expectReady
  // checks.
  EXPECT_FALSE(answerBox().shown());
  EXPECT_TRUE(enabled("超级按钮b_开始"));
  EXPECT_FALSE(enabled("超级按钮b_确定背单词"));
  EXPECT_FALSE(enabled("超级按钮b_下一题"));
  EXPECT_FALSE(enabled("超级按钮b_再听一遍"));
  // A skip leaves the mark alone.
  EXPECT_EQ(mark().caption(), "");
  // The last meaning would stand over the list.
  EXPECT_EQ(meaning().caption(), "");
}

// The page keys reach the main window whenever the answer box lacks the focus; on the trainer,
// whose 下一页 is disabled, they must not carry the pupil off to a book page.
TEST_F(WordTrainerTest, PageKeysWithoutTheAnswerBoxLeaveTheTrainerAlone) {
  struct Moment {
    const char* what;
    std::function<void(WordTrainerTest&)> reach;
  };
  const Moment moments[] = {
      {"before the first Start", [](WordTrainerTest&) {}},
      {"after a pass", [](WordTrainerTest& t) {
         t.chooseUnit(3);
         t.start();
         // Eleven skips finish unit 3, leaving the trainer at the end of a pass.
         for (int k = 1; k <= 11; ++k) t.skip();
       }},
  };
  goToPage(9);
  openTrainer();
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    m.reach(*this);
    // The precondition of the case: the book's next-page button cannot be pressed here.
    ASSERT_FALSE(enabled("超级按钮_下一页"));
    // The message count before the keys, so that any dialog the keys raise would show up.
    const std::size_t shown = messages().size();
    for (int key : {ui::kKeyPageDown, ui::kKeyRight, ui::kKeyPageUp, ui::kKeyLeft}) {
      pupil_.pressKey(mainWindow(), key);
      // No key, forward or back, moves the page tab away from the trainer.
      EXPECT_EQ(pageTab().currentPage(), 36) << "key " << key;
    }
    EXPECT_EQ(viewer().currentPageIndex, 9);
    EXPECT_EQ(messages().size(), shown);
    EXPECT_TRUE(status().shown());
  }
  // Back in the book the keys turn pages again.
  clickMain("超级按钮_上一页");
  const int bookPage = pageTab().currentPage();
  ASSERT_LT(bookPage, 36);
  pupil_.pressKey(mainWindow(), ui::kKeyPageDown);
  // In the book, PageDown moves forward exactly one page.
  EXPECT_EQ(pageTab().currentPage(), bookPage + 1);
}

TEST_F(WordTrainerTest, RightAnswersToTheEndGiveAnEmptyListAndTheMessageOnce) {
  openTrainer();
  chooseUnit(2);
  start();
  const content::WordList words = content::loadUnitWordList(2);
  // Every word of unit 2 is answered right, so the pass ends with the end-of-unit message.
  for (int k = 1; k <= words.english.size(); ++k) answer(words.english[k]);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, "已经是本课时的最后一个单词了！");
  EXPECT_EQ(status().caption(), "Unit 2共13个单词。共错误0个");
  EXPECT_EQ(wrongBox().content(), "");
  EXPECT_EQ(mark().caption(), "√");
  // The answer box is gone: nothing more can be typed or judged.
  pupil_.pressKey(answerBox().ref(), 13);
  checkAnswer();
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(WordTrainerTest, RandomOrderPresentsEveryWordOnceAndNotInTheBooksOrder) {
  openTrainer();
  chooseUnit(4);
  chooseRandomOrder();
  start();
  const int count = content::loadUnitWordList(4).english.size();
  std::vector<int> heard;
  for (int i = 0; i < count; ++i) {
    // Records the word heard before skipping, so each of the count words is captured once.
    heard.push_back(lastWordHeard(4));
    skip();
  }
  std::vector<int> sorted = heard;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> everyWord(static_cast<std::size_t>(count));
  for (int k = 1; k <= count; ++k) everyWord[static_cast<std::size_t>(k - 1)] = k;
  // After sorting, the words heard must be exactly 1 through count: each word once, none missing.
  EXPECT_EQ(sorted, everyWord);
  // The order heard differs from the book's order 1, 2, 3 and so on.
  EXPECT_NE(heard, everyWord);
  EXPECT_EQ(messages().size(), 1u);
}

// The order is read for every word: the raw draws 0, 0, … take the first word left each time,
// which in random order is the book's order too, and a draw of 2 takes the third word left.
TEST_F(WordTrainerTest, RandomOrderDrawsFromTheWordsNotYetAsked) {
  openTrainer();
  chooseRandomOrder();
  // With 16 words left, draw 2 takes word 3; then draw 0 takes word 1 of the 15 left, and the next
  // 0 takes word 2.
  services_.random().queue({2, 0, 0});
  start();
  expectPresented(1, 3);
  skip();
  expectPresented(1, 1);
  skip();
  expectPresented(1, 2);
  // The first queue is used up, so one more draw is queued; 0 takes the first word still left,
  // word 4.
  services_.random().queue({0});
  skip();
  expectPresented(1, 4);
}

TEST_F(WordTrainerTest, ChangingTheUnitMidPassResetsAndStartBeginsTheNewUnit) {
  openTrainer();
  start();
  answer("wrong");
  // The wrong answer leaves one entry in the list before the unit changes.
  ASSERT_EQ(wordTrainer().wrongList.size(), 1u);
  chooseUnit(2);
  // A unit change mid-pass returns the trainer to its ready state and clears the wrong list.
  expectReady();
  EXPECT_TRUE(wordTrainer().wrongList.empty());

  start();
  expectPresented(2, 1);
  EXPECT_EQ(status().caption(), "Unit 2共13个单词。目前错误0个");
}

TEST_F(WordTrainerTest, TheMarkOfThePreviousPassStaysUntilTheFirstCheck) {
  openTrainer();
  chooseUnit(3);
  start();
  answer("nonsense");
  // The first word is answered wrong and the rest are skipped, which ends the pass with the mark
  // showing ×.
  for (int k = 2; k <= 11; ++k) skip();
  ASSERT_EQ(mark().caption(), "×");
  start();
  // Start clears the wrong list and swaps the boxes back but leaves the old mark in place.
  EXPECT_EQ(mark().caption(), "×");
  EXPECT_TRUE(answerBox().shown());
  EXPECT_FALSE(wrongBox().shown());
  EXPECT_EQ(wrongBox().content(), "");
  answer(content::loadUnitWordList(3).english[1]);
  // Only the first check of the new pass replaces the mark.
  EXPECT_EQ(mark().caption(), "√");
}

// Enter used to judge whenever the answer box was there: before the first Start it ended a pass
// that never ran; after a unit or order change it went on through the old list.
struct NoPassCase {
  const char* what;
  std::function<void(WordTrainerTest&)> setUp;
};

void PrintTo(const NoPassCase& c, std::ostream* out) { *out << c.what; }

class EnterWithoutAPassTest : public WordTrainerTest, public ::testing::WithParamInterface<NoPassCase> {};

TEST_P(EnterWithoutAPassTest, JudgesNothing) {
  openTrainer();
  GetParam().setUp(*this);
  const std::string statusBefore = status().caption();
  const std::string markBefore = mark().caption();
  const std::string meaningBefore = meaning().caption();
  // Cleared so that an empty plays() below proves Enter played no word.
  audioCalls().clear();
  const std::size_t messagesBefore = messages().size();

  // window is the word that the old list would expect next in the order-change case.
  answer("window");

  EXPECT_EQ(status().caption(), statusBefore);
  EXPECT_EQ(mark().caption(), markBefore);
  EXPECT_EQ(meaning().caption(), meaningBefore);
  EXPECT_TRUE(wordTrainer().wrongList.empty());
  EXPECT_EQ(messages().size(), messagesBefore);
  EXPECT_TRUE(plays().empty());
  expectReady();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnterWithoutAPassTest,
    ::testing::Values(NoPassCase{"before the first Start", [](WordTrainerTest&) {}},
                      NoPassCase{"after a unit change",
                                 [](WordTrainerTest& t) {
                                   t.start();
                                   // A pass runs on unit 1 and is then dropped by switching to
                                   // unit 5.
                                   t.chooseUnit(5);
                                 }},
                      NoPassCase{"after an order change",
                                 [](WordTrainerTest& t) {
                                   t.start();
                                   // classroom is answered right, so the old pass stands at its
                                   // second word when the order changes.
                                   t.answer("classroom");
                                   t.chooseRandomOrder();
                                 }}));

TEST_F(WordTrainerTest, EveryWordPlayedStopsWhatSoundsFirst) {
  openTrainer();
  start();
  // A sentence of the book is still sounding when the unit changes and Start is pressed again.
  clickMain("超级按钮b_再听一遍");
  clickMain("超级按钮b_再听一遍");
  chooseUnit(2);
  start();
  answer("schoolbag");
  skip();

  const auto& calls = audioCalls();
  int playsSeen = 0;
  // Each Play call must come directly after a StopAll.
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].what != What::Play) continue;
    ++playsSeen;
    ASSERT_GT(i, 0u);
    EXPECT_EQ(calls[i - 1].what, What::StopAll) << "play " << playsSeen;
  }
  // Six plays: Start, two replays, Start on unit 2, the next word after the answer, and the next
  // word after the skip.
  EXPECT_EQ(playsSeen, 6);
  const content::WordList unit1 = content::loadUnitWordList(1);
  // The two replays repeat word 1 of unit 1, which Start had played as plays()[0].
  EXPECT_TRUE(plays()[1].isClip(unit1.clips[1]));
  EXPECT_TRUE(plays()[2].isClip(unit1.clips[1]));
}

TEST_F(WordTrainerTest, TheChineseSwitchShowsAndHidesTheMeaningAtOnce) {
  openTrainer();
  start();
  ASSERT_TRUE(meaning().shown());
  pupil_.click(named("选择框_是否显示中文"));
  EXPECT_FALSE(meaning().shown());
  // The check box keeps its caption when toggled.
  EXPECT_EQ(mainControl("选择框_是否显示中文").caption(), "是否显示中文");
  skip();
  EXPECT_FALSE(meaning().shown());
  // The meaning is still updated while hidden, so showing it again shows the current word.
  EXPECT_EQ(meaning().caption(), content::loadUnitWordList(1).chinese[2]);
  pupil_.click(named("选择框_是否显示中文"));
  EXPECT_TRUE(meaning().shown());
}

TEST_F(WordTrainerTest, LeavingAndComingBackKeepsThePassWhereItWas) {
  openTrainer();
  start();
  answer("classroom");
  clickMain("超级按钮b_退出背单词");
  // Outside the trainer, the next-page button moves the book to page 1.
  clickMain("超级按钮_下一页");
  openTrainer();
  // Reopening keeps both the mark and the current word of the pass.
  EXPECT_EQ(mark().caption(), "√");
  expectPresented(1, 2);
  answer("window");
  EXPECT_EQ(mark().caption(), "√");
  expectPresented(1, 3);
  // The viewer remembers the book page the pupil left from, page 1.
  EXPECT_EQ(viewer().currentPageIndex, 1);
}

// The trainer belongs to its main window: the full-screen switch builds a new window whose
// trainer is ready for a Start, and Enter judges nothing of the old pass.
TEST_F(WordTrainerTest, ARebuiltMainWindowHasAFreshTrainer) {
  openTrainer();
  chooseUnit(2);
  start();
  answer("wrong");
  // The full-screen switch rebuilds the main window together with its trainer.
  clickMain("超级按钮_全屏");
  ASSERT_TRUE(ui::isLoaded(mainWindow()));
  EXPECT_TRUE(wordTrainer().wrongList.empty());
  EXPECT_EQ(wordTrainer().stage, TrainerStage::Ready);

  openTrainer();
  expectReady();
  const std::size_t messagesBefore = messages().size();
  // Enter on the fresh trainer judges nothing, so no mark and no message appear.
  answer("book");
  EXPECT_EQ(mark().caption(), "");
  EXPECT_EQ(messages().size(), messagesBefore);
  start();
  // The new window starts from unit 1 again, so Start presents its first word.
  expectPresented(1, 1);
}

}  // namespace
}  // namespace vocab::testing
