#pragma once

#include <cstdint>

namespace ui {

// Milliseconds for timers, blocking waits, animation and the random seed. The program uses one
// steady clock; tests install a manual clock whose delay() advances time at once.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t nowMs() const = 0;
  // Blocks the user-interface thread; sound keeps playing on its own threads.
  virtual void delay(std::int64_t ms) = 0;
};

}  // namespace ui
