#pragma once

#include "ui/clock.h"

namespace testing_support {

// Time moves only when the test says so.
class ManualClock : public ui::Clock {
 public:
  std::int64_t nowMs() const override { return now_; }
  void delay(std::int64_t ms) override { now_ += ms; }
  void advance(std::int64_t ms) { now_ += ms; }

 private:
  std::int64_t now_ = 1'000'000;
};

}  // namespace testing_support
