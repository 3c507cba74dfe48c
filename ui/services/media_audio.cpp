#include <memory>
#include <mutex>
#include <utility>

#include <QObject>

#include "media/audio.h"
#include "ui/services.h"

namespace ui {
namespace {

// Carries the end of a clip from its player's thread to the window thread. Every callback
// shares it, so an end that comes after the service has gone finds no receiver and is dropped
// instead of reaching a window that no longer exists.
class EndPost {
 public:
  EndPost() : receiver_(new QObject) {}

  void post(std::function<void()> ended) {
    std::lock_guard lock(lock_);
    if (receiver_ != nullptr) QMetaObject::invokeMethod(receiver_, std::move(ended), Qt::QueuedConnection);
  }

  // On the window thread: ends still queued for the receiver go with it.
  void close() {
    std::lock_guard lock(lock_);
    delete receiver_;
    receiver_ = nullptr;
  }

 private:
  std::mutex lock_;
  QObject* receiver_;
};

// Forwards to the audio service of media/, the one audio layer of the program.
class MediaAudio final : public Audio {
 public:
  ~MediaAudio() override { post_->close(); }

  void playClip(media::Clip clip, bool loop) override { media::playClip(clip, loop); }
  void stopAllClips() override { media::stopAllClips(); }

  void playClipThen(media::Clip clip, std::function<void()> ended) override {
    // Shared by the player's callback and the refusal below: whichever runs owns the only call.
    auto once = std::make_shared<std::function<void()>>(std::move(ended));
    const bool started = media::playClip(clip, [post = post_, once](media::ClipEnd) {
      post->post(std::move(*once));
    });
    if (!started) post_->post(std::move(*once));
  }

 private:
  std::shared_ptr<EndPost> post_ = std::make_shared<EndPost>();
};

}  // namespace

std::unique_ptr<Audio> makeMediaAudio() { return std::make_unique<MediaAudio>(); }

}  // namespace ui
