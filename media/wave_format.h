#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "media/clip.h"

namespace media {

using Bytes = std::span<const std::uint8_t>;

// Views into a WAVE image: the first "fmt " body and the first "data" body.
struct WaveChunks {
  Bytes format;
  Bytes data;
};

// Walks the chunks of a RIFF/WAVE image. Refuses (nullopt) a clip of 35 bytes or less, a missing
// or too-short "fmt ", a missing or empty "data", and any chunk whose length runs past the clip.
std::optional<WaveChunks> findWaveChunks(Clip clip);

// The fields of a WAVEFORMATEX that the decoders need. `extra` is what follows cbSize, if any.
struct WaveFormat {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t avgBytesPerSecond = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
  Bytes extra;
};

inline constexpr std::uint16_t kFormatPcm = 1;
inline constexpr std::uint16_t kFormatMsAdpcm = 2;
inline constexpr std::uint16_t kFormatMpegLayer3 = 0x55;

// The 16 bytes of a PCMWAVEFORMAT are the least any format block must hold.
inline constexpr std::size_t kMinFormatBody = 16;

// Reads a format body of at least kMinFormatBody bytes (nullopt when shorter).
std::optional<WaveFormat> readWaveFormat(Bytes body);

std::uint16_t readLe16(const std::uint8_t* p);
std::uint32_t readLe32(const std::uint8_t* p);
std::uint32_t readBe32(const std::uint8_t* p);
bool hasTag(Bytes bytes, std::size_t offset, const char (&tag)[5]);

}  // namespace media
