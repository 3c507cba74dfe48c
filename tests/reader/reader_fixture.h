#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/shell_fixture.h"
#include "content/catalogue.h"
#include "content/bilingual.h"
#include "reader/page_viewer_state.h"
#include "ui/testing/test_services.h"

namespace reader::testing {

// The program started as main() starts it, on the test doubles, with the main window open on
// page 0 (the pupil clicked the start button).
class ReaderTest : public app::testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    clickStart();
    ASSERT_TRUE(ui::isLoaded(mainWindow()));
  }

  PageViewerState& viewer() { return pageViewer(); }
  ui::Control& caption() { return ui::control(ui::findControlByTag(mainWindow(), 1)); }
  ui::Control& pageTab() { return mainControl("高级选择夹1"); }
  ui::ControlRef hotspot(std::string_view name) { return ui::controlNamed(mainWindow(), name); }

  // Picks a section in the toolbar's drop-down list, as the pupil does.
  void chooseSection(std::string_view itemText) {
    const ui::ControlRef selector = ui::controlNamed(mainWindow(), "组合框课程选择");
    for (int i = 0; i < ui::control(selector).itemCount(); ++i) {
      if (ui::itemText(selector, i) == itemText) {
        pupil_.choose(selector, i);
        return;
      }
    }
    ADD_FAILURE() << "no section " << itemText;
  }

  std::vector<ui::testing::AudioCall> plays() { return services_.audio().plays(); }
  std::vector<ui::testing::AudioCall>& audioCalls() { return services_.audio().calls; }

  // The Chinese line of hotspot n on a text page, straight from the book.
  static std::string chineseOf(int page, int n) {
    return content::splitPairs(content::catalogue().page(page).textBlock).chinese[n];
  }
};

}  // namespace reader::testing
