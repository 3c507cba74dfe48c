#pragma once

#include <cstdint>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "media/frame_sink.h"
#include "media/resampler.h"
#include "media/wave_format.h"

namespace media {

// One libavcodec decoder followed by the resampler. Packets that fail to decode are dropped:
// a damaged stretch of a clip is silence, never an error.
class CodecStream {
 public:
  // With `describeSource`, the codec learns channels, rate, block align and the format's extra
  // bytes from the "fmt " block (MS-ADPCM needs them; MP3 reads them from its own frame headers).
  static std::unique_ptr<CodecStream> open(AVCodecID id, const WaveFormat& format,
                                           bool describeSource);
  ~CodecStream();
  CodecStream(const CodecStream&) = delete;
  CodecStream& operator=(const CodecStream&) = delete;

  AVCodecContext* context() { return context_; }
  bool decodePacket(const std::uint8_t* data, int size, FrameSink& sink);
  // Drains the codec and the resampler, then makes the codec ready for a new first packet.
  bool drain(FrameSink& sink);

 private:
  CodecStream() = default;
  bool receiveFrames(FrameSink& sink);

  AVCodecContext* context_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  Resampler resampler_;
};

}  // namespace media
