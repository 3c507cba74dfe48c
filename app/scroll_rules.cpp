/*
 * Stepping rules for the two scrolling texts, one pixel per tick, with kTolerance deciding the
 * turning points.
 */
#include "app/scroll_rules.h"

namespace app {

int nextTitleX(int titleX, int canvasWidth, int textWidth) {
  const double d = (static_cast<double>(canvasWidth) - textWidth) - titleX;
  // Canvas 300, text 200: x 101 goes to 100; x 100 restarts at 10.
  return d < -kTolerance ? titleX - 1 : kTitleRestartX;
}

BannerStep bannerStepLeft(int bannerX, int canvasWidth, int textWidth) {
  const int x = bannerX - 1;
  const double edge = static_cast<double>(canvasWidth) - textWidth;
  return {x, x - edge <= kTolerance};
}

BannerStep bannerStepRight(int bannerX) {
  const int x = bannerX + 1;
  return {x, x >= kBannerRightTurn};
}

}  // namespace app
