#include "ui/services.h"

#if __has_include("media/audio.h")
#include "media/audio.h"
#define KELO_HAVE_AUDIO_SERVICE 1
#endif

namespace ui {
namespace {

// Forwards to the audio service of media/, the one audio layer of the program.
class MediaAudio final : public Audio {
 public:
  void playClip(media::Clip clip, bool loop) override {
#ifdef KELO_HAVE_AUDIO_SERVICE
    media::playClip(clip, loop);
#else
    (void)clip;
    (void)loop;
#endif
  }
  void stopAllClips() override {
#ifdef KELO_HAVE_AUDIO_SERVICE
    media::stopAllClips();
#endif
  }
};

}  // namespace

std::unique_ptr<Audio> makeMediaAudio() { return std::make_unique<MediaAudio>(); }

}  // namespace ui
