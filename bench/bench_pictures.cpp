// Picture decoding for the book spreads, and painting the moving flowers.
// Run by hand, e.g. `build/bench_pictures --benchmark_repetitions=5`; without a display set
// QT_QPA_PLATFORM=offscreen (the stage needs fonts, which need an application object).
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <cstdint>
#include <future>
#include <vector>

#include "ui/animation/stage.h"
#include "ui/animation/stage_painter.h"
#include "ui/pictures/picture.h"
#include "ui/pictures/picture_jobs.h"
#include "ui/pictures/resample.h"

namespace {

constexpr int kSpreadWidth = 2150, kSpreadHeight = 1530;
constexpr int kShownWidth = 800, kShownHeight = 540;
constexpr int kPagePictures = 37;

// A spread-sized picture with the kind of content the book has: flat areas, gradients, edges.
QImage paintedSpread() {
  QImage image(kSpreadWidth, kSpreadHeight, QImage::Format_RGB32);
  image.fill(QColor(250, 246, 232));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 60; ++i) {
    const int x = (i * 397) % kSpreadWidth, y = (i * 211) % kSpreadHeight, r = 40 + (i * 37) % 160;
    QRadialGradient gradient(x, y, r);
    gradient.setColorAt(0, QColor::fromHsv((i * 47) % 360, 160, 240));
    gradient.setColorAt(1, QColor::fromHsv((i * 47 + 90) % 360, 200, 120));
    painter.setBrush(gradient);
    painter.setPen(QPen(Qt::black, 3));
    if (i % 2) painter.drawEllipse(QPoint(x, y), r, r * 2 / 3);
    else painter.drawRoundedRect(x - r, y - r / 2, 2 * r, r, 12, 12);
  }
  for (int y = 80; y < kSpreadHeight; y += 46)  // lines of "print"
    for (int x = 120; x < kSpreadWidth - 200; x += 28) painter.fillRect(x, y, 18, 22, Qt::black);
  return image;
}

// Encoded the way the content tool stores spreads: baseline JPEG, 4:2:0, quality 85.
const std::vector<std::uint8_t>& spreadJpeg() {
  static const std::vector<std::uint8_t> bytes = [] {
    const QImage image = paintedSpread();
    tjhandle compressor = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(compressor, image.constBits(), image.width(),
                static_cast<int>(image.bytesPerLine()), image.height(), TJPF_BGRX, &out, &size,
                TJSAMP_420, 85, 0);
    std::vector<std::uint8_t> encoded(out, out + size);
    tjFree(out);
    tjDestroy(compressor);
    return encoded;
  }();
  return bytes;
}

void BM_DecodeSpreadToShownSize(benchmark::State& state) {
  const auto& bytes = spreadJpeg();
  for (auto _ : state) benchmark::DoNotOptimize(ui::decodeScaled(bytes, kShownWidth, kShownHeight));
  state.counters["jpeg_kB"] = static_cast<double>(bytes.size()) / 1024;
}
BENCHMARK(BM_DecodeSpreadToShownSize)->Unit(benchmark::kMillisecond);

void BM_DecodeSpreadFullThenScale(benchmark::State& state) {
  const auto& bytes = spreadJpeg();
  for (auto _ : state) {
    const ui::Picture full = ui::loadPicture(bytes);
    benchmark::DoNotOptimize(full.image().scaled(kShownWidth, kShownHeight, Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation));
  }
}
BENCHMARK(BM_DecodeSpreadFullThenScale)->Unit(benchmark::kMillisecond);

// For the record: the smallest covering factor (3/8) has no vectorised transform and loses to 1/2.
void BM_DecodeSpreadAtThreeEighthsThenScale(benchmark::State& state) {
  const auto& bytes = spreadJpeg();
  tjhandle decompressor = tjInitDecompress();
  tjscalingfactor threeEighths{3, 8};
  QImage image(TJSCALED(kSpreadWidth, threeEighths), TJSCALED(kSpreadHeight, threeEighths),
               QImage::Format_RGB32);
  for (auto _ : state) {
    tjDecompress2(decompressor, bytes.data(), bytes.size(), image.bits(), image.width(),
                  static_cast<int>(image.bytesPerLine()), image.height(), TJPF_BGRA, 0);
    benchmark::DoNotOptimize(
        image.scaled(kShownWidth, kShownHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  tjDestroy(decompressor);
}
BENCHMARK(BM_DecodeSpreadAtThreeEighthsThenScale)->Unit(benchmark::kMillisecond);

// The scale after the decode, from the half-size decode to the window's page and from the full
// decode to a 3840 × 2160 screen's: ours on the calling thread, Qt's spread over its pool.
const QImage& decodedHalf() {
  static const QImage half = paintedSpread().scaled(kSpreadWidth / 2, kSpreadHeight / 2);
  return half;
}

void BM_ScaleToThePage(benchmark::State& state, bool qts, bool fullScreen) {
  const QImage& from = fullScreen ? paintedSpread() : decodedHalf();
  const QSize to = fullScreen ? QSize(3840, 2080) : QSize(kShownWidth, kShownHeight);
  for (auto _ : state) {
    if (qts)
      benchmark::DoNotOptimize(from.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
      benchmark::DoNotOptimize(ui::pictures::resampled(from, to.width(), to.height()));
  }
}
BENCHMARK_CAPTURE(BM_ScaleToThePage, ours_window, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScaleToThePage, qts_window, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScaleToThePage, ours_full_screen, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScaleToThePage, qts_full_screen, true, true)->Unit(benchmark::kMillisecond);

// A main window's page pictures queued at once on two threads: the first page (the one shown)
// and all of them.
void BM_PagePicturesOnTwoThreads(benchmark::State& state) {
  const auto& bytes = spreadJpeg();
  ui::PictureJobs jobs(2);
  double firstMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::shared_future<ui::Picture>> pages;
    for (int i = 0; i < kPagePictures; ++i)
      pages.push_back(jobs.decodeAsync(bytes, kShownWidth, kShownHeight));
    pages.front().wait();
    firstMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                   .count();
    for (auto& page : pages) benchmark::DoNotOptimize(page.get());
  }
  state.counters["first_page_ms"] = firstMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PagePicturesOnTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

// One repaint of the one-minute window with three bursts of five flowers in flight.
void BM_PaintStageWithFlowers(benchmark::State& state) {
  struct FixedClock : ui::Clock {
    std::int64_t now = 0;
    std::int64_t nowMs() const override { return now; }
    void delay(std::int64_t ms) override { now += ms; }
  } clock;
  ui::Stage stage(clock);
  stage.resize(800, 600);
  stage.canvas().setBackgroundPicture(ui::decodeScaled(spreadJpeg(), 800, 600));
  stage.clear();
  QImage flowerImage(96, 124, QImage::Format_ARGB32_Premultiplied);
  flowerImage.fill(Qt::transparent);
  {
    QPainter p(&flowerImage);
    p.setBrush(Qt::magenta);
    p.drawEllipse(8, 8, 80, 80);
  }
  const ui::Picture flower(flowerImage);
  for (int burst = 0; burst < 3; ++burst) {
    const int first = stage.createObject(flower, 200 + 150 * burst, 300);
    stage.moveObject(first, 10, 30, {1, 100, -200, 100, 600}, true);
    for (int i = 0; i < 4; ++i)
      stage.moveObject(stage.copyObject(first, 200 + 150 * burst, 300), 10, 30,
                       {1, -100, -400, -100, 600}, true);
  }
  clock.now = 400;
  QImage screen(800, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&screen);
    ui::paintStage(painter, stage);
  }
}
BENCHMARK(BM_PaintStageWithFlowers)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
