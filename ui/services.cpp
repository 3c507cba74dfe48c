/*
 * Builds the program's single set of real services on the first call and routes the handlers'
 * short forms through it. Each short form reads services() on every call, so replacing a member of
 * the returned struct redirects all of them.
 */
#include "ui/services.h"

namespace ui {

Services& services() {
  // A function-local static initialised by a lambda is built once, with thread-safe
  // initialisation, on first use.
  static Services s = [] {
    Services real;
    real.clock = makeSteadyClock();
    real.random = makeRandom();
    real.dialogs = makeMessageBoxDialogs();
    real.screen = makeDesktopScreen();
    real.modal = makeEventLoopModalRunner();
    real.timers = makeQtTimers();
    real.audio = makeMediaAudio();
    return real;
  }();
  return s;
}

std::int64_t nowMs() { return services().clock->nowMs(); }
void delay(std::int64_t ms) { services().clock->delay(ms); }
void reseedRandom() { services().random->reseed(); }
int randomBetween(int a, int b) { return services().random->between(a, b); }
void playClip(media::Clip clip, bool loop) { services().audio->playClip(clip, loop); }
void stopAllClips() { services().audio->stopAllClips(); }
void playClipThen(media::Clip clip, std::function<void()> ended) {
  services().audio->playClipThen(clip, std::move(ended));
}
int screenWidth() { return services().screen->width(); }
int screenHeight() { return services().screen->height(); }

}  // namespace ui
