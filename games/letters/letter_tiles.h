#pragma once

// The letter tiles of a word: the rule behind the tile row, without any window.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace games::letters {

inline constexpr int kTileCount = 15;

// The word cut into the letters a pupil clicks, in order. A blank is a letter like any other
// ("maths book" has ten); a Chinese character would be one letter, never half of one.
std::vector<std::string> wordLetters(std::string_view word);

// Draws a whole number from a … b (the program's random source).
using Draw = std::function<int(int a, int b)>;

// The captions of the leftmost tiles, tile 1 (leftmost) first: a random order of the word's
// letters. The rightmost of them is filled first, each with a letter drawn from those left.
// nullopt for a word with more letters than the row has tiles.
std::optional<std::vector<std::string>> shuffledTiles(std::string_view word, const Draw& draw);

}  // namespace games::letters
