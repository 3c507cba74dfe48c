#pragma once

namespace app {

// Computed positions are compared with this tolerance.
inline constexpr double kTolerance = 1e-7;

// The toolbar title moves one pixel left per tick while its right end is still beyond the
// canvas's right edge; the tick after it has reached the edge puts it back at x = 10.
int nextTitleX(int titleX, int canvasWidth, int textWidth);

// One tick of the start window's banner: its new x, and whether it turns round now.
struct BannerStep {
  int x = 0;
  bool turn = false;
};
// Moving left, it turns once its right end meets the canvas's right edge. A banner narrower than
// the canvas turns at once instead of running off to the left for ever.
BannerStep bannerStepLeft(int bannerX, int canvasWidth, int textWidth);
// Moving right, it turns at x = 5.
BannerStep bannerStepRight(int bannerX);

inline constexpr int kBannerRightTurn = 5;
inline constexpr int kTitleRestartX = 10;

}  // namespace app
