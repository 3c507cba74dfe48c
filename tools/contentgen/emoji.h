#pragma once

#include <QImage>
#include <QString>

namespace contentgen {

// Noto Color Emoji is a bitmap font with one strike (109 px): drawn at other sizes it comes out
// blurred or not at all, so every emoji is rendered at the native size, cropped to its ink and
// scaled to fit the box.
QImage renderEmoji(const QString& emoji, int maxWidth, int maxHeight);

// True when the colour emoji font has a glyph for the first code point of the text.
bool emojiFontHas(const QString& emoji);

}  // namespace contentgen
