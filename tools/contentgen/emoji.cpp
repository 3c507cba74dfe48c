/*
 * Turns emoji text into images. Each string is drawn once at the font's native pixel size on a
 * large transparent canvas, cropped to its inked pixels and cached. renderEmoji then scales the
 * cached crop into the requested box, keeping its aspect ratio. Keycap sequences skip the font and
 * are painted as a blue rounded square with a white symbol.
 */
#include "tools/contentgen/emoji.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>

namespace contentgen {

namespace {

constexpr int kNativeSize = 109;

QFont emojiFont() {
  QFont font("Noto Color Emoji");
  font.setPixelSize(kNativeSize);
  return font;
}

// The smallest rectangle holding every pixel with alpha above 8, so faint antialiasing fringe does
// not widen the crop. It is null when no pixel passes.
QRect inkBounds(const QImage& image) {
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) > 8) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// "5️⃣": Qt shapes the digit on its own with this font, so keycaps are drawn here.
bool isKeycap(const QString& emoji) {
  return emoji.size() >= 2 && QStringLiteral("0123456789#*").contains(emoji.front()) &&
         emoji.back() == QChar(0x20E3);
}

QImage keycap(QChar symbol) {
  QImage image(kNativeSize, kNativeSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#4dabf7"));
  p.drawRoundedRect(QRectF(4, 4, kNativeSize - 8, kNativeSize - 8), 18, 18);
  QFont font("Noto Sans CJK SC");
  font.setWeight(QFont::Black);
  font.setPixelSize(kNativeSize * 7 / 10);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(image.rect(), Qt::AlignCenter, QString(symbol));
  return image;
}

const QImage& nativeEmoji(const QString& emoji) {
  // Never emptied. An emoji that drew nothing is stored as a null image and is not drawn again on
  // later calls.
  static QHash<QString, QImage> cache;
  auto it = cache.find(emoji);
  if (it != cache.end()) return *it;
  if (isKeycap(emoji)) return *cache.insert(emoji, keycap(emoji.front()));
  // Three by two native sizes leaves room for wide sequences before the crop trims it.
  QImage canvas(kNativeSize * 3, kNativeSize * 2, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter p(&canvas);
    p.setFont(emojiFont());
    p.drawText(canvas.rect(), Qt::AlignCenter, emoji);
  }
  const QRect ink = inkBounds(canvas);
  return *cache.insert(emoji, ink.isNull() ? QImage() : canvas.copy(ink));
}

}  // namespace

bool emojiFontHas(const QString& emoji) {
  const auto codePoints = emoji.toUcs4();
  // toUcs4 joins surrogate pairs, so an emoji beyond the basic plane is tested as one code point.
  return !codePoints.isEmpty() && QFontMetrics(emojiFont()).inFontUcs4(codePoints.front());
}

QImage renderEmoji(const QString& emoji, int maxWidth, int maxHeight) {
  const QImage& native = nativeEmoji(emoji);
  if (native.isNull() || maxWidth <= 0 || maxHeight <= 0) return {};
  return native.scaled(maxWidth, maxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace contentgen
