#pragma once

#include <string>

namespace ui {

// A font as the window designs and handlers name it. The faces are the designs' Windows names
// ("宋体", "黑体"); the Qt views map them to installed CJK faces.
struct FontSpec {
  std::string face = "宋体";
  int size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int angle = 0;  // tenths of a degree, counter-clockwise

  bool operator==(const FontSpec&) const = default;
};

// The installed family that stands in for a design face: "宋体" → Noto Serif CJK SC,
// "黑体" → Noto Sans CJK SC; any other face is passed through.
std::string installedFamily(const std::string& face);

}  // namespace ui
