/*
 * Builds WAVE and MIDI images in memory for the media tests. A Tone becomes interleaved float
 * samples. PCM is packed from those samples directly, while MS-ADPCM and MP3 go through
 * encodeWithLibav, which opens a libavcodec encoder, feeds it frame-sized slices, drains the
 * packets after each slice and flushes at the end. Each encoder pairs its stream with a "fmt "
 * body built by formatBody. riffWave wraps any list of chunks and patches the RIFF size field
 * last, and putLe16/putLe32 let tests overwrite fields of a finished image afterwards.
 */
#include "wave_fixtures.h"

#include <cmath>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
}

namespace fixtures {
namespace {

// Appends the characters without a terminator, so a four-character chunk id takes exactly four
// bytes.
void putBytes(Bytes& bytes, const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

// Little-endian: 0x1234 is written as 0x34 then 0x12, and the casts drop any bits above 16.
void appendLe16(Bytes& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Writes the low half first, so 88200 (0x00015888) becomes 0x88 0x58 0x01 0x00.
void appendLe32(Bytes& bytes, std::uint32_t value) {
  appendLe16(bytes, value & 0xffff);
  appendLe16(bytes, value >> 16);
}

// Interleaved samples in [-1, 1]; each channel a little out of phase so that stereo is stereo.
std::vector<float> toneSamples(const Tone& tone) {
  // The frame count is seconds × rate, rounded. The default 1 s at 22050 Hz gives 22050 frames,
  // and a stereo tone then holds 44100 interleaved values.
  const auto frames = static_cast<std::size_t>(std::lround(tone.seconds * tone.sampleRate));
  std::vector<float> samples(frames * tone.channels);
  for (std::size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < tone.channels; ++c) {
      // The phase depends only on the frame index. Channel c adds c × 0.5 radians below, so the
      // channels differ.
      const double phase = 2 * M_PI * tone.frequency * static_cast<double>(i) / tone.sampleRate;
      samples[i * tone.channels + c] = static_cast<float>(tone.amplitude * std::sin(phase + c * 0.5));
    }
  }
  return samples;
}

// Rounds half away from zero: 0.5 gives lround(16383.5) = 16384, and 1.0 gives 32767.
std::int16_t toS16(float sample) { return static_cast<std::int16_t>(std::lround(sample * 32767.0)); }

// Writes the fields in WAVEFORMATEX order. The extra-size field and the extra bytes appear only
// when withExtraSize is set, so the body is 16 bytes without them and 18 + n bytes with n extra
// bytes.
Bytes formatBody(int tag, int channels, int sampleRate, int avgBytes, int blockAlign, int bits,
                 const Bytes& extra, bool withExtraSize) {
  Bytes body;
  appendLe16(body, tag);
  appendLe16(body, channels);
  appendLe32(body, sampleRate);
  appendLe32(body, avgBytes);
  appendLe16(body, blockAlign);
  appendLe16(body, bits);
  if (withExtraSize) {
    appendLe16(body, static_cast<std::uint32_t>(extra.size()));
    body.insert(body.end(), extra.begin(), extra.end());
  }
  return body;
}

// Carries the results of encodeWithLibav: the packet payloads joined end to end, the codec's
// extradata, and the block_align and frame_size the context held after opening, which encodeAdpcm
// turns into header fields.
struct CodecOutput {
  Bytes data;
  Bytes extradata;
  int blockAlign = 0;
  int frameSize = 0;
};

// Fills frame->nb_samples frames starting at frame index first. Indices past the tone's end are
// written as 0, so a partly covered last slice is padded with silence. Packed S16 is interleaved
// into data[0], each planar format gets one plane per channel, and any other format throws.
void fillFrame(AVFrame* frame, const std::vector<float>& samples, std::size_t first, int channels) {
  const auto format = static_cast<AVSampleFormat>(frame->format);
  for (int i = 0; i < frame->nb_samples; ++i) {
    for (int c = 0; c < channels; ++c) {
      const std::size_t source = (first + i) * channels + c;
      const float value = source < samples.size() ? samples[source] : 0.0f;
      switch (format) {
        case AV_SAMPLE_FMT_S16:
          reinterpret_cast<std::int16_t*>(frame->data[0])[i * channels + c] = toS16(value);
          break;
        case AV_SAMPLE_FMT_S16P:
          reinterpret_cast<std::int16_t*>(frame->data[c])[i] = toS16(value);
          break;
        case AV_SAMPLE_FMT_S32P:
          reinterpret_cast<std::int32_t*>(frame->data[c])[i] = static_cast<std::int32_t>(
              std::lround(static_cast<double>(value) * 2147483647.0));
          break;
        case AV_SAMPLE_FMT_FLTP:
          reinterpret_cast<float*>(frame->data[c])[i] = value;
          break;
        default:
          throw std::runtime_error("fixture encoder wants an unexpected sample format");
      }
    }
  }
}

// Stops at the first non-zero return, which covers both "needs more input" and end of stream. Each
// packet is unreferenced so the same packet can be reused.
void collectPackets(AVCodecContext* context, AVPacket* packet, Bytes& out) {
  while (avcodec_receive_packet(context, packet) == 0) {
    out.insert(out.end(), packet->data, packet->data + packet->size);
    av_packet_unref(packet);
  }
}

// The order of steps matters. It sets the rate, layout, format and bit rate, then opens the
// encoder with an optional block_size option. Next it reads block_align, frame_size and extradata
// from the opened context. It then sends frame_size-frame slices, draining after each, and finally
// sends nullptr and drains whatever is left.
CodecOutput encodeWithLibav(const AVCodec* codec, const Tone& tone, int bitRate, int blockBytes = 0) {
  if (!codec) throw std::runtime_error("fixture encoder missing");
  AVCodecContext* context = avcodec_alloc_context3(codec);
  context->sample_rate = tone.sampleRate;
  av_channel_layout_default(&context->ch_layout, tone.channels);
  // Takes the first sample format the codec lists, or S16 when the codec lists none.
  context->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
  if (bitRate > 0) context->bit_rate = bitRate;
  AVDictionary* options = nullptr;
  if (blockBytes > 0) av_dict_set_int(&options, "block_size", blockBytes, 0);
  const int opened = avcodec_open2(context, codec, &options);
  // The options are freed whether or not opening succeeded, and before the result is checked.
  av_dict_free(&options);
  if (opened < 0) throw std::runtime_error("fixture encoder open");
  CodecOutput output;
  output.blockAlign = context->block_align;
  output.frameSize = context->frame_size;
  if (context->extradata_size > 0) {
    output.extradata.assign(context->extradata, context->extradata + context->extradata_size);
  }
  const std::vector<float> samples = toneSamples(tone);
  const std::size_t frames = samples.size() / tone.channels;
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  // The tone's frame count need not be a multiple of frame_size; fillFrame pads the final slice.
  for (std::size_t first = 0; first < frames; first += context->frame_size) {
    frame->nb_samples = context->frame_size;
    frame->format = context->sample_fmt;
    // These fields are set again on each pass because av_frame_unref below resets the frame and
    // releases its buffers, so av_frame_get_buffer must allocate fresh ones.
    av_channel_layout_copy(&frame->ch_layout, &context->ch_layout);
    frame->sample_rate = tone.sampleRate;
    if (av_frame_get_buffer(frame, 0) < 0) throw std::runtime_error("fixture frame");
    fillFrame(frame, samples, first, tone.channels);
    // pts counts sample frames from the start of the tone.
    frame->pts = static_cast<std::int64_t>(first);
    if (avcodec_send_frame(context, frame) < 0) throw std::runtime_error("fixture encode");
    av_frame_unref(frame);
    collectPackets(context, packet, output.data);
  }
  // A null frame marks the end of input. The drain that follows collects the packets the encoder
  // still holds.
  avcodec_send_frame(context, nullptr);
  collectPackets(context, packet, output.data);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&context);
  return output;
}

Encoded encodeAdpcm(const Tone& tone, int blockBytes = 1024) {
  const CodecOutput out =
      encodeWithLibav(avcodec_find_encoder(AV_CODEC_ID_ADPCM_MS), tone, 0, blockBytes);
  // Bytes per second is rate × blockAlign / frameSize, rounded. For example, a 1024-byte block
  // holding 2036 frames at 22050 Hz gives 11090.
  const int avgBytes = static_cast<int>(
      std::lround(static_cast<double>(tone.sampleRate) * out.blockAlign / out.frameSize));
  return {formatBody(2, tone.channels, tone.sampleRate, avgBytes, out.blockAlign, 4, out.extradata,
                     true),
          out.data};
}

Encoded encodeMp3(const Tone& tone) {
  const AVCodec* codec = avcodec_find_encoder_by_name("libmp3lame");
  if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MP3);
  const int bitRate = 32000;
  const CodecOutput out = encodeWithLibav(codec, tone, bitRate);
  // MPEGLAYER3WAVEFORMAT: id, flags, block size, frames per block, codec delay.
  Bytes extra;
  appendLe16(extra, 1);
  appendLe32(extra, 2);
  // Uses integer arithmetic: 144 × 32000 / 22050 gives 208.
  appendLe16(extra, static_cast<std::uint32_t>(144 * bitRate / tone.sampleRate));
  appendLe16(extra, 1);
  appendLe16(extra, 1393);
  // The average byte rate is bitRate / 8 = 4000, with block align 1 and 0 bits per sample.
  return {formatBody(0x55, tone.channels, tone.sampleRate, bitRate / 8, 1, 0, extra, true),
          out.data};
}

Encoded encodePcm(const Tone& tone, int bits) {
  Encoded encoded{pcmFormatBody(tone.sampleRate, tone.channels, bits), {}};
  for (float sample : toneSamples(tone)) {
    if (bits == 8) {
      // Unsigned 8-bit: 0 becomes 128, 0.5 becomes lround(191.5) = 192, and −1 becomes 1.
      encoded.data.push_back(static_cast<std::uint8_t>(std::lround(128 + sample * 127)));
    } else {
      // Every bit depth other than 8 takes this path. The signed 16-bit value's bit pattern is
      // written little-endian.
      appendLe16(encoded.data, static_cast<std::uint16_t>(toS16(sample)));
    }
  }
  return encoded;
}

}  // namespace

void putLe32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  // at() makes an offset reaching past the end throw std::out_of_range instead of growing the
  // image.
  for (int i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

void putLe16(Bytes& bytes, std::size_t offset, std::uint16_t value) {
  bytes.at(offset) = static_cast<std::uint8_t>(value);
  bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

Bytes riffWave(const std::vector<Chunk>& chunks, bool padOddChunks) {
  Bytes bytes;
  putBytes(bytes, "RIFF");
  // A placeholder, patched once all chunks are written.
  appendLe32(bytes, 0);
  putBytes(bytes, "WAVE");
  for (const Chunk& chunk : chunks) {
    putBytes(bytes, chunk.id);
    // The size is the body's own length. The pad byte added below for odd bodies is not counted in
    // it.
    appendLe32(bytes, static_cast<std::uint32_t>(chunk.body.size()));
    bytes.insert(bytes.end(), chunk.body.begin(), chunk.body.end());
    if (padOddChunks && chunk.body.size() % 2 == 1) bytes.push_back(0);
  }
  // Counts everything after the first 8 bytes, pad bytes included. A single 16-byte "fmt " chunk
  // gives a 36-byte image and a size of 28.
  putLe32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
  return bytes;
}

Bytes pcmFormatBody(int sampleRate, int channels, int bits) {
  // For example, 22050 Hz stereo 16-bit gives blockAlign 4 and an average of 88200 bytes per
  // second.
  const int blockAlign = channels * bits / 8;
  return formatBody(1, channels, sampleRate, sampleRate * blockAlign, blockAlign, bits, {}, false);
}

Encoded encodeTone(const Tone& tone, Encoding encoding) {
  switch (encoding) {
    case Encoding::Pcm8:
      return encodePcm(tone, 8);
    case Encoding::Pcm16:
      return encodePcm(tone, 16);
    case Encoding::MsAdpcm:
      return encodeAdpcm(tone);
    case Encoding::Mp3:
      return encodeMp3(tone);
  }
  // Reached only for a value outside the four enumerators.
  throw std::logic_error("encoding");
}

Encoded encodeAdpcmTone(const Tone& tone, int blockBytes) { return encodeAdpcm(tone, blockBytes); }

Bytes toneWave(const Tone& tone, Encoding encoding) {
  Encoded encoded = encodeTone(tone, encoding);
  return riffWave({{"fmt ", encoded.format}, {"data", encoded.data}});
}

Bytes pcm16WaveOfSize(std::size_t dataBytes, int sampleRate, int channels) {
  // Seconds are chosen so the tone fills dataBytes. For 1000 bytes of 22050 Hz stereo that is
  // 1000/88200 s, which gives 250 frames and exactly 1000 bytes. When rounding lands off, resize
  // pads with zeros or trims.
  Tone tone{sampleRate, channels, static_cast<double>(dataBytes) / (2.0 * channels * sampleRate)};
  Encoded encoded = encodeTone(tone, Encoding::Pcm16);
  encoded.data.resize(dataBytes, 0);
  return riffWave({{"fmt ", encoded.format}, {"data", encoded.data}});
}

Bytes midiFile(int tracks) {
  Bytes bytes;
  putBytes(bytes, "MThd");
  // The header length is 6. The format is 1 for more than one track and 0 otherwise, and the track
  // count is a single byte, so only up to 255 tracks fit.
  bytes.insert(bytes.end(), {0, 0, 0, 6, 0, static_cast<std::uint8_t>(tracks > 1 ? 1 : 0), 0,
                             static_cast<std::uint8_t>(tracks), 0x01, 0xe0});
  const Bytes events = {0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0x00, 0xff, 0x2f, 0x00};
  for (int t = 0; t < tracks; ++t) {
    putBytes(bytes, "MTrk");
    // The 4-byte big-endian length sets only its low byte, so the shared event list must stay
    // under 256 bytes.
    bytes.insert(bytes.end(), {0, 0, 0, static_cast<std::uint8_t>(events.size())});
    bytes.insert(bytes.end(), events.begin(), events.end());
  }
  return bytes;
}

const char* encodingName(Encoding encoding) {
  switch (encoding) {
    case Encoding::Pcm8:
      return "Pcm8";
    case Encoding::Pcm16:
      return "Pcm16";
    case Encoding::MsAdpcm:
      return "MsAdpcm";
    case Encoding::Mp3:
      return "Mp3";
  }
  // Returned only for a value outside the enumerators.
  return "?";
}

}  // namespace fixtures
