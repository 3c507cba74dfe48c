/*
 * Splits a CR LF block into alternating English and Chinese sequences and joins them back, and
 * reports when the two sequences differ in length. Joining the result of a split gives the
 * original block whenever English has as many lines as Chinese, or one more.
 */
#include "content/bilingual.h"

#include "ui/message_box.h"

namespace content {

namespace {
constexpr std::string_view lineEnd = "\r\n";
}

Pairs splitPairs(std::string_view block) {
  Pairs pairs;
  int lineNumber = 0;
  while (!block.empty()) {
    const auto end = block.find(lineEnd);
    const std::string_view line = block.substr(0, end);
    ++lineNumber;
    (lineNumber % 2 != 0 ? pairs.english : pairs.chinese).append(std::string(line));
    if (end == std::string_view::npos) break;
    block.remove_prefix(end + lineEnd.size());
  }
  return pairs;
}

BilingualBlock joinPairs(const Pairs& pairs) {
  BilingualBlock block;
  const int lines = pairs.english.size() + pairs.chinese.size();
  for (int i = 1; i <= lines; ++i) {
    if (i > 1) block += lineEnd;
    // The indices start at 1: i = 1 reads english[1], i = 2 chinese[1], i = 3 english[2].
    block += (i % 2 != 0) ? pairs.english[(i + 1) / 2] : pairs.chinese[i / 2];
  }
  return block;
}

bool checkPairCounts(const Seq<std::string>& english, const Seq<std::string>& chinese, const std::string& message,
                     const MessageSink& show) {
  if (english.size() == chinese.size()) return true;
  if (show) show(message);
  return false;
}

bool checkPairCounts(const Seq<std::string>& english, const Seq<std::string>& chinese, const std::string& message) {
  // Routes the message to the message-box service instead of a caller's sink.
  return checkPairCounts(english, chinese, message, [](const std::string& text) { ui::messageBox(text); });
}

}  // namespace content
