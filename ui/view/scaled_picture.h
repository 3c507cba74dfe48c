#pragma once

#include <future>

#include <QImage>
#include <QSize>

#include "ui/picture_bytes.h"
#include "ui/pictures/picture_jobs.h"

class QWidget;

namespace ui::view {

// A control's picture decoded to the size shown, in device pixels, on the picture workers.
// Until its window is first shown a request is only noted (the created handler may still resize
// the control); the window then queues the decodes of what is visible. Hidden pictures decode
// only when asked ahead (`start`, e.g. the pages next to the one shown) or when first painted.
// A new request drops this picture's own decode if it has not started (a window laid out again
// asks for the new size only). Painting waits for the decode, except that a small picture whose
// decode has not begun is decoded on the spot rather than behind the pages queued before it. A
// picture that cannot be decoded paints nothing.
//
// Memory stays bounded: every visible decoded picture is kept, and of the hidden ones only the
// few used last; the others give their pixels back and decode again when needed.
class ScaledPicture {
 public:
  ScaledPicture() = default;
  ~ScaledPicture();
  ScaledPicture(const ScaledPicture&) = delete;
  ScaledPicture& operator=(const ScaledPicture&) = delete;

  // `owner`: the widget that shows the picture (its window decides when decoding starts).
  void request(QWidget* owner, const PictureBytes& bytes, QSize size);
  void start();
  // The window is closing: the decode is dropped if it has not started, and nothing is painted.
  void drop();
  // Null when there is no picture (or it could not be decoded). A large JPEG whose decode is not
  // done yet gives a coarse draft at once and repaints its owner when the decode is there.
  const QImage* image();
  // The image given last is such a draft: paint it with smooth scaling.
  bool drafting() const { return !ready_ && !draft_.isNull(); }

  // Hidden pictures are kept up to twice the largest picture's pixels plus this much.
  static constexpr qint64 kSmallPixels = 1 << 20;
  static constexpr qint64 kDraftMinPixels = 256 * 256;
  static constexpr int kWatchMs = 10;
  // Pictures of the process holding pixels or a decode, visible or not (for checks and benchmarks).
  static int heldCount();
  // Gives back the pixels of the hidden pictures beyond the kept few, least recently used first.
  static void trim();

 private:
  void cancel();
  const QImage* draftWhileDecoding();
  Picture awaitDecode();
  void watchDecode();
  void hold();
  void release();
  bool visible() const;
  qint64 pixels() const;

  QWidget* owner_ = nullptr;
  PictureBytes bytes_;
  QSize size_;        // as shown, in the widget's own units
  QSize deviceSize_;  // decoded size
  std::shared_future<Picture> pending_;
  PictureJobs::JobId job_ = 0;
  Picture picture_;
  Picture draft_;
  bool ready_ = false;
  bool watching_ = false;
  bool dropped_ = false;
};

// A view with pictures to decode; the window starts them when it is shown and drops the ones not
// started when it closes.
class PictureOwner {
 public:
  virtual ~PictureOwner() = default;
  virtual void startDecoding() = 0;
  virtual void dropDecoding() = 0;
};

// Starts the noted decodes of the widgets visible in `window`.
void startDecodingUnder(QWidget* window);
// Starts the decodes under `area` whether shown or not: what the pupil is likely to see next.
void decodeAhead(QWidget* area);
// Drops the decodes of `window` and of its controls (not those of other windows) not yet started.
void dropDecodingOf(QWidget* window);

}  // namespace ui::view
