#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/sequence.h"
#include "ui/control_ref.h"

// 连读: the page shown is read aloud from its heading down, sentence by sentence. The sentence
// being read is marked on the page and its caption shown as a click would show it; the next one
// starts a short pause after the clip has sounded out.
namespace reader {

// Between one sentence's last sample and the next one's first, as a teacher draws breath.
inline constexpr int kReadingPauseMs = 600;

// The reading's state: one instance, reset with every main window.
struct ContinuousReading {
  bool reading = false;
  // The hotspot being read (or whose pause runs), 0 before the first.
  int current = 0;
  // Renewed at every start and stop: the end of a clip played by an earlier reading (or stopped
  // by this one) carries an older number and is ignored.
  std::uint64_t session = 0;
  // The hotspot label that carries the mark, if any.
  ui::ControlRef marked;
};

ContinuousReading& continuousReading();

// The hotspot numbers a reading goes through, in order: every pair that has an English text
// ("$" stands for none: a voice heard but not printed, nothing to follow on the page).
std::vector<int> readingOrder(const content::Seq<std::string>& english);

// The toolbar button: starts reading the page shown, or stops a reading under way.
void toggleContinuousReading();

// The pause timer's tick: the next sentence, or the end of the page.
void continueReading();

// Stops a reading under way at once: its sound, its pause, its mark. Does nothing (not even
// stopping other sounds) when nothing is being read. Everything that takes the pupil away from
// following the page calls it: a click on the page, a page change, an exercise, a game, the
// trainer.
void stopContinuousReading();

// Mouse-down on a page picture, anywhere but on a sentence.
void onPageClick();

// Binds toggleContinuousReading, continueReading and onPageClick, stops the reading at every
// page turn and section change, and resets it with every main window.
void installContinuousReading();

}  // namespace reader
