#include <vector>

#include "media/codec_stream.h"
#include "media/decoder.h"

namespace media {
namespace {

// MS-ADPCM is decoded one "block align" sized packet at a time; the player's blocks need not be
// a multiple of it, so the tail of one write waits for the head of the next.
class AdpcmDecoder final : public Decoder {
 public:
  AdpcmDecoder(std::unique_ptr<CodecStream> stream, std::size_t packetBytes)
      : stream_(std::move(stream)), packetBytes_(packetBytes) {
    held_.reserve(packetBytes_);
  }

  bool decode(Bytes bytes, FrameSink& sink) override {
    if (!held_.empty()) {
      const std::size_t take = std::min(packetBytes_ - held_.size(), bytes.size());
      held_.insert(held_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
      bytes = bytes.subspan(take);
      if (held_.size() < packetBytes_) return true;
      if (!send(held_.data(), held_.size(), sink)) return false;
      held_.clear();
    }
    while (bytes.size() >= packetBytes_) {
      if (!send(bytes.data(), packetBytes_, sink)) return false;
      bytes = bytes.subspan(packetBytes_);
    }
    held_.assign(bytes.begin(), bytes.end());
    return true;
  }

  bool finish(FrameSink& sink) override {
    // A short last packet still holds whole samples after its header; the codec takes it.
    bool going = held_.empty() || send(held_.data(), held_.size(), sink);
    held_.clear();
    return stream_->drain(sink) && going;
  }

 private:
  // A packet without a buffer of its own is copied into padded storage by libavcodec.
  bool send(const std::uint8_t* data, std::size_t size, FrameSink& sink) {
    return stream_->decodePacket(data, static_cast<int>(size), sink);
  }

  std::unique_ptr<CodecStream> stream_;
  std::size_t packetBytes_;
  std::vector<std::uint8_t> held_;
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
