/*
 * Drives the matching game through the MatchingTest fixture the way a pupil would, by clicking and
 * hovering over the 48 cells, choosing unit and level, and advancing manual timers. It then checks
 * the game's state fields, the sounds heard, the pixels drawn, the messages shown and the clock's
 * interval. Each test starts on unit 1 at the first level. listenFromHere() sets the point from
 * which sounds() reports, so each expected sound list covers only the steps after it. cellsOf(id)
 * gives the cells holding card id: ids 1 to pairs() are English words and ids pairs()+1 to
 * 2*pairs() are their meanings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "content/bilingual.h"
#include "content/text.h"
#include "content/word_lists.h"
#include "matching_fixture.h"

namespace games::matching::testing {
namespace {

using Sounds = std::vector<std::string>;
// These are compared whole against messages(): kWon is expected after the last card is cleared,
// and kTimeOut when the bar runs out.
constexpr const char* kWon = "你太棒了！冲关成功！可以挑战更高级别哦！";
constexpr const char* kTimeOut = "很遗憾时间到！冲关失败！继续努力哦！";

// Tallies how many cards show each text, so a deal can be checked for how often each word and
// meaning appears wherever the cards lie; for unit 1 that gives 24 texts at 2 each.
std::map<std::string, int> countTexts(const std::vector<Card>& cards) {
  std::map<std::string, int> counts;
  for (const Card& card : cards) ++counts[card.text];
  return counts;
}

// --- opening and dealing ----------------------------------------------------------------------

TEST_F(MatchingTest, OpensOverTheMainWindowWithMusicAndUnit1AtTheSlowPace) {
  EXPECT_EQ(services_.modal().runs.back(), "MatchingWindow");
  EXPECT_EQ(sounds(), (Sounds{"music looped"}));
  EXPECT_EQ(ui::control(unitSelector()).currentIndex(), 0);
  EXPECT_EQ(ui::control(levelSelector()).currentIndex(), 0);
  // The first level index is difficulty 1, whose tick is 750 ms, and the bar starts full at 120.
  EXPECT_EQ(services_.timers().interval(clock()), 750);
  EXPECT_EQ(bar().position(), 120);
  EXPECT_TRUE(messages().empty());
}

TEST_F(MatchingTest, Unit1DealsTwelveOfItsSixteenPairsEachCardTwice) {
  const content::Pairs unit1 = content::unitWordPairs(1);
  // Unit 1 has more than 12 pairs, so the board draws 12 of them instead of taking them all.
  ASSERT_EQ(unit1.english.size(), 16);
  ASSERT_EQ(game().boardEnglish.size(), 12);
  EXPECT_EQ(pairs(), 12);

  std::map<std::string, std::string> meaningOf;
  // The unit lists count from 1, so indices 1 to size() cover the whole unit.
  for (int i = 1; i <= unit1.english.size(); ++i) meaningOf[unit1.english[i]] = unit1.chinese[i];
  const auto counts = countTexts(game().dealtCards);
  // 12 words and 12 meanings give 24 distinct texts, and 48 cells over 24 texts puts each down
  // twice.
  EXPECT_EQ(counts.size(), 24u);
  for (int k = 1; k <= 12; ++k) {
    const std::string& word = game().boardEnglish[k];
    ASSERT_TRUE(meaningOf.count(word)) << word << " is no word of unit 1";
    EXPECT_EQ(game().boardChinese[k], meaningOf[word]) << "the pair of " << word;
    EXPECT_EQ(counts.at(word), 2) << word;
    EXPECT_EQ(counts.at(meaningOf[word]), 2) << meaningOf[word];
    // Word k and its meaning, id k + 12, each lie in exactly two cells.
    EXPECT_EQ(cellsOf(k).size(), 2u);
    EXPECT_EQ(cellsOf(k + 12).size(), 2u);
  }
}

TEST_F(MatchingTest, Unit3DealsSixPairsEachCardFourTimesHatWithoutItsNote) {
  chooseUnit(3);
  // With 6 pairs, 12 distinct texts fill the 48 cells, so each text appears four times.
  ASSERT_EQ(pairs(), 6);
  const auto counts = countTexts(game().dealtCards);
  EXPECT_EQ(counts.size(), 12u);
  for (const auto& [text, count] : counts) {
    EXPECT_EQ(count, 4) << text;
    // No dealt meaning keeps a full-width opening bracket, because the note in brackets is
    // stripped.
    EXPECT_EQ(text.find("（"), std::string::npos) << text;
  }
  // Each new level draws six of the eleven words again: until hat is among them.
  for (int tries = 0; tries < 40; ++tries) {
    const auto now = countTexts(game().dealtCards);
    if (now.count("hat")) {
      // hat's meaning is counted by its bare text, stripped of its note, and appears four times
      // like every other card.
      EXPECT_EQ(now.at("帽子"), 4);
      return;
    }
    // Switching between levels 2 and 1 makes every try a new level, and so a new draw of six
    // words.
    chooseLevel(tries % 2 == 0 ? 2 : 1);
  }
  FAIL() << "hat never came up in 40 deals of unit 3";
}

TEST_F(MatchingTest, EveryCardIsDrawnWithItsFaceAndText) {
  // An English card is the blue card, a meaning the orange one; both carry dark text.
  const auto isBlueish = [](QColor c) { return c.blue() > c.red() + 20; };
  const auto isOrangeish = [](QColor c) { return c.red() > c.blue() + 20; };
  // These sample the first cell, a middle cell and the last cell.
  for (int cell : {1, 20, 48}) {
    const CellRect r = cellRect(cell);
    // The card's rim, 3 pixels in from its left edge and half-way down.
    const QColor rim = pixel(r.left + 3, r.top + r.height / 2);
    if (isEnglishCard(textAt(cell))) {
      EXPECT_TRUE(isBlueish(rim)) << "cell " << cell << " " << textAt(cell);
    } else {
      EXPECT_TRUE(isOrangeish(rim)) << "cell " << cell << " " << textAt(cell);
    }
    int ink = 0;
    for (int y = r.top + 10; y < r.top + 60; ++y) {
      // Counts dark pixels (lightness under 90) in a 69 by 50 area inside the card; more than 20
      // of them means text was drawn.
      for (int x = r.left + 5; x < r.left + 74; ++x) ink += pixel(x, y).lightness() < 90;
    }
    EXPECT_GT(ink, 20) << "no text on cell " << cell;
  }
}

// --- card clicks --------------------------------------------------------------------------------

TEST_F(MatchingTest, AWordThenItsMeaningClearsBoth) {
  // Gives two cells that hold one pair: an English word and its meaning.
  const auto [word, meaning] = aMatchingPair();
  listenFromHere();
  clickCell(word);
  // While a first card waits for its partner, matchSelecting is 1 and the card carries a complete
  // blue frame.
  EXPECT_EQ(game().matchSelecting, 1);
  EXPECT_EQ(framePixels(word, blue()), kFramePixels);
  clickCell(meaning);

  EXPECT_EQ(sounds(), (Sounds{"select", "pair"}));
  // matchRemoved records the cleared cells in click order, stored as bytes.
  EXPECT_EQ(game().matchRemoved, (std::vector<std::uint8_t>{static_cast<std::uint8_t>(word),
                                                            static_cast<std::uint8_t>(meaning)}));
  EXPECT_EQ(game().matchSelectedId, 0);
  EXPECT_EQ(game().matchSelecting, 0);
  for (int cell : {word, meaning}) {
    const CellRect r = cellRect(cell);
    // The top left corner, the middle and a point near the bottom right must all show the
    // background again once the card is cleared.
    for (auto [x, y] : {std::pair{r.left, r.top}, {r.left + 40, r.top + 35}, {r.left + 78, r.top + 68}}) {
      EXPECT_EQ(pixel(x, y), background(x, y)) << "cell " << cell << " at " << x << "," << y;
    }
  }
  // A cleared card takes no more clicks.
  listenFromHere();
  // A click on a cleared cell counts as invalid and selects nothing.
  clickCell(word);
  EXPECT_EQ(sounds(), (Sounds{"invalid"}));
  EXPECT_EQ(game().matchSelectedId, 0);
}

TEST_F(MatchingTest, TheMeaningFirstThenTheWordClearsBothToo) {
  const auto [word, meaning] = aMatchingPair();
  listenFromHere();
  clickCell(meaning);
  // Order does not matter: the meaning followed by its word is still a pair.
  clickCell(word);
  EXPECT_EQ(sounds(), (Sounds{"select", "pair"}));
  EXPECT_EQ(game().matchRemoved.size(), 2u);
}

TEST_F(MatchingTest, SecondCardsThatAreNoPairAreAMismatchAndDropTheSelection) {
  // p is the pair count, so 1 + p is the meaning of pair 1 and 2 + p the meaning of pair 2.
  const int p = pairs();
  // Every case must sound a mismatch, including one card clicked twice, because the same id on
  // both clicks is not a pair.
  struct Case {
    const char* what;
    int first, second;
  } cases[] = {
      {"two English cards of one pair", cellsOf(1).at(0), cellsOf(1).at(1)},
      {"two meanings of one pair", cellsOf(1 + p).at(0), cellsOf(1 + p).at(1)},
      {"a word and another word's meaning", cellsOf(1).at(0), cellsOf(2 + p).at(0)},
      {"the same card twice", cellsOf(3).at(0), cellsOf(3).at(0)},
  };
  for (const Case& c : cases) {
    // Names the case in any failure raised inside the loop.
    SCOPED_TRACE(c.what);
    listenFromHere();
    clickCell(c.first);
    clickCell(c.second);
    EXPECT_EQ(sounds(), (Sounds{"select", "mismatch"}));
    EXPECT_TRUE(game().matchRemoved.empty());
    EXPECT_EQ(game().matchSelectedId, 0);
    EXPECT_EQ(game().matchSelecting, 0);
    // Both cards are back as they were: no blue frame is left behind.
    EXPECT_EQ(framePixels(c.first, blue()), 0);
    EXPECT_EQ(framePixels(c.second, blue()), 0);
  }
  // The next card is a first card again.
  listenFromHere();
  // After the mismatches nothing is selected, so this click only selects.
  clickCell(cellsOf(1).at(0));
  EXPECT_EQ(sounds(), (Sounds{"select"}));
}

TEST_F(MatchingTest, ClicksOutsideTheGridOnlySoundInvalid) {
  const auto [word, meaning] = aMatchingPair();
  clickCell(word);
  // Each point lies just past one edge of the grid (x 89 or 721, y 80 or 494) or in a corner of
  // the window.
  const std::pair<int, int> outside[] = {{89, 200}, {721, 200}, {300, 80}, {300, 494}, {20, 20}, {780, 520}};
  listenFromHere();
  for (const auto& [x, y] : outside) clickAt(x, y);
  // Each click gives exactly one invalid sound and nothing else.
  EXPECT_EQ(sounds(), Sounds(std::size(outside), "invalid"));
  // The selection stands: the meaning still clears the pair.
  EXPECT_EQ(game().matchSelectedCell, word);
  listenFromHere();
  clickCell(meaning);
  EXPECT_EQ(sounds(), (Sounds{"pair"}));
}

TEST_F(MatchingTest, GameSoundsPlayOverTheMusicWithoutStoppingIt) {
  const auto [word, meaning] = aMatchingPair();
  listenFromHere();
  clickCell(word);
  // Together with the next three clicks this plays select, mismatch, select, pair and invalid, so
  // every game sound is heard.
  clickCell(cellsOf(2).at(0));
  clickCell(word);
  clickCell(meaning);
  clickAt(10, 10);
  for (const auto& call : services_.audio().calls) {
    EXPECT_NE(soundName(call), "stop");
    // Only the music call loops; every game sound is played once.
    EXPECT_TRUE(call.loop == (soundName(call) == "music looped"));
  }
}

// --- hover --------------------------------------------------------------------------------------

TEST_F(MatchingTest, TheHoverFrameFollowsTheMouseButStaysWhileACardIsSelected) {
  // The red frame marks the hovered cell and moves with the mouse.
  hoverCell(1);
  EXPECT_EQ(game().matchHoverCell, 1);
  EXPECT_EQ(framePixels(1, red()), kFramePixels);
  hoverCell(2);
  EXPECT_EQ(game().matchHoverCell, 2);
  EXPECT_EQ(framePixels(1, red()), 0);
  EXPECT_EQ(framePixels(2, red()), kFramePixels);

  // Once cell 2 is selected, the hover stays on it and moving to cell 3 draws no frame there.
  clickCell(2);
  hoverCell(3);
  EXPECT_EQ(game().matchHoverCell, 2);
  EXPECT_EQ(framePixels(3, red()), 0);

  // Outside the grid nothing moves.
  pupil_.moveMouse(window(), 40, 300);
  EXPECT_EQ(game().matchHoverCell, 2);
}

TEST_F(MatchingTest, AClearedCellTakesNoHoverFrame) {
  const auto [word, meaning] = aMatchingPair();
  clickCell(word);
  clickCell(meaning);
  hoverCell(word);
  // A matchHoverCell of 0 means no cell carries the hover frame.
  EXPECT_EQ(game().matchHoverCell, 0);
  EXPECT_EQ(framePixels(word, red()), 0);
}

// --- the clock ----------------------------------------------------------------------------------

TEST_F(MatchingTest, EachDifficultySetsItsPace) {
  // Level n sets the clock to tickInterval(n): 750, 500 or 250 ms.
  for (const auto& [level, interval] : {std::pair{3, 250}, {2, 500}, {1, 750}}) {
    chooseLevel(level);
    EXPECT_EQ(services_.timers().interval(clock()), interval) << "level " << level;
  }
}

TEST_F(MatchingTest, AtDifficulty3TheBarEmptiesAfter120TicksOf250Ms) {
  chooseLevel(3);
  EXPECT_EQ(bar().position(), 120);
  // Each tick takes one off the bar, so 119 ticks of 250 ms leave 120 - 119 = 1.
  services_.timers().advance(119 * 250);
  EXPECT_EQ(bar().position(), 1);
  EXPECT_TRUE(messages().empty());

  const std::vector<Card> before = game().dealtCards;
  // The 120th tick empties the bar and times out: one message is shown, the bar refills and the
  // clock keeps the same pace.
  services_.timers().advance(250);
  ASSERT_EQ(messages(), (std::vector<std::string>{kTimeOut}));
  EXPECT_EQ(services_.dialogs().shown.back().title, "信息：");
  EXPECT_EQ(bar().position(), 120);
  EXPECT_EQ(services_.timers().interval(clock()), 250);
  // A new board of the same word set, reshuffled.
  EXPECT_NE(game().dealtCards, before);
  // The texts keep the same counts while the cells change, so the words stay and only their places
  // are shuffled.
  EXPECT_EQ(countTexts(game().dealtCards), countTexts(before));
  EXPECT_TRUE(game().matchRemoved.empty());
}

TEST_F(MatchingTest, ANewLevelOrUnitFillsTheBarAgain) {
  // tick() advances one interval, so 30 ticks take the bar from 120 to 90.
  for (int i = 0; i < 30; ++i) tick();
  EXPECT_EQ(bar().position(), 90);
  chooseLevel(2);
  EXPECT_EQ(bar().position(), 120);
  for (int i = 0; i < 30; ++i) tick();
  chooseUnit(4);
  EXPECT_EQ(bar().position(), 120);
  // Changing the unit keeps level 2's 500 ms pace.
  EXPECT_EQ(services_.timers().interval(clock()), 500);
}

TEST_F(MatchingTest, ClearingAll48WinsAndDealsANewBoard) {
  chooseUnit(3);  // six pairs: four words and four meanings each
  listenFromHere();
  ASSERT_TRUE(clearEveryCard());
  ASSERT_EQ(messages(), (std::vector<std::string>{kWon}));
  const Sounds heard = sounds();
  // 48 cards make 24 pairs, each heard as one pair sound.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), std::string("pair")), 24);
  // A new board, with time to play it.
  EXPECT_TRUE(game().matchRemoved.empty());
  EXPECT_EQ(game().dealtCards.size(), 48u);
  EXPECT_EQ(bar().position(), 120);
  // The level is still the first one, so the pace stays at 750 ms.
  EXPECT_EQ(services_.timers().interval(clock()), 750);
  listenFromHere();
  // The new board starts with nothing selected, so cell 1 is a first card.
  clickCell(1);
  EXPECT_EQ(sounds(), (Sounds{"select"}));
}

// Notes how the clock stands whenever a message is shown.
class ClockWatchingDialogs final : public ui::Dialogs {
 public:
  // Holds references to the fixture's timers and to the caller's vector, so both must outlive this
  // object.
  ClockWatchingDialogs(ui::testing::ManualTimers& timers, ui::ControlRef clock, std::vector<int>& intervals)
      : timers_(timers), clock_(clock), intervals_(intervals) {}
  // Records the clock's interval at the moment a message appears and answers OK; the test expects
  // 0 there, the stopped clock.
  int messageBox(const std::string&, int, const std::string&) override {
    intervals_.push_back(timers_.interval(clock_));
    return ui::kIdOk;
  }

 private:
  ui::testing::ManualTimers& timers_;
  ui::ControlRef clock_;
  std::vector<int>& intervals_;
};

TEST_F(MatchingTest, TheClockWaitsWhileTheWinOrTimeOutMessageIsUp) {
  // The real message box runs its own event loop: a clock left running would tick on under it.
  std::vector<int> intervals;
  // std::exchange installs the watcher and keeps the fixture's dialogs so they can be put back
  // after the run.
  auto saved = std::exchange(ui::services().dialogs,
                             std::make_unique<ClockWatchingDialogs>(services_.timers(), clock(), intervals));
  chooseUnit(3);
  const bool cleared = clearEveryCard();
  // After the win the bar is full again, so 120 ticks at level 1 run it out once and bring up the
  // time-out message.
  for (int i = 0; i < 120; ++i) tick();
  ui::services().dialogs = std::move(saved);

  EXPECT_TRUE(cleared);
  // The clock was stopped under both the win message and the time-out message, and runs again at
  // 750 ms afterwards.
  EXPECT_EQ(intervals, (std::vector<int>{0, 0}));
  EXPECT_EQ(services_.timers().interval(clock()), 750);
}

// --- music --------------------------------------------------------------------------------------

TEST_F(MatchingTest, TheMusicSwitchStopsAllSoundAndStartsTheLoopAgain) {
  const ui::ControlRef box = musicSwitch();
  // A checked switch means the music is on; each click flips the check and swaps the caption
  // between the two texts.
  EXPECT_EQ(ui::control(box).caption(), "背景音乐关");
  listenFromHere();
  pupil_.click(box);
  EXPECT_FALSE(ui::control(box).checked());
  EXPECT_EQ(ui::control(box).caption(), "背景音乐开");
  // Unchecking stops all sound. Checking stops first and then starts the loop, so the music is
  // never played twice over itself.
  EXPECT_EQ(sounds(), (Sounds{"stop"}));

  pupil_.click(box);
  EXPECT_TRUE(ui::control(box).checked());
  EXPECT_EQ(ui::control(box).caption(), "背景音乐关");
  EXPECT_EQ(sounds(), (Sounds{"stop", "music looped"}));
}

TEST_F(MatchingTest, TheExitButtonClosesTheWindowAndStopsTheMusic) {
  listenFromHere();
  pupil_.click(ref("超级按钮_退出"));
  // Only the game window closes; the main window stays loaded.
  EXPECT_FALSE(ui::isLoaded(window()));
  EXPECT_EQ(sounds(), (Sounds{"stop"}));
  EXPECT_TRUE(ui::isLoaded(mainWindow()));
}

// --- faults mended ------------------------------------------------------------------------------

TEST_F(MatchingTest, ClosingFromTheTitleBarStopsTheMusicAndReopeningPlaysItOnce) {
  listenFromHere();
  pupil_.closeFromTitleBar(window());
  ASSERT_FALSE(ui::isLoaded(window()));
  EXPECT_EQ(sounds(), (Sounds{"stop"}));

  openGame();
  // Reopening plays the loop exactly once after the earlier stop.
  EXPECT_EQ(sounds(), (Sounds{"stop", "music looped"}));
  pupil_.closeFromTitleBar(window());
  EXPECT_EQ(sounds(), (Sounds{"stop", "music looped", "stop"}));
}

TEST_F(MatchingTest, ReopenedAfterTheMusicWasSwitchedOffTheSwitchIsOnAgain) {
  pupil_.click(musicSwitch());
  pupil_.closeFromTitleBar(window());
  listenFromHere();
  openGame();
  // Reopening turns the switch back on and plays the loop, whatever state the window was closed
  // in.
  EXPECT_TRUE(ui::control(musicSwitch()).checked());
  EXPECT_EQ(ui::control(musicSwitch()).caption(), "背景音乐关");
  EXPECT_EQ(sounds(), (Sounds{"music looped"}));
}

TEST_F(MatchingTest, ACardSelectedBeforeATimeOutDoesNotPairWithTheNewBoard) {
  chooseLevel(3);
  const int selected = cellsOf(1).at(0);
  clickCell(selected);
  hoverCell(selected);
  // 120 ticks of 250 ms empty the bar.
  services_.timers().advance(120 * 250);
  ASSERT_EQ(messages(), (std::vector<std::string>{kTimeOut}));

  // The time-out clears the selection and the hover as well, since the same cell numbers now hold
  // other cards.
  EXPECT_EQ(game().matchSelectedId, 0);
  EXPECT_EQ(game().matchSelecting, 0);
  EXPECT_EQ(game().matchHoverCell, 0);
  // The next click on the new board is a first card, whatever lies there.
  listenFromHere();
  const int meaning = cellsOf(1 + pairs()).at(0);
  // A meaning of pair 1 on the new board must only select and must not clear the cell selected
  // before.
  clickCell(meaning);
  EXPECT_EQ(sounds(), (Sounds{"select"}));
  EXPECT_TRUE(game().matchRemoved.empty());
  // And the hover frame comes back on the cell it was on.
  hoverCell(selected);
  // The hover works again on the cell that was framed before the time-out.
  EXPECT_EQ(game().matchHoverCell, selected);
}

TEST_F(MatchingTest, ACardSelectedBeforeAUnitChangeDoesNotPairWithTheNewBoard) {
  clickCell(cellsOf(5).at(0));
  hoverCell(7);
  // The new unit's deal drops the selection of pair 5's word and the hover on cell 7.
  chooseUnit(2);
  EXPECT_EQ(game().matchSelectedId, 0);
  EXPECT_EQ(game().matchHoverCell, 0);
  listenFromHere();
  // Pair 5's meaning on the unit 2 board is a first card.
  clickCell(cellsOf(5 + pairs()).at(0));
  EXPECT_EQ(sounds(), (Sounds{"select"}));
  hoverCell(7);
  EXPECT_EQ(framePixels(7, red()), kFramePixels);
}

TEST_F(MatchingTest, EveryCardCanStillBeClearedAfterAMidGameTimeOut) {
  // A word of pair 2 selected when the time runs out; on the new board a meaning of pair 2 must
  // not clear the old selection's cell, or that cell's card loses its partner for good.
  chooseUnit(3);
  clickCell(cellsOf(2).at(0));
  // At level 1 the clock ticks every 750 ms, and 120 ticks time out once.
  for (int i = 0; i < 120; ++i) tick();
  ASSERT_EQ(messages().size(), 1u);
  const int p = pairs();
  // On the new board this is a first card, and the word of pair 2 clicked next pairs with it.
  clickCell(cellsOf(2 + p).at(0));
  clickCell(cellsOf(2).at(0));
  EXPECT_TRUE(clearEveryCard()) << "a card was left without its partner";
  EXPECT_EQ(messages().back(), kWon);
}

TEST_F(MatchingTest, AUnitOfFewerThanSixWordsGetsAMessageAndNoBoard) {
  // Only unit 2 is replaced, with five words and five meanings, one short of the six a board
  // needs.
  setUnitWords([](int unit) {
    if (unit == 2) return content::Pairs{{"a", "b", "c", "d", "e"}, {"甲", "乙", "丙", "丁", "戊"}};
    return content::unitWordPairs(unit);
  });
  // A card is selected on the unit 1 board before the change.
  clickCell(cellsOf(1).at(0));
  chooseUnit(2);

  ASSERT_EQ(messages().size(), 1u);
  // The message is checked by a piece of its text rather than compared whole.
  EXPECT_NE(messages()[0].find("不到6个"), std::string::npos) << messages()[0];
  EXPECT_TRUE(game().dealtCards.empty());
  EXPECT_TRUE(game().boardEnglish.empty());
  // Without a board the clock stands at interval 0.
  EXPECT_EQ(services_.timers().interval(clock()), 0);
  for (int cell : {1, 24, 48}) {
    // idAt gives 0 where no card lies, and the cell shows only the background.
    EXPECT_EQ(idAt(cell), 0);
    const CellRect r = cellRect(cell);
    EXPECT_EQ(pixel(r.left + 40, r.top + 35), background(r.left + 40, r.top + 35));
  }
  // Nothing to click, nothing to frame, no time running out.
  listenFromHere();
  clickCell(10);
  hoverCell(10);
  EXPECT_EQ(sounds(), (Sounds{"invalid"}));
  EXPECT_EQ(game().matchHoverCell, 0);
  // A new level of the same unit says so again instead of dealing.
  chooseLevel(2);
  EXPECT_EQ(messages().size(), 2u);
  EXPECT_EQ(services_.timers().interval(clock()), 0);

  // Going back to unit 1 deals 12 pairs without a new message, at level 2's 500 ms.
  chooseUnit(1);
  EXPECT_EQ(messages().size(), 2u);
  EXPECT_EQ(pairs(), 12);
  EXPECT_EQ(services_.timers().interval(clock()), 500);
}

}  // namespace
}  // namespace games::matching::testing
