#pragma once

#include <memory>

#include "media/frame_sink.h"
#include "media/wave_format.h"

namespace media {

// Turns the bytes of a WAVE "data" chunk, handed over in pieces of any size, into frames in the
// mixer's format. Bytes that do not yet make a whole frame or packet are held for the next piece.
class Decoder {
 public:
  virtual ~Decoder() = default;
  // false when the sink gave up.
  virtual bool decode(Bytes bytes, FrameSink& sink) = 0;
  // End of the data: pushes out everything held back and starts afresh for the next pass.
  virtual bool finish(FrameSink& sink) = 0;
};

// PCM 8 and 16 bit, MS-ADPCM and MPEG Layer-3. nullptr for any other format.
std::unique_ptr<Decoder> openDecoder(const WaveFormat& format);

std::unique_ptr<Decoder> openPcmDecoder(const WaveFormat& format);
std::unique_ptr<Decoder> openAdpcmDecoder(const WaveFormat& format);
std::unique_ptr<Decoder> openMp3Decoder(const WaveFormat& format);

}  // namespace media
