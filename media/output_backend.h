#pragma once

#include <string>

namespace media {

// Something that runs the mixer on its own clock: a sound device, or a thread keeping its time.
class OutputBackend {
 public:
  virtual ~OutputBackend() = default;
  virtual std::string name() const = 0;
};

}  // namespace media
