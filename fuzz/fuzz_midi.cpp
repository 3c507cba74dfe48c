// The MIDI check: an accepted file has the header it promises and every track inside the clip.
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "media/midi.h"
#include "media/wave_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!media::isWellFormedMidi(media::Clip(data, size))) return 0;
  FUZZ_CHECK(size >= 14 && std::memcmp(data, "MThd", 4) == 0 && media::readBe32(data + 4) == 6);
  const unsigned tracks = (unsigned{data[10]} << 8) | data[11];
  std::size_t at = 14;
  for (unsigned t = 0; t < tracks; ++t) {
    FUZZ_CHECK(at + 8 <= size && std::memcmp(data + at, "MTrk", 4) == 0);
    const std::size_t length = media::readBe32(data + at + 4);
    FUZZ_CHECK(length <= size - at - 8);
    at += 8 + length;
  }
  return 0;
}
