#pragma once

#include <future>

#include <QImage>
#include <QSize>

#include "ui/picture_bytes.h"
#include "ui/pictures/picture.h"

namespace ui::view {

// A control's picture decoded to the size shown, on a worker thread: requested as soon as the
// control knows its picture and size, waited for only when first painted. A picture that cannot
// be decoded paints nothing.
class ScaledPicture {
 public:
  void request(const PictureBytes& bytes, QSize size);
  // Null when there is no picture (or it could not be decoded).
  const QImage* image();

 private:
  PictureBytes bytes_;
  QSize size_;
  std::shared_future<Picture> pending_;
  Picture picture_;
  bool ready_ = false;
};

}  // namespace ui::view
