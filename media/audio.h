#pragma once

#include "media/clip.h"

namespace media {

// Starts `clip` (a RIFF/WAVE or standard MIDI file image) and returns at once; a WAVE clip plays in
// addition to whatever already plays. False, with no other effect, for an empty or unusable clip.
bool playClip(Clip clip, bool loop = false);

// Ends every playing clip and the MIDI player. Only signals; the players finish on their threads.
void stopAllClips();

}  // namespace media
