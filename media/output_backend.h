#pragma once

#include <string>

namespace media {

// Something that runs the mixer on its own clock: a sound device, or a thread keeping its time.
class OutputBackend {
 public:
  virtual ~OutputBackend() = default;
  virtual std::string name() const = 0;
  // Whether closing it while nothing plays loses nothing. SDL's disk driver writes a file from its
  // start whenever it opens, so closing it at rest would throw away what was written before.
  virtual bool mayRest() const { return true; }
};

}  // namespace media
