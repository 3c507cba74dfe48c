/*
 * Checks that a clip is a standard MIDI file and keeps a copy of it in the single MidiPlayer. play
 * replaces any earlier file, and a refused clip leaves the player empty and not playing.
 */
#include "media/midi.h"

#include "media/wave_format.h"

namespace media {
namespace {

constexpr std::size_t kHeaderBytes = 14;
constexpr std::size_t kChunkHeader = 8;

std::uint16_t readBe16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

}  // namespace

bool isWellFormedMidi(Clip clip) {
  if (clip.size() < kHeaderBytes || !hasTag(clip, 0, "MThd") || readBe32(clip.data() + 4) != 6) {
    return false;
  }
  const std::size_t tracks = readBe16(clip.data() + 10);
  std::size_t offset = kHeaderBytes;
  for (std::size_t track = 0; track < tracks; ++track) {
    // Subtracting offset cannot overflow, since offset never passes clip.size(). For example, a
    // 20-byte clip at offset 14 has 6 bytes left, too few for the 8-byte chunk header.
    if (clip.size() - offset < kChunkHeader || !hasTag(clip, offset, "MTrk")) return false;
    const std::uint32_t length = readBe32(clip.data() + offset + 4);
    offset += kChunkHeader;
    if (length > clip.size() - offset) return false;
    offset += length;
  }
  return true;
}

MidiPlayer& MidiPlayer::instance() {
  static auto* player = new MidiPlayer;
  return *player;
}

bool MidiPlayer::play(Clip clip, bool loop) {
  std::lock_guard lock(mutex_);
  playing_ = false;
  file_.assign(clip.begin(), clip.end());
  if (!isWellFormedMidi(file_)) {
    file_.clear();
    return false;
  }
  loop_ = loop;
  playing_ = true;
  return true;
}

void MidiPlayer::stop() {
  std::lock_guard lock(mutex_);
  playing_ = false;
  file_.clear();
}

bool MidiPlayer::playing() {
  std::lock_guard lock(mutex_);
  return playing_;
}

}  // namespace media
