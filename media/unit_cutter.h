#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "media/wave_format.h"

namespace media {

// Cuts bytes that arrive in pieces of any size into whole units (a PCM frame, an MS-ADPCM
// packet). A unit split between two pieces is held back until the rest arrives.
class UnitCutter {
 public:
  explicit UnitCutter(std::size_t unitBytes) : unitBytes_(unitBytes) { held_.reserve(unitBytes); }

  // Calls take(data, unitCount) with whole units, in order; stops when take returns false.
  template <typename Take>
  bool cut(Bytes bytes, Take take) {
    if (!held_.empty()) {
      const std::size_t wanted = std::min(unitBytes_ - held_.size(), bytes.size());
      held_.insert(held_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(wanted));
      bytes = bytes.subspan(wanted);
      if (held_.size() < unitBytes_) return true;
      if (!take(held_.data(), std::size_t{1})) return false;
      held_.clear();
    }
    const std::size_t units = bytes.size() / unitBytes_;
    if (units > 0 && !take(bytes.data(), units)) return false;
    held_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(units * unitBytes_), bytes.end());
    return true;
  }

  // The start of a unit whose rest never came; forgotten by the call.
  std::vector<std::uint8_t> takeRemainder() {
    std::vector<std::uint8_t> rest;
    rest.swap(held_);
    return rest;
  }

 private:
  std::size_t unitBytes_;
  std::vector<std::uint8_t> held_;
};

}  // namespace media
