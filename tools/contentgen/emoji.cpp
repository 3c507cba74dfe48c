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

const QImage& nativeEmoji(const QString& emoji) {
  static QHash<QString, QImage> cache;
  auto it = cache.find(emoji);
  if (it != cache.end()) return *it;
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
  return !codePoints.isEmpty() && QFontMetrics(emojiFont()).inFontUcs4(codePoints.front());
}

QImage renderEmoji(const QString& emoji, int maxWidth, int maxHeight) {
  const QImage& native = nativeEmoji(emoji);
  if (native.isNull() || maxWidth <= 0 || maxHeight <= 0) return {};
  return native.scaled(maxWidth, maxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace contentgen
