#include <turbojpeg.h>

#include <QtGlobal>

#include "ui/pictures/picture_decoders.h"

namespace ui::pictures {

namespace {

// One decompressor per thread: the picture jobs decode on several threads at once.
class Decompressor {
 public:
  Decompressor() : handle_(tjInitDecompress()) {}
  ~Decompressor() {
    if (handle_) tjDestroy(handle_);
  }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;
  tjhandle get() const { return handle_; }

 private:
  tjhandle handle_;
};

tjhandle threadDecompressor() {
  thread_local Decompressor decompressor;
  return decompressor.get();
}

// Qt's 32-bit formats are native-endian 0xAARRGGBB words.
constexpr int kQtPixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRA : TJPF_ARGB;

}  // namespace

Size jpegDecodeSize(Size natural, Size target) {
  if (target.width <= 0 || target.height <= 0) return natural;
  int count = 0;
  const tjscalingfactor* factors = tjGetScalingFactors(&count);
  Size best = natural;
  for (int i = 0; i < count; ++i) {
    const tjscalingfactor f = factors[i];
    // Only 1/1, 1/2, 1/4 and 1/8 have vectorised inverse transforms: a 3/8 decode of a spread is
    // slower than a 1/2 decode, and 5/8 slower than a full one. Enlarging is left to the smooth
    // scale.
    if (f.num != 1 || (f.denom & (f.denom - 1)) != 0) continue;
    const Size scaled{TJSCALED(natural.width, f), TJSCALED(natural.height, f)};
    if (scaled.width >= target.width && scaled.height >= target.height &&
        std::int64_t{scaled.width} * scaled.height < std::int64_t{best.width} * best.height) {
      best = scaled;
    }
  }
  return best;
}

bool looksLikeJpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

QImage decodeJpeg(std::span<const std::uint8_t> bytes, Size target) {
  tjhandle handle = threadDecompressor();
  if (!handle || bytes.empty() || bytes.size() > 0xFFFFFFFFu) return {};
  const auto* data = bytes.data();
  const auto size = static_cast<unsigned long>(bytes.size());

  int width = 0, height = 0, subsampling = 0, colourspace = 0;
  if (tjDecompressHeader3(handle, data, size, &width, &height, &subsampling, &colourspace) != 0)
    return {};
  if (width <= 0 || height <= 0 || std::int64_t{width} * height > kMaxPixels) return {};

  const Size decoded = jpegDecodeSize({width, height}, target);
  QImage image(decoded.width, decoded.height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  // A warning (for example a truncated file) still leaves a usable picture, as in any viewer;
  // only real errors fail.
  if (tjDecompress2(handle, data, size, image.bits(), decoded.width,
                    static_cast<int>(image.bytesPerLine()), decoded.height, kQtPixelFormat,
                    0) != 0 &&
      tjGetErrorCode(handle) != TJERR_WARNING) {
    return {};
  }
  return image;
}

}  // namespace ui::pictures
