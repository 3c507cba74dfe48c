#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <QImage>
#include <QWidget>

#include "tests/ui/ui_fixture.h"
#include "ui/design_parser.h"
#include "ui/pictures/picture_jobs.h"
#include "ui/testing/held_workers.h"
#include "ui/view/widget_access.h"

namespace {

int queued() { return ui::pictureJobs().queuedCount(); }

class PictureRequestTest : public UiTest {
 protected:
  void SetUp() override {
    ui::setPictureSource([](std::string_view asset) -> std::span<const std::uint8_t> {
      return asset == "test-page" ? redTestPage() : std::span<const std::uint8_t>();
    });
    ui::registerDesign(ui::parseDesign("window PictureForm rect=0,0,300,200\n"
                                       "PicBox 图片框甲 rect=0,0,100,100 picture=test-page\n"
                                       "PicBox 图片框乙 rect=100,0,100,100 picture=test-page\n",
                                       "test"));
  }
  void TearDown() override { ui::setPictureSource({}); }
};

TEST_F(PictureRequestTest, APictureAskedForAgainDropsOnlyItsOwnQueuedDecodeAndSoDoesAClosingWindow) {
  ui::testing::HeldWorkers held(ui::pictureJobs());
  const int before = queued();
  const ui::WindowId form = loadTestForm();  // one picture: "图片框_底图"
  ASSERT_EQ(queued(), before + 1);
  ASSERT_TRUE(ui::loadWindow("PictureForm"));
  ASSERT_EQ(queued(), before + 3);

  // Laid out again twice before its first decode began: only the last size is decoded.
  ui::moveControl(named("图片框_底图"), 0, 0, 300, 200);
  ui::moveControl(named("图片框_底图"), 0, 0, 320, 240);
  EXPECT_EQ(queued(), before + 3);

  ui::closeWindow(form);
  EXPECT_EQ(queued(), before + 2) << "the other window keeps its decodes";

  held.release();
  const QImage shown = ui::view::widgetOf(ui::control(ui::windowRef(ui::windowId("PictureForm"))))->grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(50, 50)), QColor(Qt::red));
  EXPECT_EQ(QColor(shown.pixel(150, 50)), QColor(Qt::red));
}

// Pages decoded ahead fill the queue as a pupil jumps to another unit; an icon or a button's face
// painted meanwhile must not wait for them (in full screen that was tens of milliseconds).
TEST_F(PictureRequestTest, ASmallPicturePaintsAtOnceWhileTheWorkersAreBusy) {
  using namespace std::chrono_literals;
  ui::testing::HeldWorkers held(ui::pictureJobs());
  std::promise<void> painted;
  std::atomic<bool> rescued{false};
  // Without this, a paint that waited for the workers would never end.
  std::thread rescue([&, done = painted.get_future()] {
    if (done.wait_for(5s) == std::future_status::timeout) {
      rescued = true;
      held.release();
    }
  });
  ASSERT_TRUE(ui::loadWindow("PictureForm"));
  const QImage shown = ui::view::widgetOf(ui::control(ui::windowRef(ui::windowId("PictureForm"))))->grab().toImage();
  EXPECT_FALSE(rescued) << "the paint waited for the busy workers";
  painted.set_value();
  rescue.join();
  EXPECT_EQ(QColor(shown.pixel(50, 50)), QColor(Qt::red));
  EXPECT_EQ(QColor(shown.pixel(150, 50)), QColor(Qt::red));
}

}  // namespace
