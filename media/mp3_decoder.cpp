extern "C" {
#include <libavcodec/avcodec.h>
}

#include <vector>

#include "media/codec_stream.h"
#include "media/decoder.h"

namespace media {
namespace {

struct ParserDeleter {
  void operator()(AVCodecParserContext* parser) const { av_parser_close(parser); }
};
using Parser = std::unique_ptr<AVCodecParserContext, ParserDeleter>;

Parser newMp3Parser() { return Parser(av_parser_init(AV_CODEC_ID_MP3)); }

// MP3 frames do not line up with the player's blocks: the mp3 parser finds the frame boundaries
// in the byte stream and hands whole frames to the codec.
class Mp3Decoder final : public Decoder {
 public:
  Mp3Decoder(std::unique_ptr<CodecStream> stream, Parser parser)
      : stream_(std::move(stream)), parser_(std::move(parser)) {}

  bool decode(Bytes bytes, FrameSink& sink) override {
    // The parser may read a little past its input, so it works on a padded copy.
    padded_.assign(bytes.begin(), bytes.end());
    padded_.resize(bytes.size() + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    const std::uint8_t* input = padded_.data();
    int left = static_cast<int>(bytes.size());
    while (left > 0) {
      if (!parseOnce(input, left, sink)) return false;
    }
    return true;
  }

  bool finish(FrameSink& sink) override {
    const std::uint8_t* input = nullptr;
    int left = 0;
    bool going = parseOnce(input, left, sink);
    going = stream_->drain(sink) && going;
    parser_ = newMp3Parser();
    return going && parser_ != nullptr;
  }

 private:
  bool parseOnce(const std::uint8_t*& input, int& left, FrameSink& sink) {
    std::uint8_t* frame = nullptr;
    int frameSize = 0;
    const int used = av_parser_parse2(parser_.get(), stream_->context(), &frame, &frameSize, input,
                                      left, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
    if (used < 0 || (used == 0 && frameSize <= 0)) {
      left = 0;
      return true;
    }
    input += used;
    left -= used;
    return frameSize <= 0 || stream_->decodePacket(frame, frameSize, sink);
  }

  std::unique_ptr<CodecStream> stream_;
  Parser parser_;
  std::vector<std::uint8_t> padded_;
};

}  // namespace

std::unique_ptr<Decoder> openMp3Decoder(const WaveFormat& format) {
  auto stream = CodecStream::open(AV_CODEC_ID_MP3, format, false);
  Parser parser = newMp3Parser();
  if (!stream || !parser) return nullptr;
  return std::make_unique<Mp3Decoder>(std::move(stream), std::move(parser));
}

}  // namespace media
