#include <QBuffer>
#include <QImage>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "tests/ui/ui_fixture.h"
#include "ui/design_parser.h"
#include "ui/pictures/picture_jobs.h"
#include "ui/view/widget_access.h"

namespace {

// Every worker of the program's pool held in a job's callback, so that the decodes the views ask
// for stay queued where the test can count them.
class HeldPool {
 public:
  HeldPool() {
    const int threads = ui::pictureJobs().threadCount();
    for (int i = 0; i < threads; ++i) {
      ui::pictureJobs().decodeAsync({}, 0, 0, [this](const ui::Picture&) {
        ++holding_;
        released_.wait();
      });
    }
    while (holding_ < threads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~HeldPool() { release(); }
  void release() {
    if (!releaseSent_) release_.set_value();
    releaseSent_ = true;
  }

 private:
  std::atomic<int> holding_{0};
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
  bool releaseSent_ = false;
};

int queued() { return ui::pictureJobs().queuedCount(); }

class PictureRequestTest : public UiTest {
 protected:
  void SetUp() override {
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QBuffer buffer(&page_);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    ui::setPictureSource([this](std::string_view asset) -> std::span<const std::uint8_t> {
      if (asset != "test-page") return {};
      return {reinterpret_cast<const std::uint8_t*>(page_.constData()), static_cast<std::size_t>(page_.size())};
    });
    ui::registerDesign(ui::parseDesign("window PictureForm rect=0,0,300,200\n"
                                       "PicBox 图片框甲 rect=0,0,100,100 picture=test-page\n"
                                       "PicBox 图片框乙 rect=100,0,100,100 picture=test-page\n",
                                       "test"));
  }
  void TearDown() override { ui::setPictureSource({}); }

  QByteArray page_;
};

TEST_F(PictureRequestTest, APictureAskedForAgainDropsOnlyItsOwnQueuedDecodeAndSoDoesAClosingWindow) {
  HeldPool held;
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

}  // namespace
