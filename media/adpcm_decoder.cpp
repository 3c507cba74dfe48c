#include <vector>

#include "media/codec_stream.h"
#include "media/decoder.h"
#include "media/unit_cutter.h"

namespace media {
namespace {

// MS-ADPCM is decoded one "block align" sized packet at a time; the player's blocks need not be
// a multiple of it, so the tail of one write waits for the head of the next.
class AdpcmDecoder final : public Decoder {
 public:
  AdpcmDecoder(std::unique_ptr<CodecStream> stream, std::size_t packetBytes)
      : stream_(std::move(stream)), packetBytes_(packetBytes), packets_(packetBytes) {}

  // A packet without a buffer of its own is copied into padded storage by libavcodec.
  bool decode(Bytes bytes, FrameSink& sink) override {
    return packets_.cut(bytes, [&](const std::uint8_t* data, std::size_t packets) {
      for (std::size_t i = 0; i < packets; ++i) {
        if (!stream_->decodePacket(data + i * packetBytes_, static_cast<int>(packetBytes_), sink)) {
          return false;
        }
      }
      return true;
    });
  }

  bool finish(FrameSink& sink) override {
    // A short last packet still holds whole samples after its header; the codec takes it.
    const std::vector<std::uint8_t> last = packets_.takeRemainder();
    const bool going =
        last.empty() || stream_->decodePacket(last.data(), static_cast<int>(last.size()), sink);
    return stream_->drain(sink) && going;
  }

 private:
  std::unique_ptr<CodecStream> stream_;
  std::size_t packetBytes_;
  UnitCutter packets_;
};

}  // namespace

std::unique_ptr<Decoder> openAdpcmDecoder(const WaveFormat& format) {
  if (format.blockAlign == 0 || format.channels < 1 || format.channels > 2 ||
      format.sampleRate < 1000 || format.sampleRate > 192000 ||
      format.blockAlign < 7u * format.channels) {
    return nullptr;
  }
  auto stream = CodecStream::open(AV_CODEC_ID_ADPCM_MS, format, true);
  if (!stream) return nullptr;
  return std::make_unique<AdpcmDecoder>(std::move(stream), format.blockAlign);
}

}  // namespace media
