#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/event.h"

// The word trainer on the main window's last page: a unit's words are played one by one with
// their Chinese meaning, the pupil types each, and the wrong ones are listed at the end.
namespace vocab {

// The toolbar's 背单词: stops the sound, ends a running hotspot exercise, hides the answer marks
// and empties the book page, then shows the trainer page.
void openTrainer();
// 返回: the book page shown before, loaded again.
void leaveTrainer();
// The unit or the order changed: back to the start, the wrong list emptied.
void resetTrainer();
// 开始: a new pass over the chosen unit.
void startPass();
// The next word of the pass, or the end of the pass with the wrong list.
void presentNext();
// 确定, or Enter in the answer box: judges the typed word and goes on.
void checkAnswer();
void onTrainerAnswerKey(const ui::EventArgs& args);
// 下一题: the word counts as wrong.
void skipWord();
// 再听一遍.
void replayWord();
// 是否显示中文: shows or hides the meaning at once.
void onToggleTrainerChinese();

// A new main window starts with a trainer of its own.
void startWordTrainer();
// Binds the trainer's handlers and adds startWordTrainer to the main window's start steps.
void installWordTrainer();

// The status line: "Unit 1共16个单词。目前错误0个" during a pass, "…共错误…" at its end.
std::string trainerStatus(std::string_view unitText, int wordCount, int wrongCount, bool passOver);
// One line of the wrong list: the word and its meaning with nothing between, then CR LF.
std::string wrongEntry(std::string_view answer, std::string_view meaning);
// The text of the wrong-word box at the end of a pass: each entry followed by CR LF, so the
// entries stand apart by an empty line.
std::string wrongListText(const std::vector<std::string>& entries);

}  // namespace vocab
