#pragma once

// Parser of one authored page file (content/source/pages/pNN.txt). It depends on the standard
// library only, so tools/contentgen compiles the same file and both sides read the book alike.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Design pixels of the 800 × 540 spread, relative to its top-left corner.
struct SourceRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const SourceRect&) const = default;
};

struct SourceHotspot {
  int number = 0;           // 1, 2, 3, … in file order
  SourceRect rect;
  std::string english;      // "$" = no text on that side
  std::string chinese;
  std::string say;          // empty unless the clip speaks something else
  std::string art;          // empty unless a picture stands in for the text

  // What the hotspot's clip speaks.
  const std::string& spokenText() const { return say.empty() ? english : say; }
};

struct SourceArt {
  std::string emoji;
  int left = 0;
  int top = 0;
  int size = 0;
};

struct SourcePoint {
  int left = 0;
  int top = 0;

  bool operator==(const SourcePoint&) const = default;
};

struct SourceAnswer {
  int left = 0;
  int top = 0;
  int size = 0;  // 20 or 28
};

struct SourcePage {
  std::vector<SourceHotspot> hotspots;
  std::vector<SourceArt> art;
  std::vector<SourcePoint> listenIcons;
  std::vector<SourcePoint> ticks;
  std::vector<SourceAnswer> answers;
  std::optional<SourcePoint> catcher;
  std::string background;  // "#rrggbb", empty when the file sets none
};

// A malformed page file; what() names the line ("line 7: …").
class PageSourceError : public std::runtime_error {
 public:
  PageSourceError(int line, const std::string& problem);
  int line() const { return line_; }

 private:
  int line_;
};

// Accepts LF or CR LF line ends and a leading UTF-8 byte-order mark. Throws PageSourceError.
SourcePage parsePageSource(std::string_view text);

}  // namespace content
