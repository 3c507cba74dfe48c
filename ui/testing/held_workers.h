#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "ui/pictures/picture_jobs.h"

namespace ui::testing {

// Workers of a picture pool held in the callbacks of jobs of their own, so that the jobs queued
// behind them wait (to be counted or cancelled) until release().
class HeldWorkers {
 public:
  // Holds every worker of `jobs`; the holding jobs decode `bytes` first.
  explicit HeldWorkers(PictureJobs& jobs, std::span<const std::uint8_t> bytes = {});
  ~HeldWorkers();  // releases them
  HeldWorkers(const HeldWorkers&) = delete;
  HeldWorkers& operator=(const HeldWorkers&) = delete;

  void release();
  // What the holding jobs decoded; ready once released.
  const std::vector<std::shared_future<Picture>>& holdingJobs() const { return holding_; }

 private:
  struct Gate;
  std::shared_ptr<Gate> gate_;  // shared with the callbacks, which outlive this on their workers
  std::vector<std::shared_future<Picture>> holding_;
};

}  // namespace ui::testing
