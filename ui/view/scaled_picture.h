#pragma once

#include <future>

#include <QImage>
#include <QSize>

#include "ui/picture_bytes.h"
#include "ui/pictures/picture.h"

class QWidget;

namespace ui::view {

// A control's picture decoded to the size shown, on the picture workers. Until its window is
// first shown a request is only noted (the created handler may still resize the control); the
// window queues every noted decode when it shows, the visible ones first. Later requests start
// at once. Painting waits for the decode. A picture that cannot be decoded paints nothing.
class ScaledPicture {
 public:
  // `owner`: the widget that shows the picture (its window decides when decoding starts).
  void request(const QWidget* owner, const PictureBytes& bytes, QSize size);
  void start();
  // Null when there is no picture (or it could not be decoded).
  const QImage* image();

 private:
  PictureBytes bytes_;
  QSize size_;
  std::shared_future<Picture> pending_;
  Picture picture_;
  bool ready_ = false;
};

// A view with pictures to decode; the window starts them when it is shown.
class PictureOwner {
 public:
  virtual ~PictureOwner() = default;
  virtual void startDecoding() = 0;
};

// Starts every noted decode under `window`, the widgets visible in it first.
void startDecodingUnder(QWidget* window);

}  // namespace ui::view
