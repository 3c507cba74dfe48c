#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace media {

// A complete RIFF/WAVE (or MIDI) file image held in memory for the whole run. The bytes belong to
// the built-in content; nobody copies or frees them through a Clip. An empty clip is silence.
using Clip = std::span<const std::uint8_t>;

}  // namespace media
