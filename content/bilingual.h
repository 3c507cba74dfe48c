#pragma once

// Bilingual text blocks: CR LF separated lines, English and Chinese alternating ("$" = a slot with
// a clip but no text on that side; only the consumers give it that meaning).

#include <functional>
#include <string>
#include <string_view>

#include "content/sequence.h"

namespace content {

using BilingualBlock = std::string;

struct Pairs {
  Seq<std::string> english;  // odd lines
  Seq<std::string> chinese;  // even lines
};

// Cuts at CR LF only (a lone LF stays inside its line); an empty block gives no lines, a final
// CR LF gives no empty last line, empty inner lines are kept. Never fails.
Pairs splitPairs(std::string_view block);

// The block of the given lines: English, CR LF, Chinese, CR LF, …, no CR LF after the last line.
// English may be one entry longer than Chinese (an odd block); any other mismatch is a bad index.
BilingualBlock joinPairs(const Pairs& pairs);

// Shows a one-line message.
using MessageSink = std::function<void(const std::string&)>;

// Shows `message` when the two sequences differ in length; the caller goes on either way.
// Returns whether the lengths agree.
bool checkPairCounts(const Seq<std::string>& english, const Seq<std::string>& chinese, const std::string& message,
                     const MessageSink& show);
// The same through the message-box service (OK button, title "信息：").
bool checkPairCounts(const Seq<std::string>& english, const Seq<std::string>& chinese, const std::string& message);

}  // namespace content
