#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "vocab/answer_checking.h"
#include "vocab_fixture.h"

namespace vocab::testing {
namespace {

// ---- The verdict on a typed text, one keystroke at a time -------------------------------------

struct VerdictCase {
  const char* what;
  const char* typed;
  const char* correct;
  TypedVerdict verdict;
};

void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.what; }

class TypedVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(TypedVerdictTest, JudgesByByteLengthThenExactly) {
  EXPECT_EQ(judgeTypedAnswer(GetParam().typed, GetParam().correct), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedVerdictTest,
    ::testing::Values(VerdictCase{"the answer", "3", "3", TypedVerdict::Right},
                      VerdictCase{"another digit", "5", "3", TypedVerdict::Wrong},
                      VerdictCase{"one byte too many", "33", "3", TypedVerdict::Wrong},
                      VerdictCase{"nothing typed", "", "3", TypedVerdict::NotYet},
                      VerdictCase{"a blank is a byte", " ", "3", TypedVerdict::Wrong},
                      VerdictCase{"a Chinese digit is two bytes", "三", "3", TypedVerdict::Wrong},
                      VerdictCase{"first of two bytes", "1", "12", TypedVerdict::NotYet},
                      VerdictCase{"two bytes, case counts", "ab", "aB", TypedVerdict::Wrong},
                      VerdictCase{"one Chinese character for two bytes", "三", "12", TypedVerdict::Wrong}));

// ---- The answer tables against the boxes the book has -----------------------------------------

// A box without an answer would stop the program at its first keystroke (a misspelt name in a
// table leaves its box without one).
TEST(AnswerTables, EveryBoxOfTheBookHasItsAnswer) {
  int boxes = 0;
  for (const content::PageRecord& page : content::catalogue().pages()) {
    for (const content::OverlayControl& o : page.overlays) {
      if (o.kind == content::OverlayKind::AnswerBox) {
        ++boxes;
        EXPECT_TRUE(typedAnswerFor(o.name).has_value()) << o.name;
      } else if (o.kind == content::OverlayKind::TickBox) {
        ++boxes;
        EXPECT_TRUE(tickIsCorrect(o.name).has_value()) << o.name;
      }
    }
  }
  EXPECT_EQ(boxes, 8 + 23);
}

TEST(AnswerTables, HoldTheAnswersOfTheListeningExercises) {
  EXPECT_EQ(typedAnswerFor("编辑框20_1"), "3");
  EXPECT_EQ(typedAnswerFor("编辑框30_4"), "4");
  EXPECT_EQ(tickIsCorrect("选择框打钩10_2"), false);
  EXPECT_EQ(tickIsCorrect("选择框打钩54_7"), true);
  EXPECT_EQ(tickIsCorrect("选择框打钩64_7"), false);
  EXPECT_FALSE(typedAnswerFor("编辑框背单词").has_value());
}

// ---- Judging on the main window, as the pupil types and ticks ---------------------------------

// Page 9 carries the pages numbered 20 and 21: its answer box 20_1 lies at (112, 131), 28 × 28,
// on the page picture, and the page tabs sit 4 pixels in, so the box is at (116, 131) in the
// window and its mark at (116 + 28 + 5, 131 − 20).
constexpr int kMark20_1Left = 149;
constexpr int kMark20_1Top = 111;
// Page 4, numbered 10: tick box 10_2 is designed at (213, 129), 15 × 16, and laid out with its
// corner on that rectangle's centre, (220, 137); its mark lies at (4 + 220 + 20, 137).
constexpr int kMark10_2Left = 244;
constexpr int kMark10_2Top = 137;

constexpr const char* kQuestion = "答案填写不正确！是否提示正确答案？";

class AnswerCheckingTest : public testing::VocabTest {
 protected:
  ui::ControlRef box20_1() { return named("编辑框20_1"); }
  const std::vector<ui::testing::ShownMessage>& messages() { return services_.dialogs().shown; }
};

TEST_F(AnswerCheckingTest, TheRightNumberShowsTheRightMarkAtOnceBesideTheBox) {
  goToPage(9);
  pupil_.type(box20_1(), "3");

  const ui::Control* mark = markSeenAt(kMark20_1Left, kMark20_1Top);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->picture(), rightPicture());
  EXPECT_EQ(mark->tag(), "90");
  EXPECT_EQ(mark->width(), 20);
  EXPECT_EQ(mark->height(), 20);
  EXPECT_EQ(shownMarks().size(), 1u);
  EXPECT_TRUE(messages().empty());
}

TEST_F(AnswerCheckingTest, AWrongNumberAsksAndYesPutsTheAnswerWithARightMarkOnTop) {
  goToPage(9);
  services_.dialogs().answer(ui::kIdYes);
  pupil_.type(box20_1(), "5");

  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, kQuestion);
  EXPECT_EQ(messages()[0].title, "答案不正确！");
  EXPECT_EQ(messages()[0].style, ui::kMbYesNo | ui::kMbIconQuestion);
  EXPECT_EQ(ui::control(box20_1()).content(), "3");
  const ui::Control* mark = markSeenAt(kMark20_1Left, kMark20_1Top);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->picture(), rightPicture());
}

TEST_F(AnswerCheckingTest, NoKeepsTheWrongNumberAndItsWrongMark) {
  goToPage(9);
  services_.dialogs().answer(ui::kIdNo);
  pupil_.type(box20_1(), "5");

  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(ui::control(box20_1()).content(), "5");
  const ui::Control* mark = markSeenAt(kMark20_1Left, kMark20_1Top);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->picture(), wrongPicture());
}

TEST_F(AnswerCheckingTest, ASecondDigitAfterTheRightOneIsWrongAtOnce) {
  goToPage(9);
  services_.dialogs().answer(ui::kIdNo);
  pupil_.type(box20_1(), "3");
  ASSERT_EQ(markSeenAt(kMark20_1Left, kMark20_1Top)->picture(), rightPicture());
  ASSERT_TRUE(messages().empty());

  pupil_.type(box20_1(), "3");
  EXPECT_EQ(ui::control(box20_1()).content(), "33");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, kQuestion);
  EXPECT_EQ(markSeenAt(kMark20_1Left, kMark20_1Top)->picture(), wrongPicture());
}

TEST_F(AnswerCheckingTest, DeletingTheTextJudgesNothing) {
  goToPage(9);
  pupil_.pressKey(box20_1(), 8);
  EXPECT_TRUE(shownMarks().empty());

  pupil_.type(box20_1(), "3");
  pupil_.pressKey(box20_1(), 8);
  EXPECT_EQ(ui::control(box20_1()).content(), "");
  EXPECT_TRUE(messages().empty());
  // The right mark of the "3" is not turned wrong by the empty box.
  EXPECT_EQ(markSeenAt(kMark20_1Left, kMark20_1Top)->picture(), rightPicture());
}

TEST_F(AnswerCheckingTest, TickingAndUntickingJudgeEachTime) {
  goToPage(4);
  const ui::ControlRef box = named("选择框打钩10_2");
  pupil_.click(box);
  ASSERT_TRUE(ui::control(box).checked());
  const ui::Control* mark = markSeenAt(kMark10_2Left, kMark10_2Top);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->picture(), wrongPicture());

  pupil_.click(box);
  ASSERT_FALSE(ui::control(box).checked());
  mark = markSeenAt(kMark10_2Left, kMark10_2Top);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->picture(), rightPicture());

  pupil_.click(named("选择框打钩10_1"));
  EXPECT_EQ(markSeenAt(4 + 99 + 20, 137)->picture(), rightPicture());
  EXPECT_TRUE(messages().empty());
}

// Each box keeps one mark however often it is judged, so a long session does not pile up
// controls.
TEST_F(AnswerCheckingTest, ABoxJudgedAgainAndAgainKeepsOneMark) {
  goToPage(9);
  services_.dialogs().answer(ui::kIdNo);
  for (int i = 0; i < 20; ++i) {
    pupil_.type(box20_1(), "5");
    pupil_.pressKey(box20_1(), 8);
  }
  pupil_.type(named("编辑框20_2"), "1");
  EXPECT_EQ(allMarks().size(), 2u);
  EXPECT_EQ(shownMarks().size(), 2u);
}

TEST_F(AnswerCheckingTest, TurningThePageHidesTheMarksAndComingBackShowsTheAnswersWithoutThem) {
  goToPage(9);
  services_.dialogs().answer(ui::kIdNo);
  pupil_.type(box20_1(), "3");
  pupil_.type(named("编辑框20_2"), "7");
  ASSERT_EQ(shownMarks().size(), 2u);

  clickMain("超级按钮_下一页");
  EXPECT_TRUE(shownMarks().empty());
  EXPECT_EQ(allMarks().size(), 2u);  // hidden, not destroyed

  clickMain("超级按钮_上一页");
  EXPECT_EQ(ui::control(box20_1()).content(), "3");
  EXPECT_EQ(ui::control(named("编辑框20_2")).content(), "7");
  EXPECT_TRUE(shownMarks().empty());

  // The next judgement brings the box's mark back.
  pupil_.pressKey(box20_1(), 8);
  pupil_.type(box20_1(), "3");
  ASSERT_NE(markSeenAt(kMark20_1Left, kMark20_1Top), nullptr);
  EXPECT_EQ(shownMarks().size(), 1u);
}

TEST_F(AnswerCheckingTest, ThePreviousPageButtonAndTheSectionSelectorHideTheMarksToo) {
  goToPage(4);
  pupil_.click(named("选择框打钩10_1"));
  ASSERT_EQ(shownMarks().size(), 1u);
  clickMain("超级按钮_上一页");
  EXPECT_TRUE(shownMarks().empty());

  clickMain("超级按钮_下一页");
  pupil_.click(named("选择框打钩10_3"));
  ASSERT_EQ(shownMarks().size(), 1u);
  chooseSection("Unit 3");
  EXPECT_TRUE(shownMarks().empty());
  EXPECT_TRUE(ui::control(named("选择框打钩10_1")).checked());
}

TEST_F(AnswerCheckingTest, HidingRunsBeforeTheExerciseStepsInBothLists) {
  for (const reader::PageChangeSteps* steps : {&viewer().pageTurnSteps, &viewer().sectionChangeSteps}) {
    const std::vector<std::string> names = steps->names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "hideMarks");
  }
}

// The full-screen switch rebuilds the main window and destroys its marks: the boxes of the new
// window get marks of their own instead of reaching for the old ones.
TEST_F(AnswerCheckingTest, AfterTheWindowIsRebuiltTheBoxesGetNewMarks) {
  goToPage(9);
  pupil_.type(box20_1(), "3");
  ASSERT_EQ(allMarks().size(), 1u);

  clickMain("超级按钮_全屏");
  ASSERT_TRUE(ui::isLoaded(mainWindow()));
  EXPECT_TRUE(allMarks().empty());
  goToPage(9);
  pupil_.type(box20_1(), "3");
  ASSERT_EQ(shownMarks().size(), 1u);
  // On the 1024 × 768 screen the page scales by 1.28 across and 708 / 540 down: the box lies at
  // (143, 171), 35 wide, on the page picture, the page tabs still 4 pixels in.
  const ui::Control* mark = markSeenAt(4 + 143 + 35 + 5, 171 - 20);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->picture(), rightPicture());
}

}  // namespace
}  // namespace vocab::testing
