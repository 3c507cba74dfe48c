/*
 * Maps a page index to one of nine section styles: sectionOf finds the section that holds the
 * page, and unitStyle returns that row of the colour table.
 */
#include "tools/contentgen/book_style.h"

namespace contentgen {

namespace {

// Keeps the last section whose first page is at or below pageIndex. For example, page 16 gives
// section 3, since 15 ≤ 16 < 17. Negative indices give 0, and any index from 34 up gives 8.
int sectionOf(int pageIndex) {
  // First page index of each section: Units 1–3, Recycle 1, Units 4–6, Recycle 2, word list.
  static constexpr int firstPages[] = {0, 5, 10, 15, 17, 22, 27, 32, 34};
  int section = 0;
  for (int i = 0; i < 9; ++i) {
    if (pageIndex >= firstPages[i]) section = i;
  }
  return section;
}

}  // namespace

UnitStyle unitStyle(int pageIndex) {
  // There is one row per section, in section order, indexed by sectionOf's result of 0 to 8.
  static const UnitStyle styles[] = {
      {QColor("#fff8e7"), QColor("#f4a259"), QColor("#d9480f"), QColor("#1c7ed6")},  // classroom
      {QColor("#f1f8ff"), QColor("#4dabf7"), QColor("#1864ab"), QColor("#e8590c")},  // schoolbag
      {QColor("#f4fbef"), QColor("#69db7c"), QColor("#2b8a3e"), QColor("#ae3ec9")},  // friends
      {QColor("#fff4f6"), QColor("#f783ac"), QColor("#c2255c"), QColor("#1971c2")},  // recycle
      {QColor("#fffbe6"), QColor("#ffd43b"), QColor("#e67700"), QColor("#5f3dc4")},  // home
      {QColor("#fff3ec"), QColor("#ff8787"), QColor("#c92a2a"), QColor("#2f9e44")},  // dinner
      {QColor("#f6f3ff"), QColor("#9775fa"), QColor("#5f3dc4"), QColor("#e8590c")},  // family
      {QColor("#effcfb"), QColor("#38d9a9"), QColor("#087f5b"), QColor("#d6336c")},  // recycle
      {QColor("#fdfaf3"), QColor("#a9907e"), QColor("#7c5e46"), QColor("#1c7ed6")},  // words
  };
  return styles[sectionOf(pageIndex)];
}

}  // namespace contentgen
