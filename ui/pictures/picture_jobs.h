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
// first, first. The workers start with the first job and again with the first job after stop().
class PictureJobs {
 public:
  // Runs on the worker thread once the picture is decoded (a view posts its repaint from here).
  using Done = std::function<void(const Picture&)>;
  using JobId = std::uint64_t;

  struct Queued {
    std::shared_future<Picture> picture;
    JobId id = 0;  // for cancel()
  };

  // `onStart` runs whenever the workers start (on the thread that queued the job).
  explicit PictureJobs(int threads = 2, std::function<void()> onStart = {});
  ~PictureJobs();  // as stop()
  PictureJobs(const PictureJobs&) = delete;
  PictureJobs& operator=(const PictureJobs&) = delete;

  // decodeScaled(bytes, width, height) on a worker. The bytes must stay valid until the future
  // is ready (the built-in content lives for the whole run).
  Queued queue(std::span<const std::uint8_t> bytes, int width, int height, Done done = {});
  std::shared_future<Picture> decodeAsync(std::span<const std::uint8_t> bytes, int width,
                                          int height, Done done = {}) {
    return queue(bytes, width, height, std::move(done)).picture;
  }

  // A job not yet started is dropped: its future becomes ready with a null picture and its
  // callback does not run. False when it has started (or finished) already.
  bool cancel(JobId id);
  // Every job not yet started is dropped so.
  void cancelPending();
  // Drops the jobs not yet started, lets the running ones finish and joins the workers. A job
  // queued afterwards starts the workers again.
  void stop();

  int threadCount() const { return threads_; }
  // True from the first job until stop().
  bool running();
  // Jobs not yet started.
  int queuedCount();

 private:
  struct Job {
    JobId id = 0;
    std::span<const std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    Done done;
    std::promise<Picture> result;
  };

  // A worker ends once stop() has moved on to a newer generation.
  void work(std::uint64_t generation);

  const int threads_;
  const std::function<void()> onStart_;
  std::mutex stopping_;  // one stop() at a time
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  JobId lastId_ = 0;
  std::uint64_t generation_ = 0;
  std::vector<std::thread> workers_;
};

// The program's shared pool of two decoding threads, created on first use. It stops when the
// application object is destroyed: a decode must not be left scaling on Qt's image thread pool,
// which goes with the application.
PictureJobs& pictureJobs();

// pictureJobs().decodeAsync(bytes, width, height).
std::shared_future<Picture> decodeAsync(std::span<const std::uint8_t> bytes, int width,
                                        int height);

}  // namespace ui
