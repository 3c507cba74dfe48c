/*
 * Drives the letter game as a pupil would, by choosing a unit, clicking letter tiles and pressing
 * buttons and switches, then checks the tiles' captions and looks, the result label, the audio
 * calls, the dialogs and the shared mistake list. Before each unit choice the fixture queues the
 * random draw, so the first word asked is a known entry of the unit. The mistake list is cleared
 * before the game opens and again after each test. Tiles are addressed from the left, though their
 * control names count from the right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell_fixture.h"
#include "content/catalogue.h"
#include "content/word_lists.h"
#include "games/letters/letter_state.h"
#include "games/letters/letter_tiles.h"
#include "games/summary/mistake_list.h"

namespace games::letters {
namespace {

using ui::testing::AudioCall;
using Entries = std::vector<std::string>;

// The main window open, and the letter game opened from its toolbar as a pupil opens it.
class LetterGameTest : public app::testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Cleared before the game opens, so mistakes left by an earlier test are not counted in this
    // one's summaries.
    summary::mistakeList().clear();
    clickStart();
    clickMain("超级按钮_单词排序");
    ASSERT_TRUE(ui::isLoaded(window()));
  }
  void TearDown() override {
    // One test replaces the unit word loader with a fixed list; putting the real loader back keeps
    // that list out of the tests after it.
    state().unitWords = content::loadUnitWordList;
    summary::mistakeList().clear();
    ShellTest::TearDown();
  }

  static LetterState& state() { return letterState(); }
  static Entries mistakes() { return summary::mistakeList().items(); }
  ui::WindowId window() const { return ui::windowId("LetterWindow"); }
  ui::ControlRef ref(std::string_view name) const { return ui::controlNamed(window(), name); }
  ui::Control& get(std::string_view name) const { return ui::control(window(), name); }
  // Tile 1 is the leftmost.
  ui::ControlRef tile(int fromLeft) const {
    // Names count from the right: with kTileCount tiles, tile 1 from the left is named with
    // kTileCount and the rightmost tile with 1.
    return ref("透明标签_字母" + std::to_string(kTileCount + 1 - fromLeft));
  }
  std::string result() const { return get("透明标签_结果").caption(); }

  // Chooses Unit 1 … 6; the first word asked is entry `word` of the unit.
  void chooseUnit(int unit, int word) {
    // Choosing a unit draws the index of the first word, so the draw must be queued first; draws
    // count from 0 and entries from 1, so chooseUnit(2, 13) queues 12 and asks "cute".
    services_.random().queue({word - 1});
    pupil_.choose(ref("组合框_单词排序课时选择"), unit - 1);
  }
  void press(std::string_view button) { pupil_.click(ref(button)); }

  // Captions in left-to-right order, hidden tiles skipped, so the count equals the number of
  // letters laid out.
  std::vector<std::string> visibleTiles() const {
    std::vector<std::string> letters;
    for (int t = 1; t <= kTileCount; ++t) {
      if (ui::control(tile(t)).visible()) letters.push_back(ui::control(tile(t)).caption());
    }
    return letters;
  }
  // Clicks a fresh tile showing this letter.
  void clickLetter(const std::string& letter) {
    // Takes the leftmost visible, enabled tile with that letter. Used tiles are disabled, so a
    // repeated letter, such as the two o's of "maths book", lands on a different tile each time.
    for (int t = 1; t <= kTileCount; ++t) {
      const ui::Control& c = ui::control(tile(t));
      if (c.visible() && !c.disabled() && c.caption() == letter) {
        pupil_.mouseDown(tile(t));
        return;
      }
    }
    ADD_FAILURE() << "no fresh tile shows \"" << letter << "\"";
  }
  void spell(const std::string& word) {
    for (const std::string& letter : wordLetters(word)) clickLetter(letter);
  }

  std::vector<AudioCall>& calls() { return services_.audio().calls; }
  // Searches every call since the last clear, not only the latest one.
  bool played(content::ClipRole role) {
    const media::Clip clip = content::catalogue().clip(role);
    return std::any_of(calls().begin(), calls().end(), [&](const AudioCall& c) { return c.isClip(clip); });
  }
  const std::vector<ui::testing::ShownMessage>& messages() { return services_.dialogs().shown; }
  ui::WindowId mistakeWindow() const { return ui::windowId("MistakeWindow"); }
};

TEST_F(LetterGameTest, CuteLiesOnTheFourLeftmostTilesWithItsMeaningAndVoice) {
  calls().clear();
  chooseUnit(2, 13);
  ASSERT_EQ(state().letterWord, "cute");

  std::vector<std::string> letters = visibleTiles();
  ASSERT_EQ(letters.size(), 4u);
  for (int t = 1; t <= 4; ++t) {
    const ui::Control& c = ui::control(tile(t));
    EXPECT_TRUE(c.visible()) << "tile " << t;
    EXPECT_FALSE(c.disabled());
    EXPECT_EQ(c.font().size, 30);
    EXPECT_EQ(c.textColour(), 0x000000u);
  }
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(letters, (Entries{"c", "e", "t", "u"}));

  EXPECT_EQ(get("透明标签_汉语").caption(), "可爱的");
  EXPECT_TRUE(get("透明标签_汉语").visible());
  ASSERT_FALSE(services_.audio().plays().empty());
  EXPECT_TRUE(services_.audio().plays().back().isClip(content::catalogue().unitClips(2)[13]));
  EXPECT_FALSE(get("超级按钮_重做").visible());
  EXPECT_EQ(state().letterEnglish.size(), 12);
  EXPECT_EQ(state().letterTotal, 13);
}

TEST_F(LetterGameTest, RightSpellingSoundsRightAndRecordsNothing) {
  chooseUnit(2, 13);
  calls().clear();
  spell("cute");

  const media::Clip click = content::catalogue().clip(content::ClipRole::LetterClick);
  // One click sound for each of the four letters.
  EXPECT_EQ(std::count_if(calls().begin(), calls().end(), [&](const AudioCall& c) { return c.isClip(click); }), 4);
  EXPECT_TRUE(played(content::ClipRole::Right));
  EXPECT_FALSE(played(content::ClipRole::Wrong1));
  EXPECT_TRUE(mistakes().empty());
  EXPECT_EQ(result(), "");
  EXPECT_NE(state().letterWord, "cute");  // the next word is up
}

TEST_F(LetterGameTest, WrongSpellingSoundsWrongAndRecordsTheWordWithItsMeaning) {
  chooseUnit(2, 13);
  calls().clear();
  // Three letters give a partial result; the fourth completes "ctue", which is the wrong order.
  for (const char* letter : {"c", "t", "u"}) clickLetter(letter);
  EXPECT_EQ(result(), "ctu");
  clickLetter("e");

  EXPECT_TRUE(played(content::ClipRole::Wrong1));
  EXPECT_FALSE(played(content::ClipRole::Right));
  EXPECT_EQ(mistakes(), (Entries{"cute", "可爱的"}));
}

TEST_F(LetterGameTest, AUsedTileTakesNoClickUntilRedo) {
  chooseUnit(2, 13);
  EXPECT_EQ(result(), "");
  int cTile = 0;
  for (int t = 1; t <= 4; ++t) {
    if (ui::control(tile(t)).caption() == "c") cTile = t;
  }
  ASSERT_NE(cTile, 0);

  pupil_.mouseDown(tile(cTile));
  const ui::Control& used = ui::control(tile(cTile));
  EXPECT_TRUE(used.disabled());
  EXPECT_EQ(used.font().size, 20);
  EXPECT_EQ(used.textColour(), 0xC0C0C0u);
  EXPECT_EQ(used.tag(), "2");
  EXPECT_EQ(result(), "c");
  EXPECT_EQ(get("透明标签_结果").font().size, 30);
  EXPECT_TRUE(get("超级按钮_重做").visible());

  // A second click on a used tile is ignored: neither the result nor the click count changes.
  pupil_.mouseDown(tile(cTile));
  EXPECT_EQ(result(), "c");
  EXPECT_EQ(state().letterClicks, 1);

  press("超级按钮_重做");
  EXPECT_EQ(result(), "");  // empty, not the hint
  EXPECT_EQ(state().letterClicks, 0);
  EXPECT_FALSE(used.disabled());
  EXPECT_EQ(used.font().size, 30);
  EXPECT_EQ(used.textColour(), 0x000000u);
  EXPECT_TRUE(used.visible());

  // After the redo the whole word can be spelled again.
  spell("cute");
  EXPECT_TRUE(played(content::ClipRole::Right));
  EXPECT_TRUE(mistakes().empty());
}

TEST_F(LetterGameTest, MathsBookNeedsItsBlankTileInItsPlace) {
  chooseUnit(2, 2);
  ASSERT_EQ(state().letterWord, "maths book");
  const Entries letters = visibleTiles();
  EXPECT_EQ(letters.size(), 10u);
  EXPECT_EQ(std::count(letters.begin(), letters.end(), " "), 1);

  // The blank comes last instead of in the middle, so the word is recorded as a mistake together
  // with its meaning.
  spell("mathsbook ");
  EXPECT_EQ(mistakes(), (Entries{"maths book", "数学书"}));

  // A new pass, on the same unit again.
  chooseUnit(1, 1);
  chooseUnit(2, 2);
  calls().clear();
  spell("maths book");
  EXPECT_TRUE(played(content::ClipRole::Right));
  EXPECT_TRUE(mistakes().empty());  // a new pass starts with no mistakes
}

TEST_F(LetterGameTest, TheHintShowsUntilTheFirstClickAndTheAnswerButtonShowsTheWord) {
  EXPECT_EQ(result(), "点击上面的字母看我有什么变化哦");
  clickLetter(ui::control(tile(1)).caption());
  EXPECT_EQ(result(), ui::control(tile(1)).caption());
  // Choosing a unit leaves the result label empty; it does not bring back the hint.
  chooseUnit(2, 13);
  EXPECT_EQ(result(), "");
  press("超级按钮_答案");
  EXPECT_EQ(result(), "cute");
}

TEST_F(LetterGameTest, SkippingAThirteenWordUnitCountsThirteenAndThenWaitsForAUnit) {
  chooseUnit(2, 1);
  const std::size_t before = messages().size();
  // Each press skips one word and counts it as wrong, so 13 presses end the pass and show the
  // summary for 13 of 13.
  for (int i = 0; i < 13; ++i) press("超级按钮_排序开始");

  ASSERT_EQ(messages().size(), before + 1);
  EXPECT_EQ(messages().back().text, "本课共13个单词,错误13个。继续努力哦！");
  EXPECT_EQ(messages().back().title, "错误情况");
  ASSERT_TRUE(ui::isLoaded(mistakeWindow()));
  const std::string listed = ui::control(mistakeWindow(), "编辑框_错误情况").content();
  // Each of the 13 mistakes takes two lines, the word and then its meaning, giving 26 line breaks.
  EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 26);
  EXPECT_EQ(visibleTiles().size(), 0u) << "nothing is left to click";
  EXPECT_EQ(get("透明标签_汉语").caption(), "");

  // Closing the mistake window empties the list; the next assertion relies on this.
  pupil_.closeFromTitleBar(mistakeWindow());
  ASSERT_TRUE(mistakes().empty());

  // The pass is over: further presses add nothing and show nothing.
  press("超级按钮_排序开始");
  press("超级按钮_排序开始");
  EXPECT_EQ(messages().size(), before + 1);
  EXPECT_TRUE(mistakes().empty());

  // Choosing a unit starts a new pass.
  chooseUnit(1, 1);
  chooseUnit(2, 13);
  EXPECT_EQ(state().letterWord, "cute");
  EXPECT_EQ(visibleTiles().size(), 4u);
  press("超级按钮_排序开始");
  EXPECT_EQ(mistakes(), (Entries{"cute", "可爱的"}));
}

TEST_F(LetterGameTest, MistakesOfAPassGivenUpDoNotCountInTheNextSummary) {
  chooseUnit(2, 1);
  press("超级按钮_排序开始");
  press("超级按钮_排序开始");
  // Two skipped words give two mistakes in this pass. The unit choice below begins a new pass, so
  // the summary must not count them.
  ASSERT_EQ(summary::mistakeCount(), 2);

  chooseUnit(3, 1);
  // Spells each word as it is asked, so all 11 are right and no mistake window opens.
  for (int i = 0; i < 11; ++i) spell(state().letterWord);
  EXPECT_EQ(messages().back().text, "本课共11个单词,错误0个。继续保持哦！");
  EXPECT_FALSE(ui::isLoaded(mistakeWindow()));
}

TEST_F(LetterGameTest, ListenAgainStopsWhatPlaysAndFollowsTheVoiceSwitch) {
  chooseUnit(2, 13);
  calls().clear();
  press("超级按钮_再听一遍");
  // Exactly a stop, then the word's clip, so a replay never plays over the one before.
  ASSERT_EQ(calls().size(), 2u);
  EXPECT_EQ(calls()[0].what, AudioCall::What::StopAll);
  EXPECT_TRUE(calls()[1].isClip(content::catalogue().unitClips(2)[13]));

  pupil_.click(ref("选择框_排序读音开关"));
  EXPECT_EQ(get("选择框_排序读音开关").caption(), "读音关");  // the voice switch keeps its caption
  calls().clear();
  press("超级按钮_再听一遍");
  press("超级按钮_排序开始");  // the next word is not spoken either
  EXPECT_TRUE(services_.audio().plays().empty());
}

TEST_F(LetterGameTest, WordTranslationSwitchHidesAndShowsTheMeaningAtOnce) {
  chooseUnit(2, 13);
  pupil_.click(ref("选择框_单词翻译"));
  EXPECT_EQ(get("选择框_单词翻译").caption(), "单词翻译开");
  EXPECT_FALSE(get("透明标签_汉语").visible());

  // The next word is entry 1 of unit 2.
  services_.random().queue({0});
  press("超级按钮_排序开始");
  EXPECT_EQ(get("透明标签_汉语").caption(), "书包");
  EXPECT_FALSE(get("透明标签_汉语").visible());

  pupil_.click(ref("选择框_单词翻译"));
  EXPECT_EQ(get("选择框_单词翻译").caption(), "单词翻译关");
  EXPECT_TRUE(get("透明标签_汉语").visible());
}

TEST_F(LetterGameTest, UnevenListsAndAWordTooLongForTheRowGoOnSafely) {
  // Two English lines against one Chinese, and a first word of 16 letters, one more than the row
  // holds; the game warns about the counts and lays out no tiles.
  state().unitWords = [](int) {
    content::WordList w;
    w.english = content::Seq<std::string>{"abcdefghijklmnop", "ox"};
    w.chinese = content::Seq<std::string>{"太长的词"};
    return w;
  };
  chooseUnit(4, 1);
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back().text, "英语汉语数量不同");
  EXPECT_EQ(state().letterWord, "abcdefghijklmnop");
  EXPECT_TRUE(visibleTiles().empty());

  services_.random().queue({0});
  press("超级按钮_排序开始");
  EXPECT_EQ(state().letterWord, "ox");
  EXPECT_EQ(get("透明标签_汉语").caption(), "");  // it has no Chinese line
  spell("ox");
  // Two words in the pass. The long word, skipped with the start button, is the one mistake, and
  // "ox" is right.
  EXPECT_EQ(messages().back().text, "本课共2个单词,错误1个。继续努力哦！");
  EXPECT_EQ(mistakes(), (Entries{"abcdefghijklmnop", "太长的词"}));
}

TEST_F(LetterGameTest, ReturnClosesTheWindow) {
  press("超级按钮_提交答案1");
  // Lets deferred widget deletion run, so that the window is really gone before isLoaded is
  // checked.
  ui::testing::flushDeletedWidgets();
  EXPECT_FALSE(ui::isLoaded(window()));
}

}  // namespace
}  // namespace games::letters
