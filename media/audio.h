#pragma once

#include <functional>

#include "media/clip.h"

namespace media {

// How a clip played with an end callback came to its end.
enum class ClipEnd {
  Finished,  // every sample has been handed to the device
  Stopped,   // stopAllClips
  TimedOut,  // the output took nothing for the idle limit (or the format had no decoder)
};

using ClipEnded = std::function<void(ClipEnd)>;

// Starts `clip` (a RIFF/WAVE or standard MIDI file image) and returns at once; a WAVE clip plays in
// addition to whatever already plays. False, with no other effect, for an empty or unusable clip.
bool playClip(Clip clip, bool loop = false);

// Plays a WAVE clip once, like playClip, and calls `onEnded` exactly once when nothing of it
// sounds any more. The call comes on the player's own thread, with no lock of the service held:
// it must only hand the news on (queue it to another thread), never block or play. False, and
// no call, when the clip cannot be played; MIDI clips are refused here, as their player never
// ends by itself.
bool playClip(Clip clip, ClipEnded onEnded);

// Ends every playing clip and the MIDI player. Only signals; the players finish on their threads.
void stopAllClips();

// Opens the sound device on a thread of its own and returns at once. Called as the program
// starts, so that the first clip sounds as soon as every later one; a clip played before the
// device is open waits for it. Without it the device opens on the first clip.
void openOutputInBackground();

}  // namespace media
