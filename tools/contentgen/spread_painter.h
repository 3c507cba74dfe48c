#pragma once

#include <QImage>
#include <QFont>
#include <QStringList>
#include <vector>

#include "content/page_source.h"
#include "tools/contentgen/characters.h"
#include "tools/contentgen/scene.h"

namespace contentgen {

// One printed two-page spread: paper, decoration, pictures, every hotspot's text inside its
// rectangle, the answer spaces and listen icons, and the page numbers. Problems that would show
// on the page (text that cannot fit, art over text, a missing emoji) are added to warnings.
// With `type`, every printed text's ink height is reported in design pixels (800 × 540): the
// height from the top of a capital to the foot of a descender ("Hg"), or of a Chinese character.
struct TypeSample {
  int hotspot;       // 1-based hotspot number
  QString kind;      // "heading", "label", "sentence", "word" or "gloss"
  double inkHeight;  // design pixels
};
QImage paintSpread(const content::SourcePage& page, int pageIndex, QStringList& warnings,
                   std::vector<TypeSample>* type = nullptr, const std::vector<Scene>& scenes = {},
                   const QString& clipArtCache = {}, const Cast& cast = {});

// An `@art` picture from this size (design pixels) on shows a character's upper body with arms
// and hands; smaller ones are the head-and-shoulders icons beside a dialogue's lines.
constexpr int kArtFigureFrom = 50;

// Ink height in design pixels of Latin ("Hg") or Chinese type in this font.
double inkHeight(const QFont& font, bool chinese);
// The smallest pixel size of the spread picture whose ink is at least `designInk` design pixels.
int pixelSizeForInk(QFont font, double designInk, bool chinese);

}  // namespace contentgen
