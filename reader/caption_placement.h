#pragma once

#include <string_view>

namespace reader {

// Where the translation caption goes for a hotspot: a bubble below it, moved above it near the
// bottom of the area and pulled left at its right edge. The size is estimated from the GBK byte
// length (a Chinese character counts 2), not measured, so it is the same on every machine.
struct CaptionPlacement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int alignMode = 0;  // 1: one line, centred
  int lineCount = 0;
};

inline constexpr int kCaptionFontSize = 15;

// hotspotLeft, hotspotTop: the hotspot's own position on its page picture. areaWidth,
// areaHeight: the 800 × 600 window, or the screen in full-screen mode. Lines are separated by
// CR LF; an empty text has no line and gets a caption of width and height 0.
CaptionPlacement placeCaption(std::string_view text, int hotspotLeft, int hotspotTop,
                              int areaWidth, int areaHeight);

}  // namespace reader
