#include "ui/view/scaled_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QTimer>
#include <QWidget>

namespace ui::view {
namespace {

// Most recently used last. Only the user-interface thread touches it.
std::vector<ScaledPicture*>& held() {
  static std::vector<ScaledPicture*> pictures;
  return pictures;
}

QSize inDevicePixels(const QWidget* owner, QSize size) {
  const qreal ratio = owner != nullptr ? owner->devicePixelRatioF() : 1.0;
  if (ratio == 1.0) return size;
  return QSize(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)));
}

}  // namespace

ScaledPicture::~ScaledPicture() {
  cancel();
  release();
}

void ScaledPicture::request(QWidget* owner, const PictureBytes& bytes, QSize size) {
  owner_ = owner;
  const QSize deviceSize = inDevicePixels(owner, size);
  if (bytes == bytes_ && size == size_ && deviceSize == deviceSize_) {
    if (!ready_ && !pending_.valid() && visible() && owner->window()->isVisible()) start();
    return;
  }
  cancel();
  release();
  bytes_ = bytes;
  size_ = size;
  deviceSize_ = deviceSize;
  picture_ = Picture();
  draft_ = Picture();
  dropped_ = false;
  ready_ = bytes.empty() || size.width() <= 0 || size.height() <= 0;
  if (!ready_ && visible() && owner->window()->isVisible()) start();
}

// Shown in its window (a window not shown yet counts: its pictures are about to be).
bool ScaledPicture::visible() const { return owner_ != nullptr && owner_->isVisibleTo(owner_->window()); }

qint64 ScaledPicture::pixels() const { return qint64(deviceSize_.width()) * deviceSize_.height(); }

void ScaledPicture::start() {
  if (ready_ || pending_.valid()) return;
  // The callback holds the bytes, so copied (not built-in) bytes outlive the job.
  PictureJobs::Queued queued = pictureJobs().queue(bytes_.bytes(), deviceSize_.width(), deviceSize_.height(),
                                                   [keep = bytes_](const Picture&) {});
  pending_ = std::move(queued.picture);
  job_ = queued.id;
  hold();
}

void ScaledPicture::cancel() {
  if (!pending_.valid()) return;
  // A decode under way finishes on its worker; its result is no longer wanted.
  pictureJobs().cancel(job_);
  pending_ = {};
}

void ScaledPicture::drop() {
  cancel();
  release();
  picture_ = Picture();
  draft_ = Picture();
  ready_ = true;
  dropped_ = true;
}

const QImage* ScaledPicture::image() {
  if (!ready_) {
    start();
    if (const QImage* draft = draftWhileDecoding()) return draft;
    picture_ = awaitDecode();
    pending_ = {};
    ready_ = true;
    draft_ = Picture();
  }
  if (!dropped_ && !picture_.isNull()) hold();
  return picture_.isNull() ? nullptr : &picture_.image();
}

const QImage* ScaledPicture::draftWhileDecoding() {
  if (owner_ == nullptr || !pending_.valid()) return nullptr;
  if (pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return nullptr;
  // A page nobody decoded ahead (a jump to another section) would hold the turn for a full
  // decode. A JPEG decodes at an eighth of its size in a millisecond or two: paint that, smoothly
  // scaled up, and the sharp picture as soon as it is there.
  const auto bytes = bytes_.bytes();
  const bool jpeg = bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
  if (!jpeg || pixels() < kDraftMinPixels) return nullptr;
  if (draft_.isNull()) draft_ = decodeScaled(bytes, std::max(1, deviceSize_.width() / 8), std::max(1, deviceSize_.height() / 8));
  if (draft_.isNull()) return nullptr;
  watchDecode();
  return &draft_.image();
}

Picture ScaledPicture::awaitDecode() {
  // A small picture (a button's face, an icon) would otherwise wait in the queue behind the pages
  // decoded ahead, tens of milliseconds in full screen; decoding it here takes a fraction of one.
  if (pixels() < kDraftMinPixels && pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    cancel();
    return decodeScaled(bytes_.bytes(), deviceSize_.width(), deviceSize_.height());
  }
  return pending_.get();
}

void ScaledPicture::watchDecode() {
  if (watching_) return;
  watching_ = true;
  QTimer::singleShot(kWatchMs, owner_, [this] {
    watching_ = false;
    if (!pending_.valid()) return;  // dropped meanwhile: the next paint starts again
    if (pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      owner_->update();
    } else {
      watchDecode();
    }
  });
}

void ScaledPicture::hold() {
  auto& pictures = held();
  auto it = std::find(pictures.begin(), pictures.end(), this);
  if (it != pictures.end()) {
    if (it + 1 == pictures.end()) return;
    pictures.erase(it);
  }
  pictures.push_back(this);
  trim();
}

void ScaledPicture::release() { std::erase(held(), this); }

int ScaledPicture::heldCount() { return static_cast<int>(held().size()); }

void ScaledPicture::trim() {
  auto& pictures = held();
  // Room for the two pages beside the one shown, whatever the screen's size, and for a few small
  // pictures besides.
  qint64 largest = 0;
  for (const ScaledPicture* p : pictures) largest = std::max(largest, p->pixels());
  const qint64 budget = 2 * largest + kSmallPixels;
  qint64 hiddenPixels = 0;
  std::vector<ScaledPicture*> evict;
  for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
    if ((*it)->visible()) continue;
    hiddenPixels += (*it)->pixels();
    if (hiddenPixels > budget) evict.push_back(*it);
  }
  for (ScaledPicture* p : evict) {
    p->cancel();
    p->release();
    p->picture_ = Picture();
    p->draft_ = Picture();
    p->ready_ = false;  // decoded again when shown or asked ahead
  }
}

void startDecodingUnder(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window)) continue;
    if (auto* owner = dynamic_cast<PictureOwner*>(w)) owner->startDecoding();
  }
}

void decodeAhead(QWidget* area) {
  for (QWidget* w : area->findChildren<QWidget*>()) {
    if (auto* owner = dynamic_cast<PictureOwner*>(w)) owner->startDecoding();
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
