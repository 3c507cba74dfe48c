/*
 * Builds the summary messages as plain data; the caller decides how to show them and whether the
 * mistake window follows.
 */
#include "games/summary/summary_text.h"

#include "ui/message_box.h"

namespace games::summary {

namespace {
constexpr const char* kMistakeTitle = "错误情况";
}

SummaryMessage letterSummary(int total, int mistakes) {
  // With 30 words and 2 mistakes: "本课共30个单词,错误2个。继续努力哦！", with the mistake list shown afterwards.
  const std::string head = "本课共" + std::to_string(total) + "个单词,错误" + std::to_string(mistakes);
  if (mistakes > 0) return {kMistakeTitle, head + "个。继续努力哦！", true};
  return {kMistakeTitle, head + "个。继续保持哦！", false};
}

SummaryMessage minuteSummary(int right, int mistakes, bool plainTitle) {
  if (mistakes > 0) {
    return {kMistakeTitle,
            "一分钟内你正确" + std::to_string(right) + "个。\r\n错误" + std::to_string(mistakes) +
                "个。继续努力哦！错误情况如下：",
            true};
  }
  // The all-right message gets either an empty title or the default one, and never lists mistakes.
  return {plainTitle ? std::string() : std::string(ui::kDefaultMessageTitle),
          "太棒了！你竟然全对了，继续保持哦！", false};
}

std::string mistakeLines(const std::vector<std::string>& entries) {
  std::string lines;
  for (const std::string& entry : entries) lines += entry + "\r\n";
  return lines;
}

}  // namespace games::summary
