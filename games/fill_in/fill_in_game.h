#pragma once

// The fill-in-the-blank window: a sentence of the page shown with one word covered by an edit
// box; the pupil types the word.
namespace games::fill_in {

// The toolbar button: copies the page's texts and opens the window modally.
void openFillIn();
// A new sentence and word, with the flags as they are.
void newQuestion();
// The typed word against the hidden one: praise and a new question, or encouragement and
// another try.
void checkAnswer();

// Binds every handler name the window's design and the toolbar use.
void registerFillInGame();

}  // namespace games::fill_in
