#pragma once

#include <cstdint>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

#include "media/frame_sink.h"

struct SwrContext;

namespace media {

// Converts decoded samples of any layout, sample format and rate to the mixer's format. A mono
// source goes to both channels at full level (swresample's default would lower it by 3 dB).
class Resampler {
 public:
  Resampler() = default;
  Resampler(const Resampler&) = delete;
  Resampler& operator=(const Resampler&) = delete;
  ~Resampler();

  // `planes` as libav lays them out for `format` (one plane when interleaved).
  bool convert(const std::uint8_t* const* planes, int sampleCount, AVSampleFormat format,
               const AVChannelLayout& layout, int sampleRate, FrameSink& sink);
  // Pushes out what the filter still holds and forgets the source, ready for a fresh start.
  bool drain(FrameSink& sink);

 private:
  bool configure(AVSampleFormat format, const AVChannelLayout& layout, int sampleRate);
  void release();

  SwrContext* swr_ = nullptr;
  AVSampleFormat format_ = AV_SAMPLE_FMT_NONE;
  AVChannelLayout layout_{};
  int sampleRate_ = 0;
  std::vector<float> out_;
};

}  // namespace media
