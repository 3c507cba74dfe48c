#pragma once

// The end of a pass: the summary message and, when there were mistakes, the mistake window.
// Both are modal: they return once the pupil has confirmed the message and closed the window.

namespace games::summary {

// total: the unit's word count.
void showLetterSummary(int total);

// right: the caller's count of right answers, set to 0 once the summary has been shown.
// plainTitle: true for the English-to-Chinese window.
void showMinuteSummary(int& right, bool plainTitle);

// The mistake window, modal and without a parent; returns when it has closed.
void openMistakeWindow();

// The mistake window's created and closing handlers.
void registerHandlers();

}  // namespace games::summary
