#include "ui/view/scaled_picture.h"

#include <QWidget>

#include "ui/pictures/picture_jobs.h"

namespace ui::view {

void ScaledPicture::request(const QWidget* owner, const PictureBytes& bytes, QSize size) {
  if (bytes == bytes_ && size == size_) {
    if (!ready_ && !pending_.valid() && owner->window()->isVisible()) start();
    return;
  }
  bytes_ = bytes;
  size_ = size;
  picture_ = Picture();
  pending_ = {};
  ready_ = bytes.empty() || size.width() <= 0 || size.height() <= 0;
  if (!ready_ && owner->window()->isVisible()) start();
}

void ScaledPicture::start() {
  if (ready_ || pending_.valid()) return;
  // The callback holds the bytes, so copied (not built-in) bytes outlive the job.
  pending_ = pictureJobs().decodeAsync(bytes_.bytes(), size_.width(), size_.height(), [keep = bytes_](const Picture&) {});
}

const QImage* ScaledPicture::image() {
  if (!ready_) {
    start();
    picture_ = pending_.get();
    pending_ = {};
    ready_ = true;
  }
  return picture_.isNull() ? nullptr : &picture_.image();
}

void startDecodingUnder(QWidget* window) {
  const QList<QWidget*> all = window->findChildren<QWidget*>();
  for (bool visiblePass : {true, false}) {
    for (QWidget* w : all) {
      if (w->isVisibleTo(window) != visiblePass) continue;
      if (auto* owner = dynamic_cast<PictureOwner*>(w)) owner->startDecoding();
    }
  }
}

}  // namespace ui::view
