#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/text.h"
#include "games/fill_in/fill_in_state.h"
#include "games/sentence_games_fixture.h"
#include "ui/control.h"
#include "ui/design.h"
#include "ui/view/widget_access.h"
#include "ui/windows.h"

namespace games::fill_in {
namespace {

using What = ui::testing::AudioCall::What;
constexpr int kEnter = 13;

class FillInTest : public games::testing::SentenceGameTest {
 protected:
  void SetUp() override {
    SentenceGameTest::SetUp();
    fillInState() = {};
  }

  ui::WindowId window() const { return ui::windowId("FillInWindow"); }
  ui::Control& part(std::string_view name) { return ui::control(window(), name); }
  ui::ControlRef answerBox() { return ui::controlNamed(window(), "编辑框_要填入内容的"); }
  ui::Control& sentence() { return part("透明标签_填一填的题目"); }

  void open() {
    clickMain("超级按钮_填一填");
    ASSERT_TRUE(ui::isLoaded(window()));
  }
  void press(std::string_view button) { pupil_.click(ui::controlNamed(window(), button)); }

  // The first spread's sentence 2, "Where's my schoolbag?", with word 3 hidden.
  void openOnSchoolbag() {
    nextDraws({1, 2});
    open();
  }
};

TEST_F(FillInTest, SchoolbagIsHiddenWithoutItsQuestionMark) {
  audioCalls().clear();
  openOnSchoolbag();
  const FillInState& s = fillInState();
  EXPECT_EQ(s.blankIndex, 2);
  EXPECT_EQ(s.blankWord, "schoolbag");
  EXPECT_TRUE(s.blankVoiceOn);
  EXPECT_TRUE(s.blankHintOn);
  EXPECT_EQ(sentence().caption(), "Where's my schoolbag?");
  EXPECT_EQ(part("透明标签_填一填的汉语提示").caption(), "我的书包在哪？");
  EXPECT_TRUE(part("透明标签_填一填的汉语提示").visible());
  EXPECT_EQ(part("透明标签_填一填的答案提示").caption(), "schoolbag");
  EXPECT_FALSE(part("透明标签_填一填的答案提示").visible());
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_TRUE(plays()[0].isClip(gameClip(2)));
}

struct Typed {
  const char* what;
  std::string text;
  bool enter;  // Enter in the box, else the OK button
  bool right;
};

void PrintTo(const Typed& c, std::ostream* out) { *out << c.what; }

class FillInAnswerTest : public FillInTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(FillInAnswerTest, OnlyTheExactWordIsRight) {
  const Typed& t = GetParam();
  openOnSchoolbag();
  pupil_.type(answerBox(), t.text);
  ASSERT_EQ(ui::control(answerBox()).content(), t.text);
  press("超级按钮_答案");
  ASSERT_TRUE(part("透明标签_填一填的答案提示").visible());
  audioCalls().clear();
  services_.clock().delays.clear();
  // The next question (after a right answer) is sentence 3 of the spread, its word 1.
  nextDraws({0, 0, 2, 0});
  if (t.enter) {
    pupil_.pressKey(answerBox(), kEnter);
  } else {
    press("超级按钮_确定");
  }

  EXPECT_FALSE(part("透明标签_填一填的答案提示").visible());
  EXPECT_EQ(services_.clock().delays, (std::vector<std::int64_t>{4000}));
  EXPECT_EQ(ui::control(answerBox()).content(), "");
  // The verdict cuts off the sentence that may still be read; it never sounds over it.
  ASSERT_FALSE(audioCalls().empty());
  EXPECT_EQ(audioCalls()[0].what, What::StopAll);
  const auto played = plays();
  ASSERT_EQ(played.size(), 2u);
  if (t.right) {
    EXPECT_TRUE(inSet(played[0], content::ClipSet::FillinPraise));
    EXPECT_EQ(sentence().caption(), "It's near the computer.");
    EXPECT_EQ(fillInState().blankWord, "It's");
    EXPECT_TRUE(played[1].isClip(gameClip(3)));
  } else {
    EXPECT_TRUE(inSet(played[0], content::ClipSet::FillinEncourage));
    // The same question stays; its sentence is read again after a stop, not over the clip before.
    EXPECT_EQ(fillInState().blankWord, "schoolbag");
    EXPECT_EQ(audioCalls()[audioCalls().size() - 2].what, What::StopAll);
    EXPECT_TRUE(played[1].isClip(gameClip(2)));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, FillInAnswerTest,
                         ::testing::Values(Typed{"the word, with Enter", "schoolbag", true, true},
                                           Typed{"the word, with OK", "schoolbag", false, true},
                                           Typed{"a capital letter", "Schoolbag", true, false},
                                           Typed{"the question mark too", "schoolbag?", false, false},
                                           Typed{"a trailing blank", "schoolbag ", true, false},
                                           Typed{"nothing", "", false, false}));

// Ink columns of a control as it is painted (dark or red text on the pale ground the grab gives
// it), in rows top … top + height − 1 and columns inset … width − inset − 1, grouped into words
// wherever at least 7 columns stay blank (a blank is wider than any gap inside a word):
// [first, last] of each group, in the control's pixels.
using Ink = std::vector<std::pair<int, int>>;
std::vector<bool> inkColumns(const ui::Control& c, int top, int height, int inset = 0) {
  const QImage image = ui::view::widgetOf(c)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  std::vector<bool> columns(static_cast<std::size_t>(image.width()), false);
  for (int x = inset; x < image.width() - inset; ++x) {
    for (int y = std::max(top, inset); y < std::min(top + height, image.height() - inset); ++y) {
      if (qGray(image.pixel(x, y)) < 160) columns[static_cast<std::size_t>(x)] = true;
    }
  }
  return columns;
}

Ink inkedWords(const ui::Control& c, int top, int height, int inset = 0) {
  const std::vector<bool> columns = inkColumns(c, top, height, inset);
  Ink words;
  int blank = 1000;
  for (int x = 0; x < static_cast<int>(columns.size()); ++x) {
    if (!columns[static_cast<std::size_t>(x)]) {
      ++blank;
      continue;
    }
    if (blank >= 7) {
      words.push_back({x, x});
    } else {
      words.back().second = x;
    }
    blank = 0;
  }
  return words;
}

// Why a box from column `left` up to (not including) `right` fails to hide word n (1-based) and
// only it; empty when it does.
std::string coverFault(int left, int right, const Ink& words, int n) {
  const auto at = static_cast<std::size_t>(n - 1);
  if (left > words[at].first) return "starts right of the word";
  if (right <= words[at].second) return "ends inside the word";
  if (at > 0 && left <= words[at - 1].second) return "covers the word before";
  if (at + 1 < words.size() && right > words[at + 1].first) return "covers the word after";
  return {};
}

std::string inkText(const Ink& words) {
  std::string text;
  for (auto [a, b] : words) text += " " + std::to_string(a) + "-" + std::to_string(b);
  return text;
}

struct Cover {
  const char* what;
  std::string sentence;
  int wordNumber;
  // Where the word lies on a sentence that wraps: its number among the words of its line, and
  // how many words that line holds (0: the sentence is one line).
  int numberOnLine = 0;
  int wordsOnLine = 0;
};

void PrintTo(const Cover& c, std::ostream* out) { *out << c.what; }

class FillInCoverTest : public FillInTest, public ::testing::WithParamInterface<Cover> {
 protected:
  // The words painted on the line of the box.
  Ink openOn(const Cover& c) {
    usePageText({c.sentence});
    nextDraws({0, c.wordNumber - 1});
    open();
    EXPECT_EQ(sentence().caption(), c.sentence);
    const ui::Control& box = ui::control(answerBox());
    Ink words = inkedWords(sentence(), box.top() - sentence().top(), box.height());
    const std::size_t expected =
        c.wordsOnLine > 0 ? static_cast<std::size_t>(c.wordsOnLine) : content::text::split(c.sentence, " ").size();
    EXPECT_EQ(words.size(), expected) << "the painted words could not be told apart:" << inkText(words);
    return words;
  }
};

// The hidden words have no final mark here, so the box must hide every column of their ink; the
// same word typed into the box shows whole, as wide as it was painted.
TEST_P(FillInCoverTest, TheBoxHidesTheWordAsItIsPaintedAndNothingElse) {
  const Cover& c = GetParam();
  const Ink words = openOn(c);
  ASSERT_FALSE(HasFailure());
  const ui::Control& box = ui::control(answerBox());
  const int left = box.left() - sentence().left();
  const int n = c.numberOnLine > 0 ? c.numberOnLine : c.wordNumber;
  EXPECT_EQ(coverFault(left, left + box.width(), words, n), "")
      << "box " << left << "+" << box.width() << ", ink" << inkText(words);
  EXPECT_EQ(box.top() > sentence().top(), c.wordsOnLine > 0) << "the box is not on the word's line";

  pupil_.type(answerBox(), fillInState().blankWord);
  const Ink typed = inkedWords(box, 0, box.height(), 2);
  ASSERT_EQ(typed.size(), 1u) << inkText(typed);
  const auto painted = words[static_cast<std::size_t>(n - 1)];
  // Red type on white and dark blue on the page differ by a column of anti-aliasing at most.
  EXPECT_NEAR(typed[0].second - typed[0].first, painted.second - painted.first, 2)
      << "the typed word is cut:" << inkText(typed) << ", painted " << painted.first << "-" << painted.second;
}

TEST_F(FillInCoverTest, TheStrippedMarkAfterTheWordStaysInSight) {
  usePageText({"Where's my schoolbag?"});
  nextDraws({0, 2});
  open();
  ui::Control& label = sentence();
  const ui::Control& box = ui::control(answerBox());
  const std::vector<bool> withMark = inkColumns(label, 0, box.height());
  // The line painted without its mark tells the word's own columns from the mark's.
  label.setCaption("Where's my schoolbag");
  const Ink words = inkedWords(label, 0, box.height());
  ASSERT_EQ(words.size(), 3u) << inkText(words);
  int markFirst = words[2].second + 1;
  while (markFirst < static_cast<int>(withMark.size()) && !withMark[static_cast<std::size_t>(markFirst)]) ++markFirst;
  ASSERT_LT(markFirst, static_cast<int>(withMark.size())) << "no question mark painted";

  // With the mark in the way the box takes all its room from the blank before the word, which
  // may leave the overhang of the word before (the tail of "y") one column under it.
  const int left = box.left() - label.left();
  const std::string why = "box " + std::to_string(left) + "+" + std::to_string(box.width()) + ", ink" +
                          inkText(words) + ", mark from " + std::to_string(markFirst);
  EXPECT_EQ(coverFault(left + 1, left + box.width(), words, 3), "") << why;
  EXPECT_LE(left, words[2].first) << why;
  EXPECT_LE(left + box.width(), markFirst) << "the box covers part of the question mark; " << why;
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, FillInCoverTest,
    ::testing::Values(Cover{"a long word late in the sentence", "Where's my schoolbag", 3},
                      Cover{"a word found earlier inside another word", "This is his bag.", 2},
                      Cover{"wide capitals", "WOW! MOM WANTS MILK", 3},
                      Cover{"narrow letters", "I fill it in till nil", 5},
                      Cover{"a word on the second line", "Hey, Zhang Peng. We have a new classroom today", 8, 1,
                            2}));

TEST_F(FillInCoverTest, TheFixedFactorsWouldMissTheWord) {
  const Ink words = openOn({"", "Where's my schoolbag", 3});
  ASSERT_FALSE(HasFailure());
  // Twelve pixels a byte, placed eleven pixels a byte after the label's left (position 12).
  EXPECT_NE(coverFault(11 * 11, 11 * 11 + 9 * 12, words, 3), "") << "ink" << inkText(words);
}

TEST_F(FillInTest, APageWithoutAWordToTypeSaysSoOnceAndDrawsNothing) {
  usePageText({"$", "$", "?"});
  open();
  ASSERT_EQ(services_.dialogs().shown.size(), 1u);
  EXPECT_EQ(services_.dialogs().shown[0].text, "这一页没有可以填空的句子。");
  EXPECT_EQ(services_.dialogs().shown[0].title, "信息：");
  EXPECT_EQ(fillInState().blankIndex, 0);
  EXPECT_EQ(sentence().caption(), "");
  EXPECT_TRUE(plays().empty());
}

TEST_F(FillInTest, WithoutAQuestionNothingIsRightAndNothingIsReplayed) {
  openOnSchoolbag();
  press("超级按钮_退出");
  ASSERT_FALSE(ui::isLoaded(window()));
  usePageText({"$", "$"});
  open();
  ASSERT_EQ(services_.dialogs().shown.size(), 1u);
  audioCalls().clear();
  press("超级按钮_确定");
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_TRUE(inSet(plays()[0], content::ClipSet::FillinEncourage));
  audioCalls().clear();
  press("超级按钮_再听一遍");
  EXPECT_TRUE(plays().empty());
}

TEST_F(FillInTest, TheWordListPagesHaveNoTextAndGetTheSameMessage) {
  reader::pageViewer().arrays.emptyPage();
  open();
  ASSERT_EQ(services_.dialogs().shown.size(), 1u);
  EXPECT_EQ(services_.dialogs().shown[0].text, "这一页没有可以填空的句子。");
}

TEST_F(FillInTest, DifferentCountsAreReportedBeforeAnythingIsDrawn) {
  openOnSchoolbag();
  press("超级按钮_退出");
  ASSERT_FALSE(ui::isLoaded(window()));
  usePageText({"Hello my friend", "Excuse me."}, {"你好"});
  nextDraws({5});
  open();
  ASSERT_EQ(services_.dialogs().shown.size(), 1u);
  EXPECT_EQ(services_.dialogs().shown[0].text, "英语和汉语和读音的数量不同");
  EXPECT_EQ(fillInState().blankIndex, 2);
  EXPECT_EQ(fillInState().blankWord, "schoolbag");
  // The queued draw was not taken: no index was drawn from the texts.
  EXPECT_EQ(services_.random().between(0, 100), 5);
  press("按钮开始");
  EXPECT_EQ(services_.dialogs().shown.size(), 2u);
}

TEST_F(FillInTest, TheSwitchesAreReadAtCreationAndAtTheNextQuestionButtonOnly) {
  openOnSchoolbag();
  pupil_.click(ui::controlNamed(window(), "选择框是否读音"));
  pupil_.click(ui::controlNamed(window(), "选择框汉语提示"));
  EXPECT_EQ(part("选择框是否读音").caption(), "是否读音");
  EXPECT_EQ(part("选择框汉语提示").caption(), "是否显示汉语翻译");

  audioCalls().clear();
  press("按钮开始");
  EXPECT_EQ(plays().size(), 1u);
  EXPECT_TRUE(part("透明标签_填一填的汉语提示").visible());

  audioCalls().clear();
  press("超级按钮_答案");
  press("超级按钮_下一题");
  EXPECT_TRUE(plays().empty());
  EXPECT_EQ(audioCalls().size(), 1u);  // the stop of the next-question button
  EXPECT_FALSE(part("透明标签_填一填的汉语提示").visible());
  EXPECT_FALSE(part("透明标签_填一填的答案提示").visible());
  EXPECT_FALSE(fillInState().blankVoiceOn);
  EXPECT_FALSE(fillInState().blankHintOn);
}

TEST_F(FillInTest, ListenAgainStopsWhatPlaysSoPressesNeverOverlap) {
  openOnSchoolbag();
  expectReplaysNeverOverlap(ui::controlNamed(window(), "超级按钮_再听一遍"), gameClip(2));
}

TEST_F(FillInTest, TheStartButtonStopsTheSentenceBeforeReadingTheNextOne) {
  openOnSchoolbag();
  audioCalls().clear();
  press("按钮开始");
  ASSERT_EQ(audioCalls().size(), 2u);
  EXPECT_EQ(audioCalls()[0].what, What::StopAll);
  EXPECT_EQ(audioCalls()[1].what, What::Play);
}

TEST_F(FillInTest, TheExitButtonClosesTheWindowAndTheQuestionOutlivesIt) {
  openOnSchoolbag();
  press("超级按钮_退出");
  EXPECT_FALSE(ui::isLoaded(window()));
  EXPECT_TRUE(ui::isLoaded(mainWindow()));
  EXPECT_EQ(fillInState().blankWord, "schoolbag");
}

TEST_F(FillInTest, EveryWayOutOfTheWindowStopsItsSound) {
  expectEveryWayOutStopsTheSound([this] { openOnSchoolbag(); }, window(), "超级按钮_退出");
}

}  // namespace
}  // namespace games::fill_in
