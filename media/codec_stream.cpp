/*
 * Wraps one libavcodec decoder and the resampler behind it. decodePacket sends a piece and pulls
 * every ready frame through the resampler into the sink, and drain empties both at the end of a
 * pass. A packet the codec rejects is dropped as silence; only a sink that gives up ends decoding
 * with false.
 */
#include "media/codec_stream.h"

#include <cstring>

extern "C" {
#include <libavutil/log.h>
}

namespace media {

std::unique_ptr<CodecStream> CodecStream::open(AVCodecID id, const WaveFormat& format,
                                               bool describeSource) {
  // The program keeps no log; a damaged clip is simply quiet where it is damaged.
  static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
  (void)quiet;
  const AVCodec* codec = avcodec_find_decoder(id);
  if (!codec) return nullptr;
  std::unique_ptr<CodecStream> stream(new CodecStream);
  stream->context_ = avcodec_alloc_context3(codec);
  stream->packet_ = av_packet_alloc();
  stream->frame_ = av_frame_alloc();
  AVCodecContext* context = stream->context_;
  // An early return here still releases whatever was allocated, through the destructor of the
  // unique_ptr.
  if (!context || !stream->packet_ || !stream->frame_) return nullptr;
  if (describeSource) {
    context->sample_rate = static_cast<int>(format.sampleRate);
    av_channel_layout_default(&context->ch_layout, format.channels);
    context->block_align = format.blockAlign;
    context->bits_per_coded_sample = format.bitsPerSample;
    if (!format.extra.empty()) {
      // av_mallocz zeroes the padding past the copied bytes, as libavcodec may read beyond the end
      // of extradata.
      context->extradata = static_cast<std::uint8_t*>(
          av_mallocz(format.extra.size() + AV_INPUT_BUFFER_PADDING_SIZE));
      if (!context->extradata) return nullptr;
      std::memcpy(context->extradata, format.extra.data(), format.extra.size());
      context->extradata_size = static_cast<int>(format.extra.size());
    }
  }
  if (avcodec_open2(context, codec, nullptr) < 0) return nullptr;
  return stream;
}

CodecStream::~CodecStream() {
  av_frame_free(&frame_);
  av_packet_free(&packet_);
  avcodec_free_context(&context_);
}

bool CodecStream::decodePacket(const std::uint8_t* data, int size, FrameSink& sink) {
  packet_->data = const_cast<std::uint8_t*>(data);
  packet_->size = size;
  const int sent = avcodec_send_packet(context_, packet_);
  av_packet_unref(packet_);
  // EAGAIN means the decoder first wants its frames taken. Any other error drops the packet and
  // returns true, so decoding goes on.
  if (sent < 0 && sent != AVERROR(EAGAIN)) return true;
  return receiveFrames(sink);
}

bool CodecStream::receiveFrames(FrameSink& sink) {
  while (avcodec_receive_frame(context_, frame_) == 0) {
    const bool going = resampler_.convert(
        frame_->extended_data, frame_->nb_samples, static_cast<AVSampleFormat>(frame_->format),
        frame_->ch_layout, frame_->sample_rate, sink);
    av_frame_unref(frame_);
    if (!going) return false;
  }
  return true;
}

bool CodecStream::drain(FrameSink& sink) {
  avcodec_send_packet(context_, nullptr);
  bool going = receiveFrames(sink);
  // The flush after the end-of-stream send lets the codec take packets again for a new pass. The
  // resampler drains even when the sink already gave up.
  avcodec_flush_buffers(context_);
  going = resampler_.drain(sink) && going;
  return going;
}

}  // namespace media
