/*
 * Maps the two design faces to installed CJK families; other faces pass through.
 */
#include "ui/font.h"

namespace ui {

std::string installedFamily(const std::string& face) {
  if (face == "宋体") return "Noto Serif CJK SC";
  if (face == "黑体") return "Noto Sans CJK SC";
  return face;
}

}  // namespace ui
