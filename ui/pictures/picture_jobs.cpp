#include "ui/pictures/picture_jobs.h"

#include <algorithm>

#include <QCoreApplication>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace ui {

PictureJobs::PictureJobs(int threads, std::function<void()> onStart)
    : threads_(std::max(1, threads)), onStart_(std::move(onStart)) {}

PictureJobs::~PictureJobs() { stop(); }

PictureJobs::Queued PictureJobs::queue(std::span<const std::uint8_t> bytes, int width, int height,
                                       Done done) {
  Job job{0, bytes, width, height, std::move(done), {}};
  Queued queued{job.result.get_future().share(), 0};
  bool started = false;
  {
    std::lock_guard lock(mutex_);
    job.id = queued.id = ++lastId_;
    queue_.push_back(std::move(job));
    if (workers_.empty()) {
      for (int i = 0; i < threads_; ++i) workers_.emplace_back([this, g = generation_] { work(g); });
      started = true;
    }
  }
  wake_.notify_one();
  if (started && onStart_) onStart_();
  return queued;
}

bool PictureJobs::cancel(JobId id) {
  Job dropped;
  {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(queue_.begin(), queue_.end(), [id](const Job& j) { return j.id == id; });
    if (it == queue_.end()) return false;
    dropped = std::move(*it);
    queue_.erase(it);
  }
  dropped.result.set_value(Picture{});
  return true;
}

void PictureJobs::cancelPending() {
  std::deque<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(queue_);
  }
  for (Job& job : dropped) job.result.set_value(Picture{});
}

void PictureJobs::stop() {
  std::lock_guard one(stopping_);
  std::vector<std::thread> workers;
  std::deque<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(queue_);
    workers.swap(workers_);
    ++generation_;
    // Under the lock, so that no job queued for the next workers can wake one of these instead.
    wake_.notify_all();
  }
  for (Job& job : dropped) job.result.set_value(Picture{});
  for (std::thread& worker : workers) worker.join();
}

bool PictureJobs::running() {
  std::lock_guard lock(mutex_);
  return !workers_.empty();
}

int PictureJobs::queuedCount() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(queue_.size());
}

void PictureJobs::work(std::uint64_t generation) {
#if defined(__linux__)
  // Decoding ahead must not slow the page being turned: the user-interface thread (which also
  // decodes a draft when a picture is not ready) goes first, by far. At a nice of 5 two workers
  // still took enough of a two-core machine to stretch a jump in full screen by a third. Linux
  // gives each thread its own nice; the lowest still decodes at once on a machine at rest.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return generation_ != generation || !queue_.empty(); });
      if (generation_ != generation) return;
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

namespace {

void stopProgramPool() { pictureJobs().stop(); }

// Qt runs a post routine once, first thing in the application object's destructor (before its
// image thread pool goes), so it is added again at every start of the workers.
void stopWithTheApplication() {
  if (QCoreApplication::instance() == nullptr) return;
  qRemovePostRoutine(stopProgramPool);
  qAddPostRoutine(stopProgramPool);
}

}  // namespace

PictureJobs& pictureJobs() {
  static PictureJobs jobs(2, stopWithTheApplication);
  return jobs;
}

std::shared_future<Picture> decodeAsync(std::span<const std::uint8_t> bytes, int width,
                                        int height) {
  return pictureJobs().decodeAsync(bytes, width, height);
}

}  // namespace ui
