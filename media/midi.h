#pragma once

#include <mutex>
#include <vector>

#include "media/clip.h"

namespace media {

// A standard MIDI file: an "MThd" header whose length field is 6, then as many chunks as the
// header's track count, each an "MTrk" whose length stays inside the clip.
bool isWellFormedMidi(Clip clip);

// The single MIDI player. The program's content holds no MIDI clip, so this player synthesises
// nothing: it keeps its own copy of the file and a "playing" state until it is stopped or
// replaced. It never touches the mixer.
class MidiPlayer {
 public:
  static MidiPlayer& instance();
  bool play(Clip clip, bool loop);
  void stop();
  bool playing();

 private:
  std::mutex mutex_;
  std::vector<std::uint8_t> file_;
  bool loop_ = false;
  bool playing_ = false;
};

}  // namespace media
