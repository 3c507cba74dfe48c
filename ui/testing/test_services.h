#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ui/dispatch.h"
#include "ui/fatal.h"
#include "ui/services.h"

// Test doubles of the services, and the fixture that installs them. For any test folder.
namespace ui::testing {

// delay() advances the time at once and records the wait.
class ManualClock final : public Clock {
 public:
  std::int64_t nowMs() const override { return now_; }
  void delay(std::int64_t ms) override {
    delays.push_back(ms);
    if (ms > 0) now_ += ms;
  }
  void advance(std::int64_t ms) { now_ += ms; }
  void set(std::int64_t ms) { now_ = ms; }
  std::vector<std::int64_t> delays;

 private:
  std::int64_t now_ = 1000;
};

// A fixed-seed generator, reseeded from the manual clock like the real one; queue(r) makes the
// next draws use the given raw values r instead (between(a, b) = a + |r| mod (b − a + 1)).
class ScriptedRandom final : public Random {
 public:
  void reseed() override;
  void reseed(std::uint32_t seed) override;
  int between(int a, int b) override;
  void queue(std::vector<std::int32_t> raw);
  int reseeds = 0;

 private:
  std::mt19937 generator_{20240601};
  std::uint32_t counter_ = 0;
  std::deque<std::int32_t> queued_;
};

struct ShownMessage {
  std::string text;
  int style = 0;
  std::string title;
};

// Records every message box; answers from a queue, else with the box's first button (OK, Yes…).
class ScriptedDialogs final : public Dialogs {
 public:
  int messageBox(const std::string& text, int style, const std::string& title) override;
  void answer(int result) { answers_.push_back(result); }
  std::vector<ShownMessage> shown;

 private:
  std::deque<int> answers_;
};

class FixedScreen final : public Screen {
 public:
  int width() const override { return width_; }
  int height() const override { return height_; }
  void setSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  int width_ = 1024;
  int height_ = 768;
};

// A modal load returns right after the created handler, unless a script was given for that
// window: then the script runs first (it may drive and close the window), as the nested loop
// would have.
class ScriptedModalRunner final : public ModalRunner {
 public:
  void run(WindowId window, std::uint64_t instance) override;
  void whenModal(std::string windowName, std::function<void(WindowId)> script) {
    scripts_[std::move(windowName)] = std::move(script);
  }
  std::vector<std::string> runs;  // window names, in order

 private:
  std::map<std::string, std::function<void(WindowId)>> scripts_;
};

// Timers that tick only when the test says: fire() one tick, or advance() the manual clock and
// deliver every tick due meanwhile, in time order.
class ManualTimers final : public Timers {
 public:
  explicit ManualTimers(ManualClock& clock) : clock_(clock) {}
  void schedule(ControlRef timer, std::uint64_t instance, int intervalMs) override;
  void pause(std::uint64_t instance, bool paused) override;
  // Running and not paused.
  bool running(ControlRef timer) const;
  int interval(ControlRef timer) const;  // 0 when stopped
  // One tick now; false (and nothing raised) when the timer is stopped or its window is closed.
  bool fire(ControlRef timer);
  void advance(std::int64_t ms);

 private:
  struct Entry {
    ControlRef ref;
    std::uint64_t instance = 0;
    int interval = 0;
    std::int64_t due = 0;
    bool paused = false;
  };
  const Entry* find(ControlRef timer) const;
  ManualClock& clock_;
  std::map<std::pair<std::uint64_t, ControlId>, Entry> entries_;
  std::set<std::uint64_t> paused_;
};

struct AudioCall {
  enum class What { Play, StopAll } what = What::Play;
  const std::uint8_t* data = nullptr;  // which clip: compare with the catalogue's bytes
  std::size_t size = 0;
  bool loop = false;

  bool isClip(media::Clip clip) const { return data == clip.data() && size == clip.size(); }
};

// Records the calls. A clip played with an end callback "sounds" until the test says it has
// ended (endClip); a stop ends every such clip, and their callbacks wait, as the real ones come
// queued to the window thread, until the test delivers them (deliverStoppedEnds).
class RecordingAudio final : public Audio {
 public:
  void playClip(media::Clip clip, bool loop) override {
    calls.push_back({AudioCall::What::Play, clip.data(), clip.size(), loop});
  }
  void stopAllClips() override;
  void playClipThen(media::Clip clip, std::function<void()> ended) override;
  // The clips played, in order (stops left out).
  std::vector<AudioCall> plays() const;
  // The oldest clip still sounding has played out: its callback runs now. False when none sounds.
  bool endClip();
  // Runs the callbacks of the clips that a stop ended; returns how many there were.
  int deliverStoppedEnds();
  int soundingClips() const { return static_cast<int>(sounding_.size()); }
  std::vector<AudioCall> calls;

 private:
  std::vector<std::function<void()>> sounding_;
  std::vector<std::function<void()>> stopped_;
};

// Installs the doubles and the throwing fatal mode for its lifetime; keeps the handler registry
// as it found it; on the way out closes every window (without closing handlers), deletes their
// widgets and puts the previous services back.
class TestServices {
 public:
  TestServices();
  ~TestServices();
  TestServices(const TestServices&) = delete;
  TestServices& operator=(const TestServices&) = delete;

  ManualClock& clock() { return *clock_; }
  ScriptedRandom& random() { return *random_; }
  ScriptedDialogs& dialogs() { return *dialogs_; }
  FixedScreen& screen() { return *screen_; }
  ScriptedModalRunner& modal() { return *modal_; }
  ManualTimers& timers() { return *timers_; }
  RecordingAudio& audio() { return *audio_; }

 private:
  Services saved_;
  FatalMode savedMode_;
  HandlerRegistryGuard handlers_;
  ManualClock* clock_;
  ScriptedRandom* random_;
  ScriptedDialogs* dialogs_;
  FixedScreen* screen_;
  ScriptedModalRunner* modal_;
  ManualTimers* timers_;
  RecordingAudio* audio_;
};

// Deletes the widgets of closed windows now (Qt would wait for the event loop).
void flushDeletedWidgets();

}  // namespace ui::testing
