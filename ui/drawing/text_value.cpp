#include "ui/drawing/text_value.h"

#include <cmath>
#include <cstdio>

namespace ui {

std::string toText(std::int64_t value) { return std::to_string(value); }

std::string toText(double value) {
  // Whole numbers print without a decimal point; -0 prints as 0.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
    return std::to_string(static_cast<std::int64_t>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string toText(bool value) { return value ? "真" : "假"; }

}  // namespace ui
