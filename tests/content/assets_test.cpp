// The generated pictures and clips: present, in a format the program plays or shows, and of the
// expected size. Built only once content/assets/ holds files (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <set>
#include <string>

#include "content/assets.h"
#include "content/catalogue.h"
#include "content/media_roles.h"
#include "media/wave_format.h"

namespace content {
namespace {

// Accepts only the listed combinations. MS ADPCM must be stereo at 22050 Hz with 1024-byte blocks.
// MPEG layer 3 must be either mono at 24000 Hz or stereo at 16000 Hz. PCM may use any of the three
// rates, with 8 or 16 bits and one or two channels. Any other tag is rejected.
bool isPlayableEncoding(const media::WaveFormat& f) {
  if (f.tag == media::kFormatMsAdpcm) return f.channels == 2 && f.sampleRate == 22050 && f.blockAlign == 1024;
  if (f.tag == media::kFormatMpegLayer3) {
    return (f.channels == 1 && f.sampleRate == 24000) || (f.channels == 2 && f.sampleRate == 16000);
  }
  if (f.tag == media::kFormatPcm) {
    const bool rate = f.sampleRate == 11025 || f.sampleRate == 22050 || f.sampleRate == 44100;
    return rate && (f.bitsPerSample == 8 || f.bitsPerSample == 16) && (f.channels == 1 || f.channels == 2);
  }
  return false;
}

// What a clip of each family must be; effects are short by design.
struct Family {
  // Path prefix of the asset names. A clip is judged by the last family in the table whose prefix
  // it starts with.
  const char* prefix;
  std::uint16_t tag;  // 0 = any playable encoding
  // The clip's length in seconds must be strictly greater than this.
  double shortestSeconds;
};

const Family families[] = {
    {"assets/clips/", media::kFormatMsAdpcm, 0.3},
    {"assets/fixed/", media::kFormatMpegLayer3, 0.3},
    {"assets/effects/", 0, 0.1},
    {"assets/music/", media::kFormatMpegLayer3, 30.0},
};

TEST(GeneratedClips, EveryReferencedClipIsAPlayableWave) {
  // Names go through a set, so a clip referenced from several places is checked once.
  const std::set<std::string> names(catalogue().clipAssets().begin(), catalogue().clipAssets().end());
  EXPECT_GT(names.size(), 600u);
  for (const std::string& name : names) {
    const auto bytes = asset(name);
    // A missing asset is recorded and the loop goes on, so one run lists every missing file. A
    // file that is present but unreadable stops the test at the ASSERT below.
    if (bytes.empty()) {
      ADD_FAILURE() << "missing " << name;
      continue;
    }
    const auto chunks = media::findWaveChunks(bytes);
    ASSERT_TRUE(chunks.has_value()) << name << " is no usable RIFF/WAVE";
    const auto format = media::readWaveFormat(chunks->format);
    ASSERT_TRUE(format.has_value()) << name;
    EXPECT_TRUE(isPlayableEncoding(*format))
        << name << ": tag " << format->tag << ", " << format->channels << " channels, " << format->sampleRate << " Hz";

    const Family* family = nullptr;
    for (const Family& f : families) {
      // There is no break, so if prefixes nested, the later family in the table would win.
      if (name.starts_with(f.prefix)) family = &f;
    }
    ASSERT_NE(family, nullptr) << name;
    // A tag of 0 leaves the encoding to isPlayableEncoding alone.
    if (family->tag != 0) EXPECT_EQ(format->tag, family->tag) << name;
    // Asserted first so the length below never divides by zero.
    ASSERT_GT(format->avgBytesPerSecond, 0u) << name;
    // Length is data-chunk bytes over average bytes per second, e.g. 66150 bytes at 22050 bytes/s
    // gives 3.0 s.
    const double seconds = static_cast<double>(chunks->data.size()) / format->avgBytesPerSecond;
    EXPECT_GT(seconds, family->shortestSeconds) << name;
  }
}

// Computes the length the same way as above. It returns −1 when the asset is no readable wave or
// its byte rate is zero, which then fails the greater-than-0.5 check below.
double waveSeconds(const std::string& name) {
  const auto chunks = media::findWaveChunks(asset(name));
  if (!chunks) return -1;
  const auto format = media::readWaveFormat(chunks->format);
  if (!format || format->avgBytesPerSecond == 0) return -1;
  return static_cast<double>(chunks->data.size()) / format->avgBytesPerSecond;
}

// The find and practice exercises move on to the next target about 7 s after an instruction
// starts; an instruction that runs longer is cut off mid-sentence.
TEST(GeneratedClips, ExerciseInstructionsEndBeforeTheNextTarget) {
  // Half a second under the roughly 7 s after which the exercise moves on to the next target.
  constexpr double longestInstructionSeconds = 6.5;
  for (const ClipRole role : {ClipRole::FindInstruction, ClipRole::PracticeInstruction}) {
    const std::string name = clipRoleAsset(role);
    const double seconds = waveSeconds(name);
    EXPECT_GT(seconds, 0.5) << name;
    EXPECT_LE(seconds, longestInstructionSeconds) << name;
  }
}

struct PictureSize {
  const char* name;
  int minWidth, maxWidth, minHeight, maxHeight;
};

const PictureSize sizes[] = {
    {"assets/pictures/spread", 2122, 2174, 1504, 1553},
    {"assets/pictures/trainer.jpg", 4000, 4000, 2800, 2800},
    {"assets/pictures/mark_right.jpg", 20, 20, 20, 20},
    {"assets/pictures/mark_wrong.jpg", 20, 20, 20, 20},
    {"assets/pictures/listen.jpg", 20, 20, 20, 20},
};

TEST(GeneratedPictures, EveryReferencedPictureDecodesAtItsSize) {
  // The trainer background is both page 36's picture and a role of its own: count names once.
  const std::set<std::string> names(catalogue().pictureAssets().begin(), catalogue().pictureAssets().end());
  // The 37 page pictures plus one per picture role, less the one name they share, gives 36 plus
  // the role count.
  EXPECT_EQ(names.size(), 36u + pictureRoleCount);
  for (const std::string& name : names) {
    const auto bytes = asset(name);
    if (bytes.empty()) {
      ADD_FAILURE() << "missing " << name;
      continue;
    }
    QImage image;
    // fromRawData wraps the bytes without copying them; bytes stays alive for the whole decode
    // within this iteration.
    ASSERT_TRUE(image.loadFromData(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                           static_cast<qsizetype>(bytes.size()))))
        << name << " does not decode";
    EXPECT_GT(image.width(), 0) << name;
    // A picture is held to every size row whose name it starts with. The spread row is a bare
    // prefix, so every spread picture must fall within its ranges. Names matching no row only need
    // a positive width.
    for (const PictureSize& s : sizes) {
      if (!name.starts_with(s.name)) continue;
      EXPECT_GE(image.width(), s.minWidth) << name;
      EXPECT_LE(image.width(), s.maxWidth) << name;
      EXPECT_GE(image.height(), s.minHeight) << name;
      EXPECT_LE(image.height(), s.maxHeight) << name;
    }
  }
}

}  // namespace
}  // namespace content
