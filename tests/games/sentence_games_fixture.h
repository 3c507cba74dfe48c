#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/shell_fixture.h"
#include "content/catalogue.h"
#include "content/media_roles.h"
#include "reader/page_viewer_state.h"
#include "ui/event.h"
#include "ui/windows.h"
#include "ui/testing/test_services.h"

// The program started as main() starts it, on the test doubles, with the main window open on the
// first spread; the sentence games are opened from its toolbar as the pupil opens them.
namespace games::testing {

class SentenceGameTest : public app::testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    clickStart();
    ASSERT_TRUE(ui::isLoaded(mainWindow()));
  }

  // Puts fixture texts on the page shown, as if the page held them, with one distinct clip per
  // line (clipCount < 0: as many as lines).
  void usePageText(std::vector<std::string> english, std::vector<std::string> chinese = {}, int clipCount = -1) {
    if (chinese.empty()) chinese.assign(english.size(), "中文");
    content::PageArrays& page = reader::pageViewer().arrays;
    page.pageEnglish.replace(content::Seq<std::string>(std::move(english)));
    page.pageChinese.replace(content::Seq<std::string>(std::move(chinese)));
    const int clips = clipCount < 0 ? page.pageEnglish.size() : clipCount;
    std::vector<media::Clip> list;
    for (int i = 0; i < clips; ++i) list.push_back(fixtureClip(i + 1));
    page.gameClips.replace(content::Seq<media::Clip>(std::move(list)));
  }
  static media::Clip fixtureClip(int n) {
    static const std::array<std::uint8_t, 64> bytes{};
    return media::Clip(bytes.data() + n, 1);
  }

  media::Clip gameClip(int n) { return reader::pageViewer().arrays.gameClips[n]; }
  static bool inSet(const ui::testing::AudioCall& call, content::ClipSet set) {
    for (content::ClipRole role : content::clipSet(set)) {
      if (call.isClip(content::catalogue().clip(role))) return true;
    }
    return false;
  }

  std::vector<ui::testing::AudioCall>& audioCalls() { return services_.audio().calls; }
  std::vector<ui::testing::AudioCall> plays() { return services_.audio().plays(); }
  // Two presses of a replay button: each stops what plays before the clip starts again.
  void expectReplaysNeverOverlap(ui::ControlRef button, media::Clip clip) {
    audioCalls().clear();
    pupil_.click(button);
    pupil_.click(button);
    ASSERT_EQ(audioCalls().size(), 4u);
    for (std::size_t i : {0u, 2u}) {
      EXPECT_EQ(audioCalls()[i].what, ui::testing::AudioCall::What::StopAll);
      EXPECT_TRUE(audioCalls()[i + 1].isClip(clip));
    }
  }

  // Each way a pupil leaves a game window (its own button, Escape, the title bar's close button)
  // leaves no sound behind: the last thing the audio heard is a stop. `open` opens the window
  // with its sentence playing.
  template <typename Open>
  void expectEveryWayOutStopsTheSound(Open open, ui::WindowId window, std::string_view exitButton) {
    enum class Way { ExitButton, Escape, TitleBar };
    for (const auto& [way, what] : {std::pair{Way::ExitButton, "the exit button"}, std::pair{Way::Escape, "Escape"},
                                    std::pair{Way::TitleBar, "the title bar"}}) {
      SCOPED_TRACE(what);
      open();
      ASSERT_TRUE(ui::isLoaded(window));
      ASSERT_FALSE(plays().empty());
      audioCalls().clear();
      switch (way) {
        case Way::ExitButton: pupil_.click(ui::controlNamed(window, exitButton)); break;
        case Way::Escape: pupil_.pressKey(window, ui::kKeyEscape); break;
        case Way::TitleBar: pupil_.closeFromTitleBar(window); break;
      }
      EXPECT_FALSE(ui::isLoaded(window));
      ASSERT_FALSE(audioCalls().empty());
      EXPECT_EQ(audioCalls().back().what, ui::testing::AudioCall::What::StopAll);
    }
  }

  // Raw values for the next draws: between(a, b) = a + |r| mod (b − a + 1).
  void nextDraws(std::vector<std::int32_t> raw) { services_.random().queue(std::move(raw)); }
};

}  // namespace games::testing
