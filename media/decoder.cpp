/*
 * Picks a decoder by the format tag. Any tag other than PCM, MS-ADPCM or Layer-3 gives nullptr,
 * which leaves the player without a voice.
 */
#include "media/decoder.h"

namespace media {

std::unique_ptr<Decoder> openDecoder(const WaveFormat& format) {
  switch (format.tag) {
    case kFormatPcm:
      return openPcmDecoder(format);
    case kFormatMsAdpcm:
      return openAdpcmDecoder(format);
    case kFormatMpegLayer3:
      return openMp3Decoder(format);
    default:
      return nullptr;
  }
}

}  // namespace media
