/*
 * Holds the process-wide picture source and resolves asset names through it, recording the names
 * it did not know. PictureBytes either points at lasting bytes or owns a shared copy.
 */
#include "ui/picture_bytes.h"

#include <algorithm>

namespace ui {
namespace {
PictureSource& source() {
  static PictureSource s;
  return s;
}
std::vector<std::string>& missing() {
  static std::vector<std::string> m;
  return m;
}
}  // namespace

PictureBytes PictureBytes::builtIn(std::span<const std::uint8_t> bytes) {
  PictureBytes p;
  p.bytes_ = bytes;
  return p;
}

PictureBytes PictureBytes::copyOf(std::span<const std::uint8_t> bytes) {
  PictureBytes p;
  if (bytes.empty()) return p;
  p.owned_ = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
  // The span points into the shared vector, so every copy of this PictureBytes stays valid while
  // any of them holds owned_.
  p.bytes_ = *p.owned_;
  return p;
}

void setPictureSource(PictureSource s) {
  source() = std::move(s);
  // A new source starts a fresh list of missing names.
  missing().clear();
}

PictureBytes resolvePicture(std::string_view asset) {
  if (asset.empty() || !source()) return {};
  auto bytes = source()(asset);
  if (bytes.empty()) {
    auto& m = missing();
    // Each unknown name is recorded once, however often it is asked for.
    if (std::find(m.begin(), m.end(), asset) == m.end()) m.emplace_back(asset);
    return {};
  }
  return PictureBytes::builtIn(bytes);
}

const std::vector<std::string>& missingPictures() { return missing(); }

}  // namespace ui
