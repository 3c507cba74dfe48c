#pragma once

#include <future>

#include <QImage>
#include <QSize>

#include "ui/picture_bytes.h"
#include "ui/pictures/picture_jobs.h"

class QWidget;

namespace ui::view {

// A control's picture decoded to the size shown, on the picture workers. Until its window is
// first shown a request is only noted (the created handler may still resize the control); the
// window queues every noted decode when it shows, the visible ones first. Later requests start
// at once. A new request drops this picture's own decode if it has not started (a window laid
// out again asks for the new size only). Painting waits for the decode. A picture that cannot be
// decoded paints nothing.
class ScaledPicture {
 public:
  ScaledPicture() = default;
  ~ScaledPicture() { cancel(); }
  ScaledPicture(const ScaledPicture&) = delete;
  ScaledPicture& operator=(const ScaledPicture&) = delete;

  // `owner`: the widget that shows the picture (its window decides when decoding starts).
  void request(const QWidget* owner, const PictureBytes& bytes, QSize size);
  void start();
  // The window is closing: the decode is dropped if it has not started, and nothing is painted.
  void drop();
  // Null when there is no picture (or it could not be decoded).
  const QImage* image();

 private:
  void cancel();

  PictureBytes bytes_;
  QSize size_;
  std::shared_future<Picture> pending_;
  PictureJobs::JobId job_ = 0;
  Picture picture_;
  bool ready_ = false;
};

// A view with pictures to decode; the window starts them when it is shown and drops the ones not
// started when it closes.
class PictureOwner {
 public:
  virtual ~PictureOwner() = default;
  virtual void startDecoding() = 0;
  virtual void dropDecoding() = 0;
};

// Starts every noted decode under `window`, the widgets visible in it first.
void startDecodingUnder(QWidget* window);
// Drops the decodes of `window` and of its controls (not those of other windows) not yet started.
void dropDecodingOf(QWidget* window);

}  // namespace ui::view
