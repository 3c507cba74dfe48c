/*
 * Finds the fmt and data chunks of a RIFF WAVE clip and decodes the fixed fmt fields.
 * findWaveChunks walks the chunks from byte 12, keeps the first of each kind and stops once it has
 * both, allowing for a missing pad byte after odd-sized bodies; readWaveFormat then reads the fmt
 * body at fixed little-endian offsets.
 */
#include "media/wave_format.h"

#include <algorithm>
#include <cstring>

namespace media {
namespace {

constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kMinWaveClip = 36;

bool isChunkId(Bytes bytes, std::size_t offset) {
  if (offset + 4 > bytes.size()) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto c = bytes[offset + i];
    // A chunk id is four printable ASCII bytes.
    if (c < 0x20 || c > 0x7e) return false;
  }
  return true;
}

// RIFF pads odd-sized bodies to an even length, but some writers leave the pad byte out. A chunk id
// never starts with a zero byte, so a zero at the unpadded offset followed by a well-formed id is
// taken as the pad; anything else is read where an unpadded walk expects the next chunk.
std::size_t nextChunkOffset(Bytes clip, std::size_t bodyEnd, std::uint32_t bodyLength) {
  if (bodyLength % 2 == 1 && bodyEnd < clip.size() && clip[bodyEnd] == 0 &&
      isChunkId(clip, bodyEnd + 1)) {
    return bodyEnd + 1;
  }
  return bodyEnd;
}

}  // namespace

std::uint16_t readLe16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t readLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint32_t readBe32(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

bool hasTag(Bytes bytes, std::size_t offset, const char (&tag)[5]) {
  return offset + 4 <= bytes.size() && std::memcmp(bytes.data() + offset, tag, 4) == 0;
}

std::optional<WaveChunks> findWaveChunks(Clip clip) {
  // At least 36 bytes, RIFF at byte 0 and WAVE at byte 8, or the clip is not taken as WAVE.
  if (clip.size() < kMinWaveClip || !hasTag(clip, 0, "RIFF") || !hasTag(clip, 8, "WAVE")) {
    return std::nullopt;
  }
  const std::uint64_t riffLength = readLe32(clip.data() + 4);
  std::optional<Bytes> format;
  std::optional<Bytes> data;
  std::size_t offset = kRiffHeader;
  // The walk ends when both chunks are found, when the offset passes the RIFF length counted from
  // byte 12, or when no chunk header fits.
  while (!(format && data) && offset - kRiffHeader <= riffLength &&
         offset + kChunkHeader <= clip.size()) {
    const std::uint32_t length = readLe32(clip.data() + offset + 4);
    const std::size_t body = offset + kChunkHeader;
    // The loop condition keeps body within the clip, so the subtraction cannot wrap; a chunk
    // claiming more bytes than remain rejects the whole clip.
    if (length > clip.size() - body) return std::nullopt;
    const Bytes chunk = clip.subspan(body, length);
    if (!format && hasTag(clip, offset, "fmt ")) format = chunk;
    if (!data && hasTag(clip, offset, "data")) data = chunk;
    // A 16-byte fmt chunk at offset 12 has its body at 20 and the next chunk at 36; after an odd
    // length the walk steps one byte further only when nextChunkOffset finds the pad.
    offset = nextChunkOffset(clip, body + length, length);
  }
  // A fmt body shorter than kMinFormatBody or an empty data chunk also rejects the clip.
  if (!format || format->size() < kMinFormatBody || !data || data->empty()) return std::nullopt;
  return WaveChunks{*format, *data};
}

std::optional<WaveFormat> readWaveFormat(Bytes body) {
  if (body.size() < kMinFormatBody) return std::nullopt;
  const std::uint8_t* p = body.data();
  WaveFormat format;
  format.tag = readLe16(p);
  format.channels = readLe16(p + 2);
  format.sampleRate = readLe32(p + 4);
  format.avgBytesPerSecond = readLe32(p + 8);
  format.blockAlign = readLe16(p + 12);
  format.bitsPerSample = readLe16(p + 14);
  // The extra bytes start at 18; their stated size is clamped to what the body holds, so a 20-byte
  // body declaring 22 gives 2 bytes.
  if (body.size() >= 18) {
    const std::size_t extraSize = readLe16(p + 16);
    format.extra = body.subspan(18, std::min(extraSize, body.size() - 18));
  }
  return format;
}

}  // namespace media
