#pragma once

#include <QColor>
#include <QImage>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/shell_fixture.h"
#include "content/catalogue.h"
#include "games/matching/matching_board.h"
#include "games/matching/matching_game.h"
#include "games/matching/matching_rules.h"
#include "games/matching/matching_state.h"
#include "ui/drawing/canvas.h"

namespace games::matching::testing {

// The program started as main() starts it, on the test doubles, the main window open and the
// matching game opened from its toolbar.
class MatchingTest : public app::testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    clickStart();
    ASSERT_TRUE(ui::isLoaded(mainWindow()));
    openGame();
  }

  void TearDown() override {
    setUnitWords({});
    ShellTest::TearDown();
  }

  void openGame() {
    clickMain("超级按钮_连连看");
    ASSERT_TRUE(ui::isLoaded(window()));
  }

  ui::WindowId window() const { return ui::windowId("MatchingWindow"); }
  ui::ControlRef ref(std::string_view name) const { return ui::controlNamed(window(), name); }
  ui::Control& bar() { return ui::control(ref("进度条_时间")); }
  ui::ControlRef clock() const { return ref("时钟1"); }
  ui::ControlRef unitSelector() const { return ref("组合框_背单词课时选择"); }
  ui::ControlRef levelSelector() const { return ref("组合框_难易"); }
  ui::ControlRef musicSwitch() const { return ref("选择框_背景音乐"); }
  MatchingState& game() { return matchingState(); }
  int pairs() { return game().dealtPairs; }

  int idAt(int cell) { return game().matchCells[static_cast<std::size_t>(cell - 1)]; }
  std::string textAt(int cell) { return game().dealtCards.at(static_cast<std::size_t>(cell - 1)).text; }
  std::vector<int> cellsOf(int pairId) {
    std::vector<int> cells;
    for (int cell = 1; cell <= kCellCount; ++cell) {
      if (idAt(cell) == pairId) cells.push_back(cell);
    }
    return cells;
  }
  // An English card of pair 1 and a meaning of the same pair.
  std::pair<int, int> aMatchingPair() { return {cellsOf(1).at(0), cellsOf(1 + pairs()).at(0)}; }

  // Clicks every card left on the board with a partner, word then meaning. False when some word
  // or meaning is left without a partner.
  bool clearEveryCard() {
    const int p = pairs();
    for (int k = 1; k <= p; ++k) {
      std::vector<int> words, meanings;
      for (int cell : cellsOf(k)) {
        if (!isRemoved(game(), cell)) words.push_back(cell);
      }
      for (int cell : cellsOf(k + p)) {
        if (!isRemoved(game(), cell)) meanings.push_back(cell);
      }
      if (words.size() != meanings.size()) return false;
      for (std::size_t i = 0; i < words.size(); ++i) {
        clickCell(words[i]);
        clickCell(meanings[i]);
      }
    }
    return true;
  }

  void clickAt(int x, int y) { pupil_.click(window(), x, y); }
  void clickCell(int cell) {
    const CellRect r = cellRect(cell);
    clickAt(r.left + r.width / 2, r.top + r.height / 2);
  }
  void hoverCell(int cell) {
    const CellRect r = cellRect(cell);
    pupil_.moveMouse(window(), r.left + r.width / 2, r.top + r.height / 2);
  }
  void chooseUnit(int unit) { pupil_.choose(unitSelector(), unit - 1); }
  void chooseLevel(int level) { pupil_.choose(levelSelector(), level - 1); }
  void tick() { services_.timers().fire(clock()); }

  // What the pupil heard from here on, by role: "select", "pair", "mismatch", "invalid",
  // "music looped", "stop", or "other".
  void listenFromHere() { heard_ = services_.audio().calls.size(); }
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    const auto& calls = services_.audio().calls;
    for (std::size_t i = heard_; i < calls.size(); ++i) out.push_back(soundName(calls[i]));
    return out;
  }
  static std::string soundName(const ui::testing::AudioCall& call) {
    using R = content::ClipRole;
    if (call.what == ui::testing::AudioCall::What::StopAll) return "stop";
    const std::pair<R, const char*> roles[] = {{R::MatchSelect, "select"},
                                               {R::MatchPair, "pair"},
                                               {R::MatchMismatch, "mismatch"},
                                               {R::MatchInvalid, "invalid"},
                                               {R::BackgroundMusic, "music"}};
    for (const auto& [role, name] : roles) {
      if (call.isClip(content::catalogue().clip(role))) return std::string(name) + (call.loop ? " looped" : "");
    }
    return "other";
  }

  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& m : services_.dialogs().shown) out.push_back(m.text);
    return out;
  }

  // The board as drawn.
  const QImage& board() { return ui::control(ref("画板_底图")).canvas().image(); }
  QColor pixel(int x, int y) { return board().pixelColor(x, y); }
  // The table's own background at a point, as an empty cell shows it.
  QColor background(int x, int y) {
    return ui::control(ref("画板_底图")).canvas().backgroundPicture().image().pixelColor(x, y);
  }
  // Points of a cell's one-pixel frame in the given colour.
  int framePixels(int cell, QColor colour) {
    const CellRect r = cellRect(cell);
    int count = 0;
    for (int x = r.left; x < r.left + r.width; ++x) {
      count += pixel(x, r.top) == colour;
      count += pixel(x, r.top + r.height - 1) == colour;
    }
    for (int y = r.top + 1; y < r.top + r.height - 1; ++y) {
      count += pixel(r.left, y) == colour;
      count += pixel(r.left + r.width - 1, y) == colour;
    }
    return count;
  }
  static constexpr int kFramePixels = 2 * 79 + 2 * 67;
  static QColor blue() { return QColor(0, 0, 255); }
  static QColor red() { return QColor(255, 0, 0); }

 private:
  std::size_t heard_ = 0;
};

}  // namespace games::matching::testing
