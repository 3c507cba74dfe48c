// A clip as the players take it: the chunk walk must stay inside the clip, and whatever decodes
// must reach the mixer as finite samples and leave it within [-1, 1].
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "media/decoder.h"
#include "media/mixer.h"
#include "media/voice.h"
#include "media/wave_format.h"

namespace {

constexpr std::size_t kBlock = 15360;
constexpr std::size_t kMixFrames = 4096;

void mixAndCheck(media::Mixer& mixer) {
  std::vector<float> out(kMixFrames * media::kMixChannels);
  mixer.mix(out.data(), kMixFrames);
  for (float s : out) FUZZ_CHECK(std::isfinite(s) && s >= -1.0f && s <= 1.0f);
}

// Drains the ring by mixing whenever a write finds it full, as the audio thread would.
class DrainingClient final : public media::VoiceClient {
 public:
  explicit DrainingClient(media::Mixer& mixer) : mixer_(mixer) {}
  void blockDone(int) override {}
  void roomFreed() override {}
  bool waitForRoom(const media::Voice&) override {
    if (++waits_ > 64) return false;  // a clip that would sound for minutes: enough checked
    mixAndCheck(mixer_);
    return true;
  }

 private:
  media::Mixer& mixer_;
  int waits_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const media::Clip clip(data, size);
  const auto chunks = media::findWaveChunks(clip);
  if (!chunks) return 0;
  const auto inside = [&](media::Bytes b) {
    return b.empty() || (b.data() >= data && b.data() + b.size() <= data + size);
  };
  FUZZ_CHECK(inside(chunks->format) && inside(chunks->data));
  FUZZ_CHECK(chunks->format.size() >= media::kMinFormatBody && !chunks->data.empty());
  const auto format = media::readWaveFormat(chunks->format);
  if (!format) return 0;
  std::unique_ptr<media::Decoder> decoder = media::openDecoder(*format);
  if (!decoder) return 0;
  media::Mixer mixer;
  DrainingClient client(mixer);
  media::Voice voice(std::move(decoder), client, 1);
  mixer.add(voice);
  const media::Bytes body = chunks->data;
  for (std::size_t at = 0; at < body.size(); at += kBlock) {
    const std::size_t n = std::min(kBlock, body.size() - at);
    if (!voice.write(body.subspan(at, n), static_cast<int>(at / kBlock), at + n == body.size())) break;
    mixAndCheck(mixer);
  }
  mixAndCheck(mixer);
  mixer.remove(voice);
  return 0;
}
