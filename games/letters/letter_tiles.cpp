/*
 * Cuts a word into clickable letters and shuffles them. wordLetters walks the word by 1-based byte
 * positions. shuffledTiles draws from the letters still left and fills its result from the end.
 */
#include "games/letters/letter_tiles.h"

#include "content/text.h"

namespace games::letters {

std::vector<std::string> wordLetters(std::string_view word) {
  std::vector<std::string> letters;
  const int bytes = content::text::length(word);
  for (int position = 1; position <= bytes;) {
    // One byte is a whole ASCII letter; a cut never splits a wider character, so ask for two.
    std::string letter = content::text::middle(word, position, 1);
    if (letter.empty()) letter = content::text::middle(word, position, 2);
    // If neither cut gives anything, the word ends at that position instead of looping forever.
    if (letter.empty()) break;
    position += content::text::length(letter);
    letters.push_back(std::move(letter));
  }
  return letters;
}

std::optional<std::vector<std::string>> shuffledTiles(std::string_view word, const Draw& draw) {
  std::vector<std::string> rest = wordLetters(word);
  const int n = static_cast<int>(rest.size());
  if (n > kTileCount) return std::nullopt;
  std::vector<std::string> tiles(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k) {
    // Example for "ab" with draws of 1 each time: "a" goes to index 1 and then "b" to index 0,
    // giving "b","a".
    const int r = draw(1, static_cast<int>(rest.size()));
    const auto picked = rest.begin() + (r - 1);
    tiles[static_cast<std::size_t>(n - k)] = std::move(*picked);
    rest.erase(picked);
  }
  return tiles;
}

}  // namespace games::letters
