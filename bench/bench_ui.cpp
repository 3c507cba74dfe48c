// Opening a window as large as the main window: 1,000 transparent labels over a full-size page
// picture, built from its design and painted once.
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "bench/qt_bench_main.h"
#include "ui/design.h"
#include "ui/testing/test_services.h"
#include "ui/view/widget_access.h"
#include "ui/windows.h"

namespace {

// Built once on first call and kept in a static, so the span handed to the picture source below
// points at the same bytes on every call: a 2150 × 1530 page, filled pale and crossed by an 18 px
// band every 40 px, saved as JPEG at quality 85 through Qt's image writer.
std::vector<std::uint8_t>& pagePicture() {
  static std::vector<std::uint8_t> bytes = [] {
    QImage page(2150, 1530, QImage::Format_RGB32);
    page.fill(QColor(250, 245, 230));
    QPainter p(&page);
    for (int y = 0; y < page.height(); y += 40) p.fillRect(0, y, page.width(), 18, QColor(200, 220, 240));
    p.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "JPEG", 85);
    return std::vector<std::uint8_t>(data.begin(), data.end());
  }();
  return bytes;
}

// Lays out 1,000 labels in 40 columns of 20 px and 25 rows of 21 px over an 800 × 540 picture box;
// for example label 41 (i = 40) lands at left 0, top 21, and the last (i = 999) at left 780, top
// 504, so all fit inside the box.
void registerBigWindow() {
  ui::WindowDesign d;
  d.name = "BenchWindow";
  d.width = 800;
  d.height = 600;
  ui::ControlDesign page;
  page.kind = ui::Kind::PicBox;
  page.name = "图片框底图1";
  page.width = 800;
  page.height = 540;
  page.picture = "bench-page";
  d.add(page);
  for (int i = 0; i < 1000; ++i) {
    ui::ControlDesign label;
    label.kind = ui::Kind::TransLabel;
    label.name = "透明标签页6_" + std::to_string(i + 1);
    label.parent = "图片框底图1";
    label.left = (i % 40) * 20;
    label.top = (i / 40) * 21;
    label.width = 18;
    label.height = 18;
    label.tag = "6";
    // Every tenth label (i = 0, 10, 20, …) gets a caption, 100 in all, so painting covers both
    // empty and captioned labels.
    label.caption = i % 10 == 0 ? "hi" : "";
    label.bind(ui::Event::MouseDown, "onHotspotClick");
    d.add(label);
  }
  ui::registerDesign(std::move(d));
}

void BM_OpenWindowWithThousandLabels(benchmark::State& state) {
  ui::testing::TestServices services;
  // The lambda ignores the requested name, so "bench-page", and any other picture the window asks
  // for, gets the same JPEG.
  ui::setPictureSource([](std::string_view) { return std::span<const std::uint8_t>(pagePicture()); });
  registerBigWindow();
  const ui::WindowId id = ui::windowId("BenchWindow");
  for (auto _ : state) {
    ui::loadWindow(id);
    QApplication::processEvents();  // what the event loop does first: polish, lay out, show
    QWidget* top = ui::view::widgetOf(ui::control(ui::windowRef(id)));
    QPixmap shot = top->grab();  // paints the picture and every label once
    benchmark::DoNotOptimize(shot);
    // Closing the window and flushing its deleted widgets happen outside the timing, so each
    // measured iteration starts with the window unloaded and the previous widgets gone.
    state.PauseTiming();
    ui::closeWindow(id);
    ui::testing::flushDeletedWidgets();
    state.ResumeTiming();
  }
  // Resets the picture source to empty so that the next benchmark does not decode this page's
  // JPEG.
  ui::setPictureSource({});
}
BENCHMARK(BM_OpenWindowWithThousandLabels)->Unit(benchmark::kMillisecond);

void BM_BuildWindowWithoutPainting(benchmark::State& state) {
  ui::testing::TestServices services;
  registerBigWindow();
  const ui::WindowId id = ui::windowId("BenchWindow");
  for (auto _ : state) {
    ui::loadWindow(id);
    // The pause also covers the event processing, so only loadWindow itself is timed here, with no
    // layout or painting.
    state.PauseTiming();
    // Posted events left unprocessed make deleting the widgets quadratic.
    QApplication::processEvents();
    ui::closeWindow(id);
    ui::testing::flushDeletedWidgets();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildWindowWithoutPainting)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
