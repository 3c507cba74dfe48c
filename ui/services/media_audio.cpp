#include "media/audio.h"
#include "ui/services.h"

namespace ui {
namespace {

// Forwards to the audio service of media/, the one audio layer of the program.
class MediaAudio final : public Audio {
 public:
  void playClip(media::Clip clip, bool loop) override { media::playClip(clip, loop); }
  void stopAllClips() override { media::stopAllClips(); }
};

}  // namespace

std::unique_ptr<Audio> makeMediaAudio() { return std::make_unique<MediaAudio>(); }

}  // namespace ui
