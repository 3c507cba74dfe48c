/*
 * Routes a clip by its leading tags. RIFF with WAVE at byte 8 goes through findWaveChunks to a new
 * ClipPlayer, MThd goes to the single MidiPlayer, and anything else is refused. Stopping reaches
 * both kinds of player.
 */
#include "media/audio.h"

#include "media/audio_output.h"
#include "media/clip_player.h"
#include "media/midi.h"
#include "media/player_registry.h"
#include "media/wave_format.h"

namespace media {

bool playClip(Clip clip, bool loop) {
  if (clip.empty()) return false;
  // A size above 11 puts both four-byte tags, at offsets 0 and 8, inside the clip.
  if (clip.size() > 11 && hasTag(clip, 0, "RIFF") && hasTag(clip, 8, "WAVE")) {
    const auto chunks = findWaveChunks(clip);
    return chunks && ClipPlayer::start(*chunks, loop);
  }
  if (clip.size() > 4 && hasTag(clip, 0, "MThd")) return MidiPlayer::instance().play(clip, loop);
  return false;
}

bool playClip(Clip clip, ClipEnded onEnded) {
  if (clip.size() <= 11 || !hasTag(clip, 0, "RIFF") || !hasTag(clip, 8, "WAVE")) return false;
  const auto chunks = findWaveChunks(clip);
  return chunks && ClipPlayer::start(*chunks, false, std::move(onEnded));
}

void openOutputInBackground() { AudioOutput::instance().startInBackground(); }

void stopAllClips() {
  MidiPlayer::instance().stop();
  PlayerRegistry::instance().stopAll();
}

}  // namespace media
