#pragma once

// The letter game window: a unit's words, one at a time, spelled from shuffled letter tiles.
namespace games::letters {

// The toolbar's opener, the window's handlers and the word-translation switch.
void registerHandlers();

}  // namespace games::letters
