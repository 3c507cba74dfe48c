#include "media/sdl_output.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <mutex>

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
  bool mayRest() const override { return driver_ != "disk"; }

 private:
  SDL_AudioDeviceID device_;
  std::string driver_;
};

// ALSA prints a dozen lines of its configuration errors to stderr whenever a machine has no sound
// card, before SDL reports the failure. SDL loads ALSA at run time, so ALSA is reached the same
// way here: the library loaded once more is the same instance, and its error printer is replaced
// by one that says nothing. Where ALSA is absent there is nothing to quieten.
extern "C" void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
  static std::once_flag once;
  std::call_once(once, [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return;
    using Printer = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetPrinter = int (*)(Printer);
    if (auto set = reinterpret_cast<SetPrinter>(dlsym(alsa, "snd_lib_error_set_handler"))) set(quietAlsaError);
    // Kept loaded: the printer must stay in place for as long as SDL may use ALSA.
  });
}

std::string sdlError() {
  std::string text = SDL_GetError();
  return text.empty() ? "unknown error" : text;
}

}  // namespace

std::unique_ptr<OutputBackend> openSdlOutput(Mixer& mixer, const std::string& driver, std::string& failure) {
  quietenAlsa();
  // SDL would otherwise take SIGINT and SIGTERM for an event queue nobody reads: the program could
  // then be neither interrupted in a terminal nor ended by the desktop's log-out.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (driver.empty()) {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  } else {
    // Overrides SDL_AUDIODRIVER from the environment, which is what a fallback needs.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure = sdlError();
    return nullptr;
  }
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
    failure = sdlError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* current = SDL_GetCurrentAudioDriver();
  auto output = std::make_unique<SdlOutput>(device, current ? current : "?");
  SDL_PauseAudioDevice(device, 0);
  return output;
}

}  // namespace media
