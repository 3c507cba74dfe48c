#pragma once

#include "media/clip.h"

namespace media {

// Starts `clip` (a RIFF/WAVE or standard MIDI file image) and returns at once; a WAVE clip plays in
// addition to whatever already plays. False, with no other effect, for an empty or unusable clip.
bool playClip(Clip clip, bool loop = false);

// Ends every playing clip and the MIDI player. Only signals; the players finish on their threads.
void stopAllClips();

// Opens the sound device on a thread of its own and returns at once. Called as the program
// starts, so that the first clip sounds as soon as every later one; a clip played before the
// device is open waits for it. Without it the device opens on the first clip.
void openOutputInBackground();

}  // namespace media
