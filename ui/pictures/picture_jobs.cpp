#include "ui/pictures/picture_jobs.h"

#include <algorithm>

namespace ui {

PictureJobs::PictureJobs(int threads) {
  const int count = std::max(1, threads);
  workers_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

PictureJobs::~PictureJobs() {
  cancelPending();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::shared_future<Picture> PictureJobs::decodeAsync(std::span<const std::uint8_t> bytes,
                                                     int width, int height, Done done) {
  Job job{bytes, width, height, std::move(done), {}};
  std::shared_future<Picture> future = job.result.get_future().share();
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
  return future;
}

void PictureJobs::cancelPending() {
  std::deque<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(queue_);
  }
  for (Job& job : dropped) job.result.set_value(Picture{});
}

void PictureJobs::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and nothing left
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    Picture picture;
    try {
      picture = decodeScaled(job.bytes, job.width, job.height);
    } catch (...) {
      // Only allocation can throw here; the waiting view then shows nothing, as for bad data.
    }
    job.result.set_value(picture);
    if (job.done) job.done(picture);
  }
}

PictureJobs& pictureJobs() {
  static PictureJobs jobs(2);
  return jobs;
}

std::shared_future<Picture> decodeAsync(std::span<const std::uint8_t> bytes, int width,
                                        int height) {
  return pictureJobs().decodeAsync(bytes, width, height);
}

}  // namespace ui
