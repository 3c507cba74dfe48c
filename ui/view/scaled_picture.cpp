#include "ui/view/scaled_picture.h"

#include <QWidget>

namespace ui::view {

void ScaledPicture::request(const QWidget* owner, const PictureBytes& bytes, QSize size) {
  if (bytes == bytes_ && size == size_) {
    if (!ready_ && !pending_.valid() && owner->window()->isVisible()) start();
    return;
  }
  cancel();
  bytes_ = bytes;
  size_ = size;
  picture_ = Picture();
  ready_ = bytes.empty() || size.width() <= 0 || size.height() <= 0;
  if (!ready_ && owner->window()->isVisible()) start();
}

void ScaledPicture::start() {
  if (ready_ || pending_.valid()) return;
  // The callback holds the bytes, so copied (not built-in) bytes outlive the job.
  PictureJobs::Queued queued =
      pictureJobs().queue(bytes_.bytes(), size_.width(), size_.height(), [keep = bytes_](const Picture&) {});
  pending_ = std::move(queued.picture);
  job_ = queued.id;
}

void ScaledPicture::cancel() {
  if (!pending_.valid()) return;
  // A decode under way finishes on its worker; its result is no longer wanted.
  pictureJobs().cancel(job_);
  pending_ = {};
}

void ScaledPicture::drop() {
  cancel();
  picture_ = Picture();
  ready_ = true;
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

void dropDecodingOf(QWidget* window) {
  if (auto* owner = dynamic_cast<PictureOwner*>(window)) owner->dropDecoding();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window) continue;  // a window opened over this one closes on its own
    if (auto* owner = dynamic_cast<PictureOwner*>(w)) owner->dropDecoding();
  }
}

}  // namespace ui::view
