#pragma once

#include <cstdint>

namespace ui {

// Milliseconds for timers, blocking waits, animation and the random seed. The program uses one
// steady clock; tests install a manual clock whose delay() advances time at once.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t nowMs() const = 0;
  // Waits before the handler goes on. Nothing else of the program runs meanwhile: the pupil's
  // input and the program's timer ticks are held until the handler has returned. Sound keeps
  // playing on its own threads, and the real clock keeps the windows painting.
  virtual void delay(std::int64_t ms) = 0;
};

}  // namespace ui
