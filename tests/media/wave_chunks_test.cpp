/*
 * Unit tests of the parsers beneath playClip: findWaveChunks, readWaveFormat and isWellFormedMidi.
 * Valid clips come from fixtures::riffWave. Malformed clips are made by truncating a canonical
 * clip or overwriting its bytes, and each case is named so that a failure says which one it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "media/midi.h"
#include "media/wave_format.h"
#include "wave_fixtures.h"

namespace {

using fixtures::Bytes;
using fixtures::riffWave;

const Bytes kFormat = fixtures::pcmFormatBody(22050, 1, 16);
const Bytes kData(100, 0x11);

TEST(WaveChunks, FindsFormatAndDataInEitherOrder) {
  for (bool dataFirst : {false, true}) {
    const Bytes clip = dataFirst ? riffWave({{"data", kData}, {"fmt ", kFormat}})
                                 : riffWave({{"fmt ", kFormat}, {"data", kData}});
    const auto chunks = media::findWaveChunks(clip);
    ASSERT_TRUE(chunks) << "data first: " << dataFirst;
    EXPECT_EQ(Bytes(chunks->format.begin(), chunks->format.end()), kFormat);
    EXPECT_EQ(Bytes(chunks->data.begin(), chunks->data.end()), kData);
  }
}

TEST(WaveChunks, TakesTheFirstOfRepeatedChunks) {
  const Bytes otherData(50, 0x22);
  const Bytes clip = riffWave({{"fmt ", kFormat}, {"data", kData}, {"data", otherData}});
  const auto chunks = media::findWaveChunks(clip);
  ASSERT_TRUE(chunks);
  // Only the size tells the two data chunks apart: 100 bytes from the first, not 50 from the
  // second.
  EXPECT_EQ(chunks->data.size(), kData.size());
}

// An odd-sized chunk before "data", with and without RIFF's pad byte: both writers exist.
TEST(WaveChunks, StepsOverOddChunksPaddedOrNot) {
  const Bytes odd = {'a', 'b', 'c'};
  for (bool padded : {true, false}) {
    // The second riffWave argument decides whether the three-byte LIST body is followed by a pad
    // byte.
    const Bytes clip = riffWave({{"fmt ", kFormat}, {"LIST", odd}, {"data", kData}}, padded);
    const auto chunks = media::findWaveChunks(clip);
    ASSERT_TRUE(chunks) << "padded: " << padded;
    EXPECT_EQ(chunks->data.size(), kData.size());
    EXPECT_EQ(chunks->data[0], 0x11);
  }
}

// An odd "data" body that ends the clip needs no pad to be found whole.
TEST(WaveChunks, KeepsAnOddDataBodyWhole) {
  const Bytes oddData(101, 0x33);
  for (bool padded : {true, false}) {
    const Bytes clip = riffWave({{"fmt ", kFormat}, {"data", oddData}}, padded);
    const auto chunks = media::findWaveChunks(clip);
    ASSERT_TRUE(chunks);
    EXPECT_EQ(chunks->data.size(), 101u);
  }
}

struct MalformedCase {
  const char* name;
  std::function<Bytes()> make;
};

Bytes canonical() { return riffWave({{"fmt ", kFormat}, {"data", kData}}); }

Bytes truncatedBy(std::size_t bytes) {
  Bytes clip = canonical();
  clip.resize(clip.size() - bytes);
  return clip;
}

// Offsets follow the RIFF layout: 12 header bytes, then 8-byte chunk headers. So 12 + 8 +
// kFormat.size() is where the chunk after fmt starts, and + 4 is its length field.
const MalformedCase kMalformed[] = {
    {"35 bytes", [] { return truncatedBy(canonical().size() - 35); }},
    {"36 bytes with an empty data chunk",
     [] { return riffWave({{"fmt ", Bytes(kFormat.begin(), kFormat.begin() + 8)}, {"data", {}}}); }},
    {"empty data chunk", [] { return riffWave({{"fmt ", kFormat}, {"data", {}}}); }},
    {"no fmt chunk", [] { return riffWave({{"LIST", Bytes(20, 'x')}, {"data", kData}}); }},
    {"no data chunk", [] { return riffWave({{"fmt ", kFormat}, {"LIST", Bytes(20, 'x')}}); }},
    {"fmt shorter than 16 bytes",
     [] { return riffWave({{"fmt ", Bytes(kFormat.begin(), kFormat.begin() + 14)}, {"data", kData}}); }},
    {"not RIFF",
     [] {
       Bytes clip = canonical();
       clip[0] = 'X';
       return clip;
     }},
    {"not WAVE",
     [] {
       Bytes clip = canonical();
       clip[8] = 'X';
       return clip;
     }},
    {"data cut short", [] { return truncatedBy(1); }},
    {"data length past the end",
     [] {
       Bytes clip = canonical();
       // The data length is set far past the end of the clip.
       fixtures::putLe32(clip, 12 + 8 + kFormat.size() + 4, 0xFFFFFFF0u);
       return clip;
     }},
    {"fmt length past the end",
     [] {
       Bytes clip = canonical();
       // Offset 16 is the fmt chunk's length field. Set to the size of the whole clip, it runs
       // past the end.
       fixtures::putLe32(clip, 16, static_cast<std::uint32_t>(clip.size()));
       return clip;
     }},
    {"chunk before data lies about its length",
     [] {
       Bytes clip = riffWave({{"fmt ", kFormat}, {"LIST", Bytes(8, 'x')}, {"data", kData}});
       // The chunk after fmt here is LIST. Its huge length steps over data and past the clip.
       fixtures::putLe32(clip, 12 + 8 + kFormat.size() + 4, 0x7FFFFFFFu);
       return clip;
     }},
    {"data after the RIFF length",
     [] {
       Bytes clip = riffWave({{"fmt ", kFormat}, {"LIST", Bytes(40, 'x')}, {"data", kData}});
       // Offset 4 is the RIFF length. This value covers only the WAVE tag and fmt, which leaves
       // LIST and data outside the declared body.
       fixtures::putLe32(clip, 4, 4 + 8 + static_cast<std::uint32_t>(kFormat.size()));
       return clip;
     }},
    {"header only, RIFF length larger than the clip",
     [] {
       Bytes clip = riffWave({{"fmt ", kFormat}, {"LIST", Bytes(4, 'x')}});
       fixtures::putLe32(clip, 4, 100000);
       return clip;
     }},
};

TEST(WaveChunks, RefusesMalformedClips) {
  for (const MalformedCase& c : kMalformed) {
    EXPECT_FALSE(media::findWaveChunks(c.make())) << c.name;
  }
  // The count is 12 bytes of RIFF header, 16 for fmt with an 8-byte body, and 8 for an empty data
  // chunk.
  EXPECT_EQ(kMalformed[1].make().size(), 36u);
}

TEST(WaveFormat, ReadsTheFieldsAndTheExtraBytes) {
  Bytes body = fixtures::pcmFormatBody(44100, 2, 16);
  body.insert(body.end(), {4, 0, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE});  // cbSize 4, one byte more
  const auto format = media::readWaveFormat(body);
  ASSERT_TRUE(format);
  EXPECT_EQ(format->tag, 1);
  EXPECT_EQ(format->channels, 2);
  EXPECT_EQ(format->sampleRate, 44100u);
  EXPECT_EQ(format->avgBytesPerSecond, 176400u);
  EXPECT_EQ(format->blockAlign, 4);
  EXPECT_EQ(format->bitsPerSample, 16);
  EXPECT_EQ(Bytes(format->extra.begin(), format->extra.end()), Bytes({0xAA, 0xBB, 0xCC, 0xDD}));
}

TEST(WaveFormat, ClipsExtraBytesThatRunPastTheBody) {
  Bytes body = fixtures::pcmFormatBody(44100, 2, 16);
  // A cbSize of 200 is followed by only two bytes, and extra is cut to those two.
  body.insert(body.end(), {200, 0, 1, 2});
  const auto format = media::readWaveFormat(body);
  ASSERT_TRUE(format);
  EXPECT_EQ(format->extra.size(), 2u);
}

TEST(Midi, AcceptsOnlyWellFormedFiles) {
  struct Case {
    const char* name;
    Bytes file;
    bool wellFormed;
  };
  Bytes badHeaderLength = fixtures::midiFile(1);
  badHeaderLength[7] = 7;
  Bytes missingTrack = fixtures::midiFile(2);
  // Fixture tracks take 21 bytes here, as the second MTrk at offset 14 + 21 shows, so this cut
  // removes the second track.
  missingTrack.resize(missingTrack.size() - 21);
  Bytes longTrack = fixtures::midiFile(1);
  // Byte 21 is the low byte of the first track's length (14 header bytes, 4 for MTrk, then the
  // length). 200 claims more than follows.
  longTrack[21] = 200;
  Bytes notATrack = fixtures::midiFile(2);
  notATrack[14 + 21] = 'X';
  const Bytes oneTrack = fixtures::midiFile(1);
  const Case cases[] = {
      {"one track", fixtures::midiFile(1), true},
      {"three tracks", fixtures::midiFile(3), true},
      {"header length 7", badHeaderLength, false},
      {"second track missing", missingTrack, false},
      {"track length past the end", longTrack, false},
      {"second chunk not MTrk", notATrack, false},
      {"header cut short", Bytes(oneTrack.begin(), oneTrack.begin() + 10), false},
  };
  for (const Case& c : cases) EXPECT_EQ(media::isWellFormedMidi(c.file), c.wellFormed) << c.name;
}

}  // namespace
