#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "ui/pictures/picture.h"

namespace ui {

// Decodes pictures on worker threads so a window can start all its page pictures at once and wait
// only for the one it shows. Jobs run in the order they were queued; queue the picture shown
// first, first.
class PictureJobs {
 public:
  // Runs on the worker thread once the picture is decoded (a view posts its repaint from here).
  using Done = std::function<void(const Picture&)>;

  explicit PictureJobs(int threads = 2);
  // Pending jobs are cancelled (see cancelPending); a job being decoded is finished.
  ~PictureJobs();
  PictureJobs(const PictureJobs&) = delete;
  PictureJobs& operator=(const PictureJobs&) = delete;

  // decodeScaled(bytes, width, height) on a worker. The bytes must stay valid until the future
  // is ready (the built-in content lives for the whole run).
  std::shared_future<Picture> decodeAsync(std::span<const std::uint8_t> bytes, int width,
                                          int height, Done done = {});

  // Jobs not yet started are dropped; their futures become ready with a null picture and their
  // callbacks do not run. For a window that closes before its pictures were needed.
  void cancelPending();

  int threadCount() const { return static_cast<int>(workers_.size()); }

 private:
  struct Job {
    std::span<const std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    Done done;
    std::promise<Picture> result;
  };

  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// The program's shared pool of two decoding threads, created on first use.
PictureJobs& pictureJobs();

// pictureJobs().decodeAsync(bytes, width, height).
std::shared_future<Picture> decodeAsync(std::span<const std::uint8_t> bytes, int width,
                                        int height);

}  // namespace ui
