/*
 * Wraps decoded images in Picture, whose copies share one immutable QImage, and picks a decoder
 * from the leading bytes: JPEG through the scaling JPEG decoder with Qt's reader as fallback, PNG
 * through its own decoder, anything else through Qt.
 */
#include "ui/pictures/picture.h"

#include <QImage>

#include "ui/pictures/picture_decoders.h"
#include "ui/pictures/resample.h"

namespace ui {

Picture::Picture(QImage image) {
  if (!image.isNull()) image_ = std::make_shared<const QImage>(std::move(image));
}

int Picture::width() const { return image_ ? image_->width() : 0; }

int Picture::height() const { return image_ ? image_->height() : 0; }

const QImage& Picture::image() const {
  static const QImage empty;
  return image_ ? *image_ : empty;
}

namespace {

QImage decode(std::span<const std::uint8_t> bytes, pictures::Size target) {
  if (pictures::looksLikeJpeg(bytes)) {
    QImage image = pictures::decodeJpeg(bytes, target);
    // libjpeg cannot turn CMYK into RGB; Qt's reader can.
    return image.isNull() ? pictures::decodeWithQt(bytes) : image;
  }
  if (pictures::looksLikePng(bytes)) return pictures::decodePng(bytes);
  return pictures::decodeWithQt(bytes);
}

}  // namespace

Picture loadPicture(std::span<const std::uint8_t> bytes) { return Picture(decode(bytes, {})); }

Picture decodeScaled(std::span<const std::uint8_t> bytes, int width, int height) {
  if (width <= 0 || height <= 0) return loadPicture(bytes);
  QImage image = decode(bytes, {width, height});
  if (image.isNull()) return {};
  // PNG and Qt decodes keep their natural size, and a JPEG only reaches a covering scale, so any
  // mismatch is resampled; an exact fit skips that work.
  if (image.width() != width || image.height() != height) image = pictures::resampled(image, width, height);
  return Picture(std::move(image));
}

}  // namespace ui
