/*
 * Drives the reader through ReaderTest by pressing the mouse on hotspots. It then reads back the
 * recorded audio calls and the caption control's text, visibility, geometry and alignment. Some
 * tests register their own "onHotspotClick" handler that calls playHotspot with a fixture text, to
 * reach caption lengths and positions the book lacks. Others cover the translation switch, full
 * screen, the word-list pages, exhausted page arrays and dragging the caption.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/text.h"
#include "reader/page_viewer.h"
#include "reader_fixture.h"
#include "ui/dispatch.h"
#include "ui/fatal.h"

namespace reader::testing {
namespace {

using What = ui::testing::AudioCall::What;

class HotspotClickTest : public ReaderTest {};

TEST_F(HotspotClickTest, WheresMySchoolbagPlaysAndShowsItsTranslationBelowIt) {
  const ui::ControlRef schoolbag = hotspot("透明标签页二_2");
  audioCalls().clear();
  pupil_.mouseDown(schoolbag);

  // A click yields exactly two calls: StopAll first, then a single non-looping Play of page 0's
  // clip 2.
  ASSERT_EQ(audioCalls().size(), 2u);
  EXPECT_EQ(audioCalls()[0].what, What::StopAll);
  EXPECT_EQ(audioCalls()[1].what, What::Play);
  EXPECT_TRUE(audioCalls()[1].isClip(content::catalogue().page(0).clipList[2]));
  EXPECT_FALSE(audioCalls()[1].loop);

  // Seven Chinese characters: 14 bytes at 11 pixels, 75 pixels below the hotspot at 100, 144.
  EXPECT_EQ(caption().caption(), "我的书包在哪？");
  EXPECT_TRUE(caption().visible());
  EXPECT_EQ(caption().left(), 100);
  EXPECT_EQ(caption().top(), 219);
  EXPECT_EQ(caption().width(), 154);
  EXPECT_EQ(caption().height(), 25);
  EXPECT_EQ(caption().alignMode(), 1);
  EXPECT_EQ(caption().font().size, 15);
}

TEST_F(HotspotClickTest, Hotspot18OfPage24PlaysClip18AndShowsChineseLine18) {
  chooseSection("Unit 3");
  clickMain("超级按钮_下一页");
  // Choosing the section and paging once must land on page index 11 before the hotspot names below
  // refer to that page.
  ASSERT_EQ(pageTab().currentPage(), 11);

  const ui::ControlRef target = hotspot("透明标签页24_18");
  pupil_.mouseDown(target);

  ASSERT_FALSE(plays().empty());
  EXPECT_TRUE(plays().back().isClip(content::catalogue().page(11).clipList[18]));
  const std::string line18 = chineseOf(11, 18);
  EXPECT_EQ(caption().caption(), line18);
  EXPECT_TRUE(caption().visible());
  // A one-line caption is 11 pixels per byte of content::text::length.
  EXPECT_EQ(caption().width(), 11 * content::text::length(line18));
}

TEST_F(HotspotClickTest, ANewClickStopsTheClipThatPlays) {
  pupil_.mouseDown(hotspot("透明标签页二_2"));
  pupil_.mouseDown(hotspot("透明标签页二_3"));
  const auto& calls = audioCalls();
  // Each click records StopAll followed by Play, so two clicks give at least four calls. The
  // second click's StopAll is the second to last.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[calls.size() - 2].what, What::StopAll);
  EXPECT_TRUE(calls.back().isClip(content::catalogue().page(0).clipList[3]));
  EXPECT_EQ(caption().caption(), chineseOf(0, 3));
}

// Captions of lengths the book does not have: the hotspot plays a fixture text instead. It is
// moved where no other hotspot of the first spread lies over it.
struct FixtureCaption {
  // A case gives the caption text, where the hotspot is moved to, and whether the caption should
  // be visible, along with its expected left, top, width, height and alignMode.
  const char* what;
  std::string text;
  int hotspotLeft, hotspotTop;
  bool shown;
  int left, top, width, height, alignMode;
};

void PrintTo(const FixtureCaption& c, std::ostream* out) { *out << c.what; }

class FixtureCaptionTest : public ReaderTest,
                           public ::testing::WithParamInterface<FixtureCaption> {};

TEST_P(FixtureCaptionTest, PlacesTheCaptionBesideTheClickedHotspot) {
  const FixtureCaption& c = GetParam();
  const media::Clip clip = content::catalogue().page(0).clipList[1];
  // The lambda captures clip and the parameter by reference; both outlive the mouseDown that runs
  // it.
  ui::registerHandler("onHotspotClick", [&](const ui::EventArgs&) { playHotspot(clip, c.text); });
  const ui::ControlRef target = hotspot("透明标签页二_2");
  // The hotspot is resized to 40 × 20 at the case's position, so only its left and top feed the
  // placement.
  ui::control(target).setGeometry(c.hotspotLeft, c.hotspotTop, 40, 20);

  pupil_.mouseDown(target);

  ASSERT_FALSE(plays().empty());
  EXPECT_TRUE(plays().back().isClip(clip)) << "the clip plays whatever the caption does";
  EXPECT_EQ(caption().visible(), c.shown);
  EXPECT_EQ(caption().caption(), c.text);
  EXPECT_EQ(caption().left(), c.left);
  EXPECT_EQ(caption().top(), c.top);
  EXPECT_EQ(caption().width(), c.width);
  EXPECT_EQ(caption().height(), c.height);
  EXPECT_EQ(caption().alignMode(), c.alignMode);
}

// The "$" case still places and sizes the caption, at 1 byte × 11 pixels and 100 + 75 down, while
// keeping it hidden.
INSTANTIATE_TEST_SUITE_P(
    Window, FixtureCaptionTest,
    ::testing::Values(
        FixtureCaption{"twelve bytes at the right edge: 800 − 132 − 20", "我的书包在哪", 700, 150,
                       true, 648, 225, 132, 25, 1},
        FixtureCaption{"two lines, the longer of 20 bytes", "Where is it?\r\n它在哪里呢？是在这儿",
                       100, 100, true, 100, 150, 200, 40, 0},
        FixtureCaption{"one line near the bottom goes above", "我的书包在哪", 100, 500, true,
                       100, 450, 132, 25, 1},
        FixtureCaption{"\"$\" shows nothing", "$", 100, 100, false, 100, 175, 11, 25, 1}));

TEST_F(HotspotClickTest, FullScreenKeepsTheCaptionInsideTheScreen) {
  clickMain("超级按钮_全屏");
  ASSERT_EQ(app::shellState().fullScreen, 1);
  const ui::WindowId window = mainWindow();
  // The window's position mode starts at 0 so the check below shows that the click itself sets it
  // to 3.
  ui::control(ui::windowRef(window)).setPositionMode(0);
  const media::Clip clip = content::catalogue().page(0).clipList[1];
  ui::registerHandler("onHotspotClick",
                      [&](const ui::EventArgs&) { playHotspot(clip, "我的书包在哪"); });
  const ui::ControlRef target = hotspot("透明标签页二_2");
  // At 700, 500 in the 1024 × 768 screen, left 700 plus width 132 fits and top 500 + 75 = 575
  // fits, so neither limit moves the caption.
  ui::control(target).setGeometry(700, 500, 40, 20);

  pupil_.mouseDown(target);

  // In the 800 × 600 window both limits would have moved it.
  EXPECT_EQ(caption().left(), 700);
  EXPECT_EQ(caption().top(), 575);
  EXPECT_EQ(ui::control(ui::windowRef(window)).positionMode(), 3);
}

TEST_F(HotspotClickTest, TranslationSwitchHidesTheNextCaptionsOnlyAndTheClipStillPlays) {
  const ui::ControlRef button = ui::controlNamed(mainWindow(), "超级按钮_中文提示");
  pupil_.mouseDown(hotspot("透明标签页二_2"));
  ASSERT_TRUE(caption().visible());

  // Switching off changes the button's caption and hint and clears translationOn, but leaves the
  // caption already on screen alone.
  pupil_.click(button);
  EXPECT_EQ(ui::control(button).caption(), "中文翻译开");
  EXPECT_EQ(ui::control(button).hint(), "中文翻译开");
  EXPECT_EQ(viewer().translationOn, 0);
  EXPECT_TRUE(caption().visible()) << "the caption on screen stays";

  pupil_.mouseDown(hotspot("透明标签页二_3"));
  EXPECT_TRUE(plays().back().isClip(content::catalogue().page(0).clipList[3]));
  EXPECT_FALSE(caption().visible());
  EXPECT_EQ(caption().caption(), chineseOf(0, 3)) << "placed and filled, only hidden";

  pupil_.click(button);
  EXPECT_EQ(ui::control(button).caption(), "中文翻译关");
  EXPECT_EQ(ui::control(button).hint(), "中文翻译关");
  EXPECT_EQ(viewer().translationOn, 1);
  // Switching on does not show the hidden caption again; only the next hotspot click does.
  EXPECT_FALSE(caption().visible()) << "on again from the next click";

  pupil_.mouseDown(hotspot("透明标签页二_4"));
  EXPECT_TRUE(caption().visible());
  EXPECT_EQ(caption().caption(), chineseOf(0, 4));
}

// Word-list hotspot _n plays hotspots[n − 1].ownClip, so "_1" maps to index 0 and "_34" to index
// 33. The caption is sized to 0 × 0.
TEST_F(HotspotClickTest, WordListPlaysEachWordsOwnClipWithoutCaption) {
  chooseSection("单词表");
  ASSERT_EQ(pageTab().currentPage(), 34);
  pupil_.mouseDown(hotspot("透明标签页70_1"));
  EXPECT_TRUE(plays().back().isClip(content::catalogue().page(34).hotspots[0].ownClip));
  EXPECT_EQ(caption().width(), 0);
  EXPECT_EQ(caption().height(), 0);

  clickMain("超级按钮_下一页");
  ASSERT_EQ(pageTab().currentPage(), 35);
  pupil_.mouseDown(hotspot("透明标签页74_34"));
  EXPECT_TRUE(plays().back().isClip(content::catalogue().page(35).hotspots[33].ownClip));
  EXPECT_EQ(caption().width(), 0);
  EXPECT_EQ(caption().height(), 0);
}

TEST_F(HotspotClickTest, AHotspotBeyondThePagesArraysStopsInsteadOfReadingPastThem) {
  // With the page's arrays emptied, the hotspot's index has nothing to look up, and the click must
  // raise ui::FatalError.
  viewer().arrays.emptyPage();
  EXPECT_THROW(pupil_.mouseDown(hotspot("透明标签页二_2")), ui::FatalError);
}

TEST_F(HotspotClickTest, ThePupilDragsTheCaptionAway) {
  pupil_.mouseDown(hotspot("透明标签页二_2"));
  // Releases the button pressed by the click before starting a separate drag.
  pupil_.mouseUp(mainWindow(), 0, 0);
  const int left = caption().left();
  const int top = caption().top();
  const int x = left + 10;
  const int y = top + 10;
  // The drag starts 10 pixels inside the caption, and the caption moves by the same 50, 30 as the
  // pointer.
  pupil_.drag(mainWindow(), x, y, x + 50, y + 30);
  EXPECT_EQ(caption().left(), left + 50);
  EXPECT_EQ(caption().top(), top + 30);
}

}  // namespace
}  // namespace reader::testing
