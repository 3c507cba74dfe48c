#include "ui/pictures/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ui::pictures {
namespace {

// For each output position along one direction: the first source position it reads and the
// weights of the source positions from there on (all of them `width` long, zero-padded).
struct Taps {
  std::vector<int> first;
  std::vector<float> weights;
  int width = 0;
};

Taps tapsFor(int inSize, int outSize) {
  const double scale = double(inSize) / outSize;
  const double spread = std::max(scale, 1.0);  // the triangle's half-width, in source pixels
  Taps taps;
  // Weights are above zero within `spread` of the centre: at most ceil(2 × spread) pixels.
  taps.width = std::min(inSize, static_cast<int>(std::ceil(2 * spread)));
  taps.first.resize(outSize);
  taps.weights.assign(std::size_t(outSize) * taps.width, 0.0f);
  for (int o = 0; o < outSize; ++o) {
    const double centre = (o + 0.5) * scale;
    // The window of taps, kept inside the source: weights past its ends stay zero.
    const int first = std::clamp(static_cast<int>(std::floor(centre - spread - 0.5)) + 1, 0, inSize - taps.width);
    float* w = &taps.weights[std::size_t(o) * taps.width];
    double sum = 0;
    for (int k = 0; k < taps.width; ++k) {
      const double d = std::abs(first + k + 0.5 - centre) / spread;
      const double weight = d < 1.0 ? 1.0 - d : 0.0;
      w[k] = static_cast<float>(weight);
      sum += weight;
    }
    if (sum <= 0) {  // a centre outside the source cannot happen; keep its nearest pixel if it did
      w[std::clamp(static_cast<int>(centre) - first, 0, taps.width - 1)] = 1.0f;
      sum = 1.0;
    }
    // Normalised, so that a flat colour stays exactly that colour.
    for (int k = 0; k < taps.width; ++k) w[k] = static_cast<float>(w[k] / sum);
    taps.first[o] = first;
  }
  return taps;
}

// Four weighted sums (one pixel's channels, or four values of a row) back to bytes: rounded to
// the nearest, held within 0–255.
#if defined(__SSE2__)
inline std::uint32_t packed(__m128 sums) {
  const __m128i words = _mm_cvtps_epi32(sums);
  const __m128i halves = _mm_packs_epi32(words, words);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(halves, halves)));
}
#else
inline std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); }
#endif

// Each row on its own: its pixels as four floats each, then every output pixel as a weighted sum
// of a few of them, its four channels at once.
void scaleRows(const QImage& in, QImage& out, const Taps& taps) {
  const int inWidth = in.width(), outWidth = out.width();
  std::vector<float> row(std::size_t(inWidth) * 4);
  for (int y = 0; y < in.height(); ++y) {
    const std::uint8_t* src = in.constScanLine(y);
    for (int i = 0; i < inWidth * 4; ++i) row[i] = src[i];
    std::uint8_t* dst = out.scanLine(y);
    for (int x = 0; x < outWidth; ++x) {
      const float* w = &taps.weights[std::size_t(x) * taps.width];
      const float* p = &row[std::size_t(taps.first[x]) * 4];
#if defined(__SSE2__)
      __m128 sum = _mm_setzero_ps();
      for (int k = 0; k < taps.width; ++k) sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(w[k]), _mm_loadu_ps(p + k * 4)));
      const std::uint32_t pixel = packed(sum);
      std::memcpy(dst + x * 4, &pixel, 4);
#else
      float sum[4] = {0, 0, 0, 0};
      for (int k = 0; k < taps.width; ++k)
        for (int c = 0; c < 4; ++c) sum[c] += w[k] * p[k * 4 + c];
      for (int c = 0; c < 4; ++c) dst[x * 4 + c] = channel(sum[c]);
#endif
    }
  }
}

// Each output row as a weighted sum of a few whole source rows.
void scaleColumns(const QImage& in, QImage& out, const Taps& taps) {
  const int values = in.width() * 4;  // a multiple of four
  std::vector<float> sums(values);
  for (int y = 0; y < out.height(); ++y) {
    std::fill(sums.begin(), sums.end(), 0.0f);
    const float* w = &taps.weights[std::size_t(y) * taps.width];
    for (int k = 0; k < taps.width; ++k) {
      if (w[k] == 0.0f) continue;
      const std::uint8_t* src = in.constScanLine(taps.first[y] + k);
      const float weight = w[k];
      for (int i = 0; i < values; ++i) sums[i] += weight * src[i];
    }
    std::uint8_t* dst = out.scanLine(y);
#if defined(__SSE2__)
    for (int i = 0; i < values; i += 4) {
      const std::uint32_t four = packed(_mm_loadu_ps(&sums[i]));
      std::memcpy(dst + i, &four, 4);
    }
#else
    for (int i = 0; i < values; ++i) dst[i] = channel(sums[i]);
#endif
  }
}

}  // namespace

QImage resampled(const QImage& image, int width, int height) {
  if (image.isNull() || width <= 0 || height <= 0) return {};
  QImage source = image;
  if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32_Premultiplied)
    source = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (source.width() == width && source.height() == height) return source;
  const QImage::Format format = source.format();
  QImage result(width, height, format);
  if (result.isNull()) return {};

  // One side kept: one pass, straight into the result.
  if (source.width() == width) {
    scaleColumns(source, result, tapsFor(source.height(), height));
    return result;
  }
  if (source.height() == height) {
    scaleRows(source, result, tapsFor(source.width(), width));
    return result;
  }

  // Two passes through a picture in between; the smaller of the two orders is taken.
  const bool rowsFirst = std::int64_t{width} * source.height() <= std::int64_t{source.width()} * height;
  QImage between = rowsFirst ? QImage(width, source.height(), format) : QImage(source.width(), height, format);
  if (between.isNull()) return {};
  const Taps across = tapsFor(source.width(), width);
  const Taps down = tapsFor(source.height(), height);
  if (rowsFirst) {
    scaleRows(source, between, across);
    scaleColumns(between, result, down);
  } else {
    scaleColumns(source, between, down);
    scaleRows(between, result, across);
  }
  return result;
}

}  // namespace ui::pictures
