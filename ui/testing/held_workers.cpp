/*
 * Blocks every worker of a picture pool inside one job callback each, until release() fulfils a
 * promise shared with those callbacks.
 */
#include "ui/testing/held_workers.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace ui::testing {

struct HeldWorkers::Gate {
  std::atomic<int> holding{0};
  std::promise<void> open;
  std::shared_future<void> opened = open.get_future().share();
  bool openSent = false;
};

HeldWorkers::HeldWorkers(PictureJobs& jobs, std::span<const std::uint8_t> bytes)
    : gate_(std::make_shared<Gate>()) {
  for (int i = 0; i < jobs.threadCount(); ++i) {
    holding_.push_back(jobs.decodeAsync(bytes, 0, 0, [gate = gate_](const Picture&) {
      ++gate->holding;
      gate->opened.wait();
    }));
  }
  while (gate_->holding < jobs.threadCount()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HeldWorkers::~HeldWorkers() { release(); }

void HeldWorkers::release() {
  // The flag stops a second set_value, which would throw, when release() is followed by the
  // destructor.
  if (gate_->openSent) return;
  gate_->openSent = true;
  gate_->open.set_value();
}

}  // namespace ui::testing
