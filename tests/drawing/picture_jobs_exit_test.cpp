#include <gtest/gtest.h>

#include <cstdio>
#include <future>
#include <vector>
#include <thread>

#include <QCoreApplication>

#include "encoded_images.h"
#include "ui/pictures/picture_jobs.h"
#include "ui/testing/own_process.h"

namespace {

using testing_support::Bytes;

// Run alone by the test below: the program's pool is left with a long queue of big decodes, and
// main() returns, destroying the application object.
TEST(ProgramPictureJobs, DISABLED_LeftWithAQueueAsTheApplicationGoes) {
  ui::testing::expectPictureWorkersStoppedWhenTheApplicationGoes();
  static const Bytes spread = testing_support::encode(
      testing_support::twoColourImage(2150, 1530, Qt::darkBlue, Qt::yellow), "JPG", 85);
  static std::vector<std::shared_future<ui::Picture>> pictures;
  for (int i = 0; i < 100; ++i) pictures.push_back(ui::decodeAsync(spread, 1024 - i, 708));
  // Some are being decoded, scaling on Qt's image threads, as the application goes.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] {
    int dropped = 0;
    for (const auto& p : pictures) {
      if (p.wait_for(std::chrono::seconds(0)) == std::future_status::ready && p.get().isNull()) ++dropped;
    }
    std::printf("dropped %d\n", dropped);
  });
}

TEST(ProgramPictureJobs, StopAsTheApplicationGoesSoTheProcessEndsWithZero) {
  const ui::testing::OwnProcessRun run =
      ui::testing::runTestInOwnProcess("ProgramPictureJobs.DISABLED_LeftWithAQueueAsTheApplicationGoes");
  ASSERT_TRUE(run.passed()) << run.output;
  int dropped = 0;
  const auto at = run.output.find("dropped ");
  ASSERT_NE(at, std::string::npos) << run.output;
  std::sscanf(run.output.c_str() + at, "dropped %d", &dropped);
  EXPECT_GT(dropped, 0) << "the queue was still long when the application went";
  RecordProperty("child_ms", static_cast<int>(run.elapsedMs));
}

}  // namespace
