#include "ui/view/scaled_picture.h"

#include "ui/pictures/picture_jobs.h"

namespace ui::view {
void ScaledPicture::request(const PictureBytes& bytes, QSize size) {
  if (bytes == bytes_ && size == size_ && (ready_ || pending_.valid())) return;
  bytes_ = bytes;
  size_ = size;
  picture_ = Picture();
  ready_ = false;
  pending_ = {};
  if (bytes.empty() || size.width() <= 0 || size.height() <= 0) {
    ready_ = true;
    return;
  }
  // The callback holds the bytes, so copied (not built-in) bytes outlive the job.
  pending_ = pictureJobs().decodeAsync(bytes.bytes(), size.width(), size.height(), [keep = bytes](const Picture&) {});
}

const QImage* ScaledPicture::image() {
  if (!ready_ && pending_.valid()) {
    picture_ = pending_.get();
    pending_ = {};
    ready_ = true;
  }
  return picture_.isNull() ? nullptr : &picture_.image();
}

}  // namespace ui::view
