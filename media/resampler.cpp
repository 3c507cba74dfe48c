/*
 * Keeps one swresample context set up for the current source and rebuilds it only when format,
 * layout or rate changes. convert writes interleaved stereo float at kMixRate into out_ and passes
 * it to the sink; drain flushes what the filter holds and releases everything, so the next convert
 * configures afresh.
 */
#include "media/resampler.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace media {

Resampler::~Resampler() { release(); }

void Resampler::release() {
  swr_free(&swr_);
  av_channel_layout_uninit(&layout_);
  // Resetting format_ and the rate makes configure's reuse check fail until a new setup succeeds.
  format_ = AV_SAMPLE_FMT_NONE;
  sampleRate_ = 0;
}

bool Resampler::configure(AVSampleFormat format, const AVChannelLayout& layout, int sampleRate) {
  if (swr_ && format == format_ && sampleRate == sampleRate_ &&
      av_channel_layout_compare(&layout, &layout_) == 0) {
    return true;
  }
  release();
  AVChannelLayout in{};
  // A layout with unspecified order carries only a channel count, so the default layout for that
  // count is used.
  if (layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_default(&in, layout.nb_channels);
  } else if (av_channel_layout_copy(&in, &layout) < 0) {
    return false;
  }
  AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
  bool ok = swr_alloc_set_opts2(&swr_, &out, AV_SAMPLE_FMT_FLT, kMixRate, &in, format,
                                sampleRate, 0, nullptr) >= 0;
  if (ok && in.nb_channels == 1) {
    // With one input channel the matrix holds one coefficient per output channel, each 1.0, so
    // both sides get the source at full level.
    const double unitMatrix[2] = {1.0, 1.0};
    ok = swr_set_matrix(swr_, unitMatrix, 1) >= 0;
  }
  ok = ok && swr_init(swr_) >= 0;
  if (!ok) {
    av_channel_layout_uninit(&in);
    release();
    return false;
  }
  format_ = format;
  sampleRate_ = sampleRate;
  // layout_ takes over in, which is why in is uninitialised only on the failure path.
  layout_ = in;
  return true;
}

bool Resampler::convert(const std::uint8_t* const* planes, int sampleCount, AVSampleFormat format,
                        const AVChannelLayout& layout, int sampleRate, FrameSink& sink) {
  if (sampleCount <= 0) return true;
  // A source the resampler cannot take is skipped: silence, never a failure of the player.
  if (!configure(format, layout, sampleRate)) return true;
  // An upper bound on the output for sampleCount input samples plus what the filter still holds;
  // out_ is sized to that many interleaved stereo frames.
  const int capacity = swr_get_out_samples(swr_, sampleCount);
  if (capacity <= 0) return true;
  out_.resize(static_cast<std::size_t>(capacity) * kMixChannels);
  auto* outPlane = reinterpret_cast<std::uint8_t*>(out_.data());
  const int produced = swr_convert(swr_, &outPlane, capacity, const_cast<const std::uint8_t**>(planes),
                                   sampleCount);
  if (produced <= 0) return true;
  return sink.put(out_.data(), static_cast<std::size_t>(produced));
}

bool Resampler::drain(FrameSink& sink) {
  bool going = true;
  if (swr_) {
    const int capacity = swr_get_out_samples(swr_, 0);
    if (capacity > 0) {
      out_.resize(static_cast<std::size_t>(capacity) * kMixChannels);
      auto* outPlane = reinterpret_cast<std::uint8_t*>(out_.data());
      // Null input asks swresample to flush the samples it still holds.
      const int produced = swr_convert(swr_, &outPlane, capacity, nullptr, 0);
      if (produced > 0) going = sink.put(out_.data(), static_cast<std::size_t>(produced));
    }
  }
  release();
  return going;
}

}  // namespace media
