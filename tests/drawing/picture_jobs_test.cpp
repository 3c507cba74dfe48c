/*
 * Tests PictureJobs, a decode pool with a set number of threads. decodeAsync and queue return
 * shared futures, and an optional callback runs after each result is set. cancel, cancelPending
 * and stop settle jobs that have not started with null pictures. HeldWorkers occupies the worker
 * with a job of its own so that jobs queued later wait, which lets cancelling be tested before
 * they start. The last test uses the program-wide ui::decodeAsync instead of a local pool.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "encoded_images.h"
#include "ui/pictures/picture_jobs.h"
#include "ui/testing/held_workers.h"

namespace {

using testing_support::Bytes;

TEST(PictureJobs, DecodesEveryQueuedPictureAtItsSize) {
  std::vector<Bytes> files;
  // There are nine files, alternating JPEG and PNG. Each is a flat colour with red i * 25 (0 to
  // 200), so each result can be matched to its job by colour.
  for (int i = 0; i < 9; ++i) {
    QImage image(40 + i, 30, QImage::Format_RGB32);
    image.fill(QColor(i * 25, 100, 50));
    files.push_back(testing_support::encode(image, i % 2 ? "PNG" : "JPG"));
  }
  ui::PictureJobs jobs(2);
  EXPECT_EQ(jobs.threadCount(), 2);
  std::atomic<int> called{0};
  std::vector<std::shared_future<ui::Picture>> results;
  // Target widths of 20 + i differ per job, so a picture handed to the wrong future fails the
  // width check.
  for (int i = 0; i < 9; ++i)
    results.push_back(jobs.decodeAsync(files[static_cast<std::size_t>(i)], 20 + i, 10,
                                       [&](const ui::Picture&) { ++called; }));
  for (int i = 0; i < 9; ++i) {
    const ui::Picture picture = results[static_cast<std::size_t>(i)].get();
    ASSERT_FALSE(picture.isNull()) << i;
    EXPECT_EQ(picture.width(), 20 + i);
    EXPECT_EQ(picture.height(), 10);
    // The tolerance of 12 allows for JPEG's colour loss on the even-numbered files.
    EXPECT_NEAR(qRed(picture.image().pixel(5, 5)), i * 25, 12) << "picture " << i;
  }
  // The callback runs after the value is set, so it may trail the last get() a little.
  for (int spins = 0; called < 9 && spins < 1000; ++spins)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(called, 9);
}

TEST(PictureJobs, BadDataGivesANullPictureNotAHang) {
  // Bytes that decode to nothing must still settle the future; otherwise get() would block for
  // good.
  const Bytes garbage(100, 0x42);
  ui::PictureJobs jobs(1);
  EXPECT_TRUE(jobs.decodeAsync(garbage, 10, 10).get().isNull());
}

Bytes smallPng() {
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  return testing_support::encode(image, "PNG");
}

bool ready(const std::shared_future<ui::Picture>& f) {
  return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TEST(PictureJobs, CancellingDropsWorkNotYetStarted) {
  const Bytes file = smallPng();
  std::atomic<int> called{0};
  std::vector<std::shared_future<ui::Picture>> results;
  {
    ui::PictureJobs jobs(1);
    // With the single worker held on its own job, the five jobs queued next cannot start before
    // cancelPending.
    ui::testing::HeldWorkers held(jobs, file);
    results.push_back(held.holdingJobs()[0]);
    for (int i = 0; i < 5; ++i)
      results.push_back(jobs.decodeAsync(file, 0, 0, [&](const ui::Picture&) { ++called; }));
    jobs.cancelPending();
  }
  // The held job had already started, so cancelling left it to finish with a real picture.
  ASSERT_FALSE(results[0].get().isNull());
  for (std::size_t i = 1; i < results.size(); ++i) {
    // Cancelled futures are already settled and null, and their callbacks never run, so called
    // stays 0.
    ASSERT_TRUE(ready(results[i]));
    EXPECT_TRUE(results[i].get().isNull());
  }
  EXPECT_EQ(called, 0);
}

TEST(PictureJobs, CancellingOneJobDropsOnlyThatOneAndOnlyBeforeItStarts) {
  const Bytes file = smallPng();
  ui::PictureJobs jobs(1);
  ui::testing::HeldWorkers held(jobs, file);
  const ui::PictureJobs::Queued a = jobs.queue(file, 30, 20);
  const ui::PictureJobs::Queued b = jobs.queue(file, 30, 20);
  // cancel returns true only while the job is still queued. A second cancel of a, or a cancel of b
  // after it has finished, returns false.
  EXPECT_TRUE(jobs.cancel(a.id));
  ASSERT_TRUE(ready(a.picture));
  EXPECT_TRUE(a.picture.get().isNull());
  EXPECT_FALSE(jobs.cancel(a.id)) << "gone already";
  // b stays pending until the held worker is released, then decodes normally.
  EXPECT_FALSE(ready(b.picture));
  held.release();
  EXPECT_EQ(b.picture.get().width(), 30);
  EXPECT_FALSE(jobs.cancel(b.id)) << "done";
}

TEST(PictureJobs, StopDropsTheQueueFinishesTheRunningJobAndALaterJobStartsTheWorkersAgain) {
  const Bytes file = smallPng();
  int starts = 0;
  // The second argument runs each time the worker threads start, so starts counts the starts.
  ui::PictureJobs jobs(1, [&] { ++starts; });
  EXPECT_FALSE(jobs.running()) << "no threads before the first job";
  std::shared_future<ui::Picture> queued;
  std::shared_future<ui::Picture> running;
  {
    ui::testing::HeldWorkers held(jobs, file);
    running = held.holdingJobs()[0];
    queued = jobs.decodeAsync(file, 30, 20);
    EXPECT_EQ(starts, 1);
    // stop() waits for the running job, so it runs on another thread while this one releases the
    // held worker.
    std::thread stopper([&] { jobs.stop(); });
    // stop() drops the queued job at once, then waits for the held one.
    while (!ready(queued)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    held.release();
    stopper.join();
  }
  EXPECT_TRUE(queued.get().isNull());
  EXPECT_FALSE(running.get().isNull());
  EXPECT_FALSE(jobs.running());
  // A job after stop starts the threads again, which makes starts 2.
  EXPECT_EQ(jobs.decodeAsync(file, 30, 20).get().width(), 30);
  EXPECT_EQ(starts, 2);
  EXPECT_TRUE(jobs.running());
}

TEST(PictureJobs, SharedPoolDecodes) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::yellow);
  const Bytes file = testing_support::encode(image, "JPG");
  // This uses the program's shared pool rather than a local PictureJobs.
  EXPECT_EQ(ui::decodeAsync(file, 8, 8).get().width(), 8);
}

}  // namespace
