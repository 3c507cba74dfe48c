/*
 * Drives the reader through its page buttons, the section selector and the page handlers called
 * directly. After each move it checks the tab, the viewer's page index, the page's text and clip
 * arrays and which buttons are enabled. Recorders added to the viewer's two step lists note the
 * page's clip count when they run, which shows whether a list runs before or after the page is
 * emptied.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/page_viewer.h"
#include "reader_fixture.h"

namespace reader::testing {
namespace {

using ::testing::ElementsAre;
using What = ui::testing::AudioCall::What;

const char* const kExerciseButtons[] = {"超级按钮_排序", "超级按钮_找一找", "超级按钮_练一练",
                                        "超级按钮_填一填", "超级按钮_中文提示"};

// Seq is indexed from 1. Two clips count as the same only when they share data pointer and size,
// so the game list must hold the page's very clips, not just as many.
bool sameClips(const content::Seq<media::Clip>& a, const content::Seq<media::Clip>& b) {
  if (a.size() != b.size()) return false;
  for (int i = 1; i <= a.size(); ++i) {
    if (a[i].data() != b[i].data() || a[i].size() != b[i].size()) return false;
  }
  return true;
}

class PageNavigationTest : public ReaderTest {
 protected:
  bool enabled(std::string_view button) { return !mainControl(button).disabled(); }

  void expectLoaded(int page) {
    SCOPED_TRACE("page " + std::to_string(page));
    EXPECT_EQ(pageTab().currentPage(), page);
    EXPECT_EQ(viewer().currentPageIndex, page);
    // Pages past lastTextPage have no hotspots, so all three arrays are empty there. Every other
    // page has one entry per hotspot of its catalogue page.
    const int expected = page <= content::lastTextPage ? content::catalogue().page(page).hotspotCount : 0;
    EXPECT_EQ(viewer().arrays.pageClips.size(), expected);
    EXPECT_EQ(viewer().arrays.pageChinese.size(), expected);
    EXPECT_EQ(viewer().arrays.pageEnglish.size(), expected);
    EXPECT_TRUE(sameClips(viewer().arrays.gameClips, viewer().arrays.pageClips));
    // Page 34 is the first of the 单词表 section. There the five exercise buttons go off, while the
    // next-page button stays on until 35.
    for (const char* button : kExerciseButtons) EXPECT_EQ(enabled(button), page < 34) << button;
    EXPECT_EQ(enabled("超级按钮_下一页"), page < 35);
    EXPECT_EQ(enabled("超级按钮_上一页"), page > 0);
  }
};

TEST_F(PageNavigationTest, StartsOnTheFirstSpreadWithCaptionsOn) {
  expectLoaded(0);
  EXPECT_EQ(viewer().translationOn, 1);
  EXPECT_EQ(viewer().arrays.pageChinese[2], "我的书包在哪？");
  EXPECT_EQ(viewer().arrays.pageEnglish[2], "Where's my schoolbag?");
}

TEST_F(PageNavigationTest, ThePageButtonsWalkTheWholeBookAndBack) {
  for (int page = 1; page <= 35; ++page) {
    clickMain("超级按钮_下一页");
    expectLoaded(page);
  }
  for (int page = 34; page >= 0; --page) {
    clickMain("超级按钮_上一页");
    expectLoaded(page);
  }
}

TEST_F(PageNavigationTest, TurningAPageStopsTheSoundAndHidesTheCaption) {
  pupil_.mouseDown(hotspot("透明标签页二_2"));
  ASSERT_TRUE(caption().visible());
  audioCalls().clear();
  clickMain("超级按钮_下一页");
  ASSERT_EQ(audioCalls().size(), 1u);
  EXPECT_EQ(audioCalls()[0].what, What::StopAll);
  EXPECT_FALSE(caption().visible());
}

// The buttons are disabled at either end, so the handlers are called as the program would if
// they were not.
TEST_F(PageNavigationTest, TurningPastEitherEndSaysSoAndReloadsThePage) {
  // From page 0 the handler shows its message and loads page 0 again.
  previousPage();
  ASSERT_EQ(services_.dialogs().shown.size(), 1u);
  EXPECT_EQ(services_.dialogs().shown[0].text, "已经第一页了！");
  EXPECT_EQ(services_.dialogs().shown[0].title, "信息：");
  expectLoaded(0);

  chooseSection("单词表");
  clickMain("超级按钮_下一页");
  expectLoaded(35);
  nextPage();
  ASSERT_EQ(services_.dialogs().shown.size(), 2u);
  EXPECT_EQ(services_.dialogs().shown[1].text, "已经最后一页了！");
  EXPECT_EQ(services_.dialogs().shown[1].title, "信息：");
  expectLoaded(35);
}

struct SectionCase {
  const char* itemText;
  int firstPage;
};

class SectionTest : public PageNavigationTest, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(SectionTest, ShowsTheFirstPageOfTheSection) {
  chooseSection(GetParam().itemText);
  expectLoaded(GetParam().firstPage);
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionTest,
                         ::testing::Values(SectionCase{"单词表", 34}, SectionCase{"Recycle 1", 15},
                                           SectionCase{"Unit 2", 5}, SectionCase{"Recycle 2", 32}));

// The section's first page may be the page shown already: it is emptied all the same, and must
// be loaded again or its hotspots would index empty arrays.
TEST_F(PageNavigationTest, ChoosingTheSectionOfThePageShownKeepsItsHotspotsWorking) {
  chooseSection("Unit 2");
  for (int i = 0; i < 5; ++i) clickMain("超级按钮_上一页");
  ASSERT_EQ(pageTab().currentPage(), 0);
  // Unit 1 starts on page 0, the page already shown. The hotspot press then shows the arrays were
  // filled again, which it could not if pageChinese had been left empty.
  chooseSection("Unit 1");
  expectLoaded(0);
  pupil_.mouseDown(hotspot("透明标签页二_2"));
  EXPECT_EQ(caption().caption(), "我的书包在哪？");
}

// No item chosen gives no section: the page stays, and is not left empty.
TEST_F(PageNavigationTest, ASelectorWithoutSectionKeepsThePageLoaded) {
  clickMain("超级按钮_下一页");
  // With index -1 the selector has no item, so the handler, called directly, must keep page 1 with
  // its arrays full.
  mainControl("组合框课程选择").setCurrentIndex(-1);
  reader::chooseSection();
  expectLoaded(1);
}

class PageChangeStepsOrderTest : public PageNavigationTest {
 protected:
  // Takes the recorders, which capture this fixture, out of both viewer lists by name.
  void TearDown() override {
    for (const char* name : {"first", "second"}) {
      viewer().pageTurnSteps.remove(name);
      viewer().sectionChangeSteps.remove(name);
    }
    PageNavigationTest::TearDown();
  }

  // What each step saw: its name and how many clips the page held at that moment.
  PageStep recorder(std::string name) {
    return [this, name] {
      ran_.push_back(name + " " + std::to_string(viewer().arrays.pageClips.size()));
    };
  }

  std::vector<std::string> ran_;
};

TEST_F(PageChangeStepsOrderTest, PageTurnStepsRunInOrderBeforeThePageIsEmptied) {
  addPageTurnStep("first", recorder("first"));
  addPageTurnStep("second", recorder("second"));
  clickMain("超级按钮_下一页");
  // Page 0 has 10 clips and page 1 has 28. Each step saw the page being left, so both ran in the
  // order added, before that page was emptied.
  EXPECT_THAT(ran_, ElementsAre("first 10", "second 10"));
  ran_.clear();
  clickMain("超级按钮_上一页");
  EXPECT_THAT(ran_, ElementsAre("first 28", "second 28"));
  ran_.clear();
  chooseSection("Unit 2");
  EXPECT_TRUE(ran_.empty()) << "the section selector runs its own list";
}

TEST_F(PageChangeStepsOrderTest, SectionChangeStepsRunInOrderAfterThePageIsEmptied) {
  addSectionChangeStep("first", recorder("first"));
  addSectionChangeStep("second", recorder("second"));
  chooseSection("Unit 2");
  // Both steps see 0: the selector empties the page before its steps run and before the first page
  // of Unit 2 is filled.
  EXPECT_THAT(ran_, ElementsAre("first 0", "second 0"));
  ran_.clear();
  clickMain("超级按钮_下一页");
  EXPECT_TRUE(ran_.empty()) << "the page buttons run their own list";
}

}  // namespace
}  // namespace reader::testing
