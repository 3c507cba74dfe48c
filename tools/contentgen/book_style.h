#pragma once

#include <QColor>

namespace contentgen {

// The look shared by a unit's spreads: paper, band and heading colours.
struct UnitStyle {
  QColor paper;
  QColor band;     // top band, border and page-number discs
  QColor heading;  // big headings
  QColor accent;   // single words and labels
};

// Page index 0–35 → the style of its section (units, recycles, word list).
UnitStyle unitStyle(int pageIndex);

// The design spread is 800 × 540; the printed spreads are this size.
constexpr int kSpreadWidth = 2150;
constexpr int kSpreadHeight = 1530;
constexpr double kScaleX = kSpreadWidth / 800.0;
constexpr double kScaleY = kSpreadHeight / 540.0;

inline constexpr const char* kTextFamily = "Noto Sans CJK SC";
// Tighter letters and lines, for the few sentences whose bubble is small for their length.
inline constexpr const char* kNarrowFamily = "DejaVu Sans Condensed";
inline const QColor kInk(0x2b, 0x2d, 0x42);

}  // namespace contentgen
