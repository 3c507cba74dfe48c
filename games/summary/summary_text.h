#pragma once

// The texts of the two end-of-pass messages: plain rules, so the windows only show them.

#include <string>
#include <vector>

namespace games::summary {

struct SummaryMessage {
  std::string title;
  std::string text;
  bool listMistakes = false;  // the mistake window follows the message
};

// The letter game's summary of a unit of `total` words with `mistakes` wrong or skipped ones.
SummaryMessage letterSummary(int total, int mistakes);

// The one-minute challenge's summary. plainTitle: the all-right message goes without a title
// (the English-to-Chinese window shows it so); otherwise it has the default title.
SummaryMessage minuteSummary(int right, int mistakes, bool plainTitle);

// What the mistake window shows: every entry on a line of its own, each line ended by CR LF.
std::string mistakeLines(const std::vector<std::string>& entries);

}  // namespace games::summary
