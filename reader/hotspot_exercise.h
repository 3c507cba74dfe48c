#pragma once

#include <string_view>

// The two exercises on a book page's own hotspots: 找一找 shows a Chinese text and the pupil
// clicks where it is printed; 练一练 plays a recording and the pupil clicks where it is printed.
// While one runs, the page's click catcher covers the page picture and takes every click.
namespace reader {

// "可用" enables every click catcher of the main window; anything else ("不可用") disables them.
// Either way each catcher takes the size of the page picture, so an enabled one covers the page.
void setCatchersEnabled(std::string_view state);

// The toolbar buttons: collect the page's hotspot rectangles, play the instruction, wait, then
// ask the first target. Pressed while an exercise runs, they start again on the page shown.
void startFind();
void startPractice();

// Mouse-down on a click catcher; x, y relative to the catcher, as the event delivers them.
void onExerciseClick(int x, int y);

// Draw the next target at random among those not yet found, skipping placeholders ("$"), and
// present it (find: the text as a prompt; practice: its recording).
void nextFindTarget();
void nextPracticeTarget();

// Judge a click at x, y in page-picture pixels (the hotspots' own origin).
void onFindClick(int x, int y);
void onPracticeClick(int x, int y);

// Ends a running exercise, if any: the catchers let clicks through to the hotspots again and
// nothing is left to find. Safe to call at any time, also when the main window is not open.
void endExercise();

// Binds startFind, startPractice and onExerciseClick, and adds endExercise to the page viewer's
// page-turn and section-change steps. Call it after the modules whose page-change steps must run
// first (the answer checking hides its marks before an exercise ends).
void installHotspotExercises();

}  // namespace reader
