#include "media/sdl_output.h"

#include <SDL2/SDL.h>

#include "media/frame_sink.h"
#include "media/mixer.h"

namespace media {
namespace {

void mixCallback(void* userdata, Uint8* stream, int length) {
  auto* mixer = static_cast<Mixer*>(userdata);
  const auto frames = static_cast<std::size_t>(length) / (sizeof(float) * kMixChannels);
  mixer->mix(reinterpret_cast<float*>(stream), frames);
}

class SdlOutput final : public OutputBackend {
 public:
  SdlOutput(SDL_AudioDeviceID device, std::string driver)
      : device_(device), driver_(std::move(driver)) {}
  ~SdlOutput() override {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  std::string name() const override { return "sdl:" + driver_; }

 private:
  SDL_AudioDeviceID device_;
  std::string driver_;
};

}  // namespace

std::unique_ptr<OutputBackend> openSdlOutput(Mixer& mixer, const std::string& driver) {
  if (driver.empty()) {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  } else {
    // Overrides SDL_AUDIODRIVER from the environment, which is what a fallback needs.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  }
  // SDL would turn SIGTERM and SIGINT into quit events nobody reads: the program must still end
  // when the session ends it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  SDL_AudioSpec wanted{};
  wanted.freq = kMixRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kMixChannels;
  wanted.samples = kDeviceFrames;
  wanted.callback = mixCallback;
  wanted.userdata = &mixer;
  SDL_AudioSpec obtained{};
  // No allowed changes: SDL converts to whatever the hardware takes, the mixer's format stays.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* current = SDL_GetCurrentAudioDriver();
  auto output = std::make_unique<SdlOutput>(device, current ? current : "?");
  SDL_PauseAudioDevice(device, 0);
  return output;
}

}  // namespace media
