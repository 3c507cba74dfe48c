/*
 * Estimates a caption bubble for a hotspot from the text's byte length rather than measuring it.
 * One line gets a wider per-byte width and sits 75 below the hotspot; several lines sit 50 below
 * it. Either is moved above the hotspot when it would come within the bottom margin. It is pulled
 * left at the right edge, and every coordinate is truncated to int.
 */
#include "reader/caption_placement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/text.h"

namespace reader {
namespace {

constexpr double kTolerance = 1e-7;
constexpr double kOneLineWidthPerByte = 11;
constexpr double kWidthPerByte = 10;
constexpr double kLineHeight = 20;
constexpr double kOneLineHeight = 25;
constexpr double kEdgeMargin = 20;
constexpr double kBottomMargin = 40;  // kept free above the window's or screen's bottom
constexpr double kBelowGap = 40;       // what the bubble needs below its top line

int truncated(double value) { return static_cast<int>(value); }

// Pulled left when the caption would run past the right edge.
double leftWithin(double hotspotLeft, double width, double areaWidth) {
  // With hotspotLeft 700, width 150 and areaWidth 800, 850 − 800 exceeds the tolerance, so left
  // becomes 800 − 150 − 20 = 630.
  if ((width + hotspotLeft) - areaWidth > kTolerance) return areaWidth - width - kEdgeMargin;
  return hotspotLeft;
}

}  // namespace

CaptionPlacement placeCaption(std::string_view text, int hotspotLeft, int hotspotTop,
                              int areaWidth, int areaHeight) {
  const std::vector<std::string> lines = content::text::split(text, "\r\n");
  const double W = areaWidth;
  const double H = areaHeight;
  const double srcLeft = hotspotLeft;
  const double srcTop = hotspotTop;

  CaptionPlacement placed;
  placed.lineCount = static_cast<int>(lines.size());
  double width = 0;
  double height = kOneLineHeight;
  double top = 0;
  if (lines.size() == 1) {
    placed.alignMode = 1;
    width = kOneLineWidthPerByte * content::text::length(text);
    top = srcTop + 75;
    // With H 600 and srcTop 500, top 575 plus 40 exceeds 560, so the caption moves to 450.
    if ((top + kBelowGap) - (H - kBottomMargin) > kTolerance) top = srcTop - 50;
  } else {
    // Empty text also lands here: with no lines, maxLen stays 0, so width and height are both 0.
    int maxLen = 0;
    for (const std::string& line : lines) maxLen = std::max(maxLen, content::text::length(line));
    width = kWidthPerByte * maxLen;
    height = kLineHeight * static_cast<double>(lines.size());
    top = srcTop + 50;
    if ((top + height + kBelowGap) - (H - kBottomMargin) > kTolerance) top = srcTop - 50 - height;
  }
  placed.left = truncated(leftWithin(srcLeft, width, W));
  placed.top = truncated(top);
  placed.width = truncated(width);
  placed.height = truncated(height);
  return placed;
}

}  // namespace reader
