#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The encoded bytes of a control's picture. Built-in pictures are referenced, never copied; bytes
// from elsewhere are copied once and shared. The views decode to the size shown.
class PictureBytes {
 public:
  PictureBytes() = default;
  // For data that lives for the whole run (the built-in content).
  static PictureBytes builtIn(std::span<const std::uint8_t> bytes);
  static PictureBytes copyOf(std::span<const std::uint8_t> bytes);

  std::span<const std::uint8_t> bytes() const { return bytes_; }
  bool empty() const { return bytes_.empty(); }
  // Same picture = the same bytes at the same place: how a test tells which catalogue picture a
  // control shows.
  bool operator==(const PictureBytes& other) const {
    return bytes_.data() == other.bytes_.data() && bytes_.size() == other.bytes_.size();
  }

 private:
  std::shared_ptr<const std::vector<std::uint8_t>> owned_;
  std::span<const std::uint8_t> bytes_;
};

// Window designs name pictures by asset name; the content module answers with built-in bytes
// (empty = unknown). Without a source every named picture stays empty. The bytes must stay valid
// for the whole run: they are decoded on worker threads, possibly after the window has gone.
using PictureSource = std::function<std::span<const std::uint8_t>(std::string_view asset)>;
void setPictureSource(PictureSource source);
PictureBytes resolvePicture(std::string_view asset);
// Asset names a design asked for that the source did not know, for the content tests to check.
const std::vector<std::string>& missingPictures();

}  // namespace ui
