/*
 * Cuts interleaved 8-bit unsigned or 16-bit PCM into whole frames and hands them to a Resampler,
 * which converts them to the mixer's format and pushes them into the sink. finish drops any
 * partial frame and flushes the resampler, which then forgets its source.
 */
#include "media/decoder.h"
#include "media/resampler.h"
#include "media/unit_cutter.h"

namespace media {
namespace {

// Uncompressed samples need no codec: they go straight to the resampler in whole frames.
class PcmDecoder final : public Decoder {
 public:
  PcmDecoder(AVSampleFormat format, int channels, int sampleRate)
      : format_(format), sampleRate_(sampleRate),
        frames_(static_cast<std::size_t>(channels) * av_get_bytes_per_sample(format)) {
    av_channel_layout_default(&layout_, channels);
  }
  ~PcmDecoder() override { av_channel_layout_uninit(&layout_); }

  bool decode(Bytes bytes, FrameSink& sink) override {
    return frames_.cut(bytes, [&](const std::uint8_t* data, std::size_t frames) {
      // Interleaved samples sit in a single plane.
      const std::uint8_t* planes[1] = {data};
      return resampler_.convert(planes, static_cast<int>(frames), format_, layout_, sampleRate_,
                                sink);
    });
  }

  bool finish(FrameSink& sink) override {
    frames_.takeRemainder();  // a trailing partial frame cannot be played
    return resampler_.drain(sink);
  }

 private:
  AVSampleFormat format_;
  int sampleRate_;
  UnitCutter frames_;
  AVChannelLayout layout_{};
  Resampler resampler_;
};

}  // namespace

std::unique_ptr<Decoder> openPcmDecoder(const WaveFormat& format) {
  AVSampleFormat sampleFormat = AV_SAMPLE_FMT_NONE;
  if (format.bitsPerSample == 8) sampleFormat = AV_SAMPLE_FMT_U8;
  if (format.bitsPerSample == 16) sampleFormat = AV_SAMPLE_FMT_S16;
  // Only 8- and 16-bit samples, 1 to 8 channels and rates from 1000 to 192000 Hz are taken;
  // anything else yields nullptr.
  if (sampleFormat == AV_SAMPLE_FMT_NONE || format.channels < 1 || format.channels > 8 ||
      format.sampleRate < 1000 || format.sampleRate > 192000) {
    return nullptr;
  }
  return std::make_unique<PcmDecoder>(sampleFormat, format.channels,
                                      static_cast<int>(format.sampleRate));
}

}  // namespace media
