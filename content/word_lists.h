#pragma once

// The six unit word lists and the page texts, split as every consumer splits them.

#include <string>

#include "content/bilingual.h"
#include "content/sequence.h"
#include "media/clip.h"

namespace content {

struct WordList {
  Seq<std::string> english;
  Seq<std::string> chinese;
  Seq<media::Clip> clips;  // clip i speaks english[i]
};

// The stored block of unit 1–6; "" for any other number.
const BilingualBlock& unitWordBlock(int unit);

// The stored block of unit 1–6 split into its English and Chinese lines (no clips).
Pairs unitWordPairs(int unit);

// Unit 1–6: its words, meanings and word clips; any other unit: empty sequences.
WordList loadUnitWordList(int unit);

// Page 0–33: the English and Chinese lines of its text block; any other index: empty sequences.
Pairs loadPageText(int pageIndex);

}  // namespace content
