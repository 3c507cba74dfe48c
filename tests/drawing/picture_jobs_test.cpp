#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "encoded_images.h"
#include "ui/pictures/picture_jobs.h"

namespace {

using testing_support::Bytes;

TEST(PictureJobs, DecodesEveryQueuedPictureAtItsSize) {
  std::vector<Bytes> files;
  for (int i = 0; i < 9; ++i) {
    QImage image(40 + i, 30, QImage::Format_RGB32);
    image.fill(QColor(i * 25, 100, 50));
    files.push_back(testing_support::encode(image, i % 2 ? "PNG" : "JPG"));
  }
  ui::PictureJobs jobs(2);
  EXPECT_EQ(jobs.threadCount(), 2);
  std::atomic<int> called{0};
  std::vector<std::shared_future<ui::Picture>> results;
  for (int i = 0; i < 9; ++i)
    results.push_back(jobs.decodeAsync(files[static_cast<std::size_t>(i)], 20 + i, 10,
                                       [&](const ui::Picture&) { ++called; }));
  for (int i = 0; i < 9; ++i) {
    const ui::Picture picture = results[static_cast<std::size_t>(i)].get();
    ASSERT_FALSE(picture.isNull()) << i;
    EXPECT_EQ(picture.width(), 20 + i);
    EXPECT_EQ(picture.height(), 10);
    EXPECT_NEAR(qRed(picture.image().pixel(5, 5)), i * 25, 12) << "picture " << i;
  }
  // The callback runs after the value is set, so it may trail the last get() a little.
  for (int spins = 0; called < 9 && spins < 1000; ++spins)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(called, 9);
}

TEST(PictureJobs, BadDataGivesANullPictureNotAHang) {
  const Bytes garbage(100, 0x42);
  ui::PictureJobs jobs(1);
  EXPECT_TRUE(jobs.decodeAsync(garbage, 10, 10).get().isNull());
}

TEST(PictureJobs, CancellingDropsWorkNotYetStarted) {
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  const Bytes file = testing_support::encode(image, "PNG");
  std::promise<void> firstDone, release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> called{0};
  std::vector<std::shared_future<ui::Picture>> results;
  {
    ui::PictureJobs jobs(1);
    // The first job holds the only worker in its callback until the rest are cancelled.
    results.push_back(jobs.decodeAsync(file, 0, 0, [&](const ui::Picture&) {
      ++called;
      firstDone.set_value();
      released.wait();
    }));
    for (int i = 0; i < 5; ++i)
      results.push_back(jobs.decodeAsync(file, 0, 0, [&](const ui::Picture&) { ++called; }));
    firstDone.get_future().wait();
    jobs.cancelPending();
    release.set_value();
  }
  ASSERT_FALSE(results[0].get().isNull());
  for (std::size_t i = 1; i < results.size(); ++i) {
    ASSERT_EQ(results[i].wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_TRUE(results[i].get().isNull());
  }
  EXPECT_EQ(called, 1);
}

TEST(PictureJobs, SharedPoolDecodes) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::yellow);
  const Bytes file = testing_support::encode(image, "JPG");
  EXPECT_EQ(ui::decodeAsync(file, 8, 8).get().width(), 8);
}

}  // namespace
