#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "media/clip.h"
#include "ui/clock.h"
#include "ui/control_ref.h"

namespace ui {

// Random numbers: every draw follows a reseed. between(a, b) = a + |r| mod (b − a + 1) for the
// next value r of the generator read as a signed 32-bit number; b < a is a programming error.
class Random {
 public:
  virtual ~Random() = default;
  // Seeds from the clock's milliseconds plus a running counter, so two reseeds in the same
  // millisecond still differ.
  virtual void reseed() = 0;
  virtual void reseed(std::uint32_t seed) = 0;
  virtual int between(int a, int b) = 0;
};

// Style bits follow the Windows MB_* values; results are the program's own codes.
inline constexpr int kMbOk = 0x0;
inline constexpr int kMbOkCancel = 0x1;
inline constexpr int kMbAbortRetryIgnore = 0x2;
inline constexpr int kMbYesNoCancel = 0x3;
inline constexpr int kMbYesNo = 0x4;
inline constexpr int kMbRetryCancel = 0x5;
inline constexpr int kMbIconStop = 0x10;
inline constexpr int kMbIconQuestion = 0x20;
inline constexpr int kMbIconExclamation = 0x30;
inline constexpr int kMbIconInformation = 0x40;
inline constexpr int kMbSystemModal = 0x1000;
inline constexpr int kIdOk = 0;
inline constexpr int kIdCancel = 1;
inline constexpr int kIdAbort = 2;
inline constexpr int kIdRetry = 3;
inline constexpr int kIdIgnore = 4;
inline constexpr int kIdYes = 5;
inline constexpr int kIdNo = 6;

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;
};

class Screen {
 public:
  virtual ~Screen() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};

// Runs a modal window: returns once the window instance has closed (the real one spins a nested
// event loop; the test double returns at once and lets the test drive the open window).
class ModalRunner {
 public:
  virtual ~ModalRunner() = default;
  virtual void run(WindowId window, std::uint64_t instance) = 0;
  // The loop running `from` now waits for `to` instead; false when no loop runs `from`. A window
  // reloaded in place takes over its predecessor's loop, so reloading never nests loops.
  virtual bool handOver(std::uint64_t from, std::uint64_t to) {
    (void)from;
    (void)to;
    return false;
  }
  // Called after a window instance has been destroyed. The real runner ends the application's
  // event loop once no window is left.
  virtual void windowClosed(std::uint64_t instance) { (void)instance; }
};

// Ticks for Timer controls; a tick is delivered through ui::deliverTick.
class Timers {
 public:
  virtual ~Timers() = default;
  // interval 0 stops the timer; any other value (re)starts it with that period.
  virtual void schedule(ControlRef timer, std::uint64_t instance, int intervalMs) = 0;
  // Withholds the ticks of every timer of a window instance that nobody can see (covered by a
  // modal window); resuming starts each running timer's period afresh.
  virtual void pause(std::uint64_t instance, bool paused) {
    (void)instance;
    (void)paused;
  }
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void playClip(media::Clip clip, bool loop) = 0;
  virtual void stopAllClips() = 0;
  // Plays `clip` once and calls `ended` on the window thread when it no longer sounds: played
  // out, stopped, or not playable at all. Exactly one call, always later, never inside this one.
  virtual void playClipThen(media::Clip clip, std::function<void()> ended) = 0;
};

// One instance of each service, the real ones unless a test installed doubles
// (ui::testing::TestServices).
struct Services {
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Random> random;
  std::unique_ptr<Dialogs> dialogs;
  std::unique_ptr<Screen> screen;
  std::unique_ptr<ModalRunner> modal;
  std::unique_ptr<Timers> timers;
  std::unique_ptr<Audio> audio;
};

Services& services();

// The real services (QTimer, QMessageBox, nested event loops, the audio service of media/).
std::unique_ptr<Clock> makeSteadyClock();
std::unique_ptr<Random> makeRandom();  // std::mt19937, reseeded from services().clock
std::unique_ptr<Dialogs> makeMessageBoxDialogs();
std::unique_ptr<Screen> makeDesktopScreen();
std::unique_ptr<ModalRunner> makeEventLoopModalRunner();
std::unique_ptr<Timers> makeQtTimers();
std::unique_ptr<Audio> makeMediaAudio();

// Short forms for handlers.
std::int64_t nowMs();
// Waits inside the handler: the pupil's input and the program's timer ticks wait and are handled
// in order after the handler returns; the windows keep painting meanwhile.
void delay(std::int64_t ms);
void reseedRandom();
int randomBetween(int a, int b);
void playClip(media::Clip clip, bool loop = false);
void stopAllClips();
void playClipThen(media::Clip clip, std::function<void()> ended);
int screenWidth();
int screenHeight();

}  // namespace ui
