#pragma once

#include <memory>
#include <string>

#include "media/output_backend.h"

namespace media {

class Mixer;

inline constexpr int kDeviceFrames = 512;

// The one SDL audio device: 48 kHz float stereo, 512-frame callbacks that only mix. `driver`
// empty means SDL's own choice (SDL_AUDIODRIVER or the first driver that works). nullptr when
// the driver does not start or the device does not open; `failure` then says why, in one line.
// Sound libraries below SDL are kept from printing their own complaints.
std::unique_ptr<OutputBackend> openSdlOutput(Mixer& mixer, const std::string& driver, std::string& failure);

}  // namespace media
