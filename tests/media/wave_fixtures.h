#pragma once

// WAVE and MIDI images made by the tests themselves: tones in every encoding the clips use.

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

using Bytes = std::vector<std::uint8_t>;

struct Tone {
  int sampleRate = 22050;
  int channels = 1;
  double seconds = 1.0;
  double frequency = 440.0;
  double amplitude = 0.5;
};

enum class Encoding { Pcm8, Pcm16, MsAdpcm, Mp3 };

struct ToneClip {
  Encoding encoding;
  Tone tone;
};

struct Chunk {
  std::string id;
  Bytes body;
};

// A RIFF/WAVE image of `chunks` in order. `padOddChunks` adds RIFF's zero pad byte after odd bodies.
Bytes riffWave(const std::vector<Chunk>& chunks, bool padOddChunks = true);
// Overwrites a little-endian 32-bit field (to make lying lengths).
void putLe32(Bytes& bytes, std::size_t offset, std::uint32_t value);
void putLe16(Bytes& bytes, std::size_t offset, std::uint16_t value);

// The "fmt " body and "data" body of `tone` in `encoding` (MS-ADPCM and MP3 through libavcodec).
struct Encoded {
  Bytes format;
  Bytes data;
};
Encoded encodeTone(const Tone& tone, Encoding encoding);
// MS-ADPCM with packets of `blockBytes` (the clips use 1024).
Encoded encodeAdpcmTone(const Tone& tone, int blockBytes);
// The usual layout: "fmt " then "data".
Bytes toneWave(const Tone& tone, Encoding encoding);
// A 16-bit PCM clip whose data chunk is exactly `dataBytes` long (a tone, then silence).
Bytes pcm16WaveOfSize(std::size_t dataBytes, int sampleRate = 22050, int channels = 2);
Bytes pcmFormatBody(int sampleRate, int channels, int bits);

// A standard MIDI file with `tracks` tracks of one note each.
Bytes midiFile(int tracks);

const char* encodingName(Encoding encoding);

}  // namespace fixtures
