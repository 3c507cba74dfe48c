#pragma once

// The sentence ordering window: one sentence of the page shown, its words shuffled on a row of
// slots; the pupil clicks them in order and submits.
namespace games::ordering {

// The toolbar button: copies the page's texts and opens the window modally.
void openOrdering();
// Window created and "下一题": a new sentence.
void startOrderingGame();
void orderingWordClick();
void orderingSubmit();
void orderingRedo();
void orderingShowAnswer();
void orderingListenAgain();
void orderingExit();
// The two check boxes only rename themselves; the game reads them at its next start.
void onToggleVoice();
void onToggleOrderingTranslation();

// Binds every handler name the window's design and the toolbar use.
void registerOrderingGame();

}  // namespace games::ordering
