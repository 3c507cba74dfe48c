#include "ui/drawing/canvas.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QTextLayout>

#include "ui/drawing/qt_font.h"

namespace ui {

namespace {

constexpr int kMaxSide = 32627;
constexpr Colour kWhite = rgb(255, 255, 255);

QColor qtColour(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

QImage blankImage(int width, int height) {
  return QImage(width, height, QImage::Format_ARGB32_Premultiplied);
}

// Splits at "\r\n", "\n" and "\r".
std::vector<QString> linesOf(std::string_view text) {
  std::vector<QString> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(QString::fromUtf8(text.data() + start, static_cast<qsizetype>(i - start)));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(QString::fromUtf8(text.data() + start,
                                    static_cast<qsizetype>(text.size() - start)));
  return lines;
}

// A line of text shaped once. Shaping (font fallback included) is most of the cost of drawing a
// line, and handlers such as a scrolling title draw and measure the same line many times a second.
struct ShapedLine {
  QList<QGlyphRun> runs;
  qreal baseline = 0;  // of the runs, from the top of the layout
  int advance = 0;
  // The line as drawn on a plain background, for a canvas cleared to that colour and drawn again
  // with the same line many times a second (the scrolling title): copying it costs a tenth of
  // blending the glyphs again. Made on the second such draw, so one-off texts never get one.
  int plainDraws = 0;
  QImage strip;
  QPoint stripOffset;  // where the line's origin lies in the strip
  QRgb stripText = 0;
  QRgb stripBackground = 0;
};

ShapedLine shapeLine(const QString& text, const QFont& font, const QFontMetrics& metrics) {
  ShapedLine shaped;
  shaped.advance = metrics.horizontalAdvance(text);
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setPosition(QPointF(0, 0));
  layout.endLayout();
  if (line.isValid()) {
    shaped.baseline = line.ascent();
    shaped.runs = line.glyphRuns();
  }
  return shaped;
}

// `source` copied into `target` with its top-left corner at `at`, as far as it lies inside.
// Both are of one format.
void copyInto(QImage& target, const QImage& source, QPoint at) {
  const QRect area = QRect(at, source.size()) & target.rect();
  if (area.isEmpty()) return;
  const qsizetype pixelBytes = target.depth() / 8;
  const auto rowBytes = static_cast<std::size_t>(area.width() * pixelBytes);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    std::memcpy(target.scanLine(y) + area.left() * pixelBytes,
                source.constScanLine(y - at.y()) + (area.left() - at.x()) * pixelBytes, rowBytes);
  }
}

// Texts drawn with one font; a handful at a time in practice, so the cache starts over rather
// than tracking use once it is large.
constexpr qsizetype kMaxShapedLines = 256;

}  // namespace

struct Canvas::State {
  QImage image;
  // Kept apart from the image, which is null whenever one side is 0.
  int width = 0;
  int height = 0;
  Colour background = kWhite;
  Picture backgroundPicture;
  // The background at the canvas size, made when a background picture has to be restored.
  QImage backgroundCache;
  bool blank = true;  // nothing drawn since the last clear

  int penWidth = 1;
  Colour penColour = rgb(0, 0, 0);

  FontSpec fontSpec;
  QFont font = qtFont(fontSpec);
  QFontMetrics metrics{font};
  QHash<QString, ShapedLine> shaped;  // in `font`
  Colour textColour = rgb(0, 0, 0);
  PixelPoint writePosition;

  std::uint64_t changes = 0;
  std::function<void()> onChange;

  const QImage& backgroundImage() {
    if (backgroundCache.size() != image.size()) {
      backgroundCache = blankImage(image.width(), image.height());
      backgroundCache.fill(qtColour(background));
      if (!backgroundPicture.isNull() && !backgroundCache.isNull()) {
        QPainter painter(&backgroundCache);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(backgroundCache.rect(), backgroundPicture.image());
      }
    }
    return backgroundCache;
  }

  void paintBackground(const QRect& area) {
    const QRect target = area.intersected(image.rect());
    if (target.isEmpty()) return;
    if (backgroundPicture.isNull() && target == image.rect()) {
      image.fill(qtColour(background));  // the clear of a scrolling strip, many times a second
      return;
    }
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (backgroundPicture.isNull())
      painter.fillRect(target, qtColour(background));
    else
      painter.drawImage(target, backgroundImage(), target);
  }

  ShapedLine& shapedLine(const QString& text) {
    auto found = shaped.find(text);
    if (found != shaped.end()) return *found;
    if (shaped.size() >= kMaxShapedLines) shaped.clear();
    return *shaped.insert(text, shapeLine(text, font, metrics));
  }

  void changed() {
    ++changes;
    if (onChange) onChange();
  }

  void drew() {
    blank = false;
    changed();
  }

  // Draws `line` on a plain background of its own, with room around it for any ink that reaches
  // beyond its advance and line height.
  void makeStrip(ShapedLine& line, QRgb text, QRgb plain) const {
    QRectF ink;
    for (const QGlyphRun& run : line.runs) ink |= run.boundingRect();
    ink.translate(0, metrics.ascent() - line.baseline);
    ink |= QRectF(0, 0, line.advance, metrics.height());
    const int margin = std::max(2, metrics.height() / 4);
    const QRect area = ink.toAlignedRect().adjusted(-margin, -margin, margin, margin);
    line.strip = blankImage(area.width(), area.height());
    line.strip.fill(plain);
    line.stripOffset = -area.topLeft();
    line.stripText = text;
    line.stripBackground = plain;
    QPainter painter(&line.strip);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(text));
    painter.translate(line.stripOffset);
    const QPointF origin(0, metrics.ascent() - line.baseline);
    for (const QGlyphRun& run : line.runs) painter.drawGlyphRun(origin, run);
  }

  // Draws the values from `start` and returns where the next text would go.
  PixelPoint drawText(PixelPoint start, const std::vector<std::string>& values) {
    PixelPoint at = start;
    if (!image.isNull()) {
      // Begun only for glyphs: beginning a painter costs more than copying a strip.
      std::optional<QPainter> painter;
      auto glyphPainter = [&]() -> QPainter& {
        if (!painter) {
          painter.emplace(&image);
          painter->setFont(font);
          painter->setPen(qtColour(textColour));
        }
        return *painter;
      };
      const int angle = fontSpec.angle;
      const bool decorated = fontSpec.underline || fontSpec.strikeOut;
      // Every pixel is the background colour until the first line is drawn: only then is a strip
      // drawn on that colour the same as the glyphs blended here.
      bool plain = blank && backgroundPicture.isNull() && angle == 0 && !decorated;
      for (const std::string& value : values) {
        const std::vector<QString> lines = linesOf(value);
        for (std::size_t i = 0; i < lines.size(); ++i) {
          if (i > 0) at = {0, at.y + metrics.lineSpacing()};
          ShapedLine& line = shapedLine(lines[i]);
          if (!line.runs.isEmpty() && plain && ++line.plainDraws >= 2) {
            const QRgb text = qtColour(textColour).rgba();
            const QRgb background = qtColour(this->background).rgba();
            if (line.strip.isNull() || line.stripText != text || line.stripBackground != background)
              makeStrip(line, text, background);
            copyInto(image, line.strip, QPoint(at.x, at.y) - line.stripOffset);
          } else if (!line.runs.isEmpty()) {
            QPainter& painter = glyphPainter();
            painter.save();
            painter.translate(at.x, at.y);
            if (angle != 0) painter.rotate(-angle / 10.0);
            // Glyph runs draw an underline or a strike-out line piece by piece, a little apart
            // from the line under the whole text, so decorated text is drawn as text.
            if (decorated) {
              painter.drawText(QPointF(0, metrics.ascent()), lines[i]);
            } else {
              const QPointF origin(0, metrics.ascent() - line.baseline);
              for (const QGlyphRun& run : line.runs) painter.drawGlyphRun(origin, run);
            }
            painter.restore();
          }
          if (!line.runs.isEmpty()) plain = false;
          at.x += line.advance;
        }
      }
    }
    drew();
    return at;
  }
};

Canvas::Canvas() : state_(std::make_unique<State>()) {}

Canvas::Canvas(int width, int height) : Canvas() { resize(width, height); }

Canvas::~Canvas() = default;

void Canvas::resize(int width, int height) {
  width = std::clamp(width, 0, kMaxSide);
  height = std::clamp(height, 0, kMaxSide);
  State& s = *state_;
  if (width == s.width && height == s.height) return;
  s.width = width;
  s.height = height;
  QImage old = std::move(s.image);
  s.image = blankImage(width, height);
  s.backgroundCache = QImage();
  s.paintBackground(s.image.rect());
  if (!s.blank && !old.isNull() && !s.image.isNull()) {
    QPainter painter(&s.image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, old);
  }
  s.changed();
}

int Canvas::width() const { return state_->width; }
int Canvas::height() const { return state_->height; }

void Canvas::setBackground(Colour colour) {
  State& s = *state_;
  if (colour == s.background) return;
  s.background = colour;
  s.backgroundCache = QImage();
  if (s.blank) {
    s.paintBackground(s.image.rect());
    s.changed();
  }
}

Colour Canvas::background() const { return state_->background; }

void Canvas::setBackgroundPicture(Picture picture) {
  State& s = *state_;
  if (picture.sameImage(s.backgroundPicture)) return;
  s.backgroundPicture = std::move(picture);
  s.backgroundCache = QImage();
  if (s.blank) {
    s.paintBackground(s.image.rect());
    s.changed();
  }
}

const Picture& Canvas::backgroundPicture() const { return state_->backgroundPicture; }

void Canvas::clear() {
  State& s = *state_;
  s.paintBackground(s.image.rect());
  s.writePosition = {0, 0};
  s.blank = true;
  s.changed();
}

void Canvas::clear(int left, int top, int width, int height) {
  State& s = *state_;
  if (width > 0 && height > 0) s.paintBackground(QRect(left, top, width, height));
  s.writePosition = {0, 0};
  s.changed();
}

void Canvas::setPenWidth(int width) { state_->penWidth = width; }
int Canvas::penWidth() const { return state_->penWidth; }
void Canvas::setPenColour(Colour colour) { state_->penColour = colour; }
Colour Canvas::penColour() const { return state_->penColour; }

void Canvas::drawLine(int x1, int y1, int x2, int y2) {
  State& s = *state_;
  if (s.image.isNull()) return;
  QPainter painter(&s.image);
  painter.setPen(QPen(qtColour(s.penColour), std::max(1, s.penWidth), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
  painter.drawLine(x1, y1, x2, y2);
  s.drew();
}

void Canvas::drawPicture(const Picture& picture, int x, int y, int width, int height,
                         int /*mode*/) {
  State& s = *state_;
  if (picture.isNull() || s.image.isNull()) return;
  if (width < 0) width = picture.width();
  if (height < 0) height = picture.height();
  if (width == 0 || height == 0) return;
  QPainter painter(&s.image);
  if (width != picture.width() || height != picture.height())
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(x, y, width, height), picture.image());
  s.drew();
}

void Canvas::setFont(const FontSpec& font) {
  State& s = *state_;
  if (font == s.fontSpec) return;
  s.fontSpec = font;
  s.font = qtFont(font);
  s.metrics = QFontMetrics(s.font);
  s.shaped.clear();
}

const FontSpec& Canvas::font() const { return state_->fontSpec; }
void Canvas::setTextColour(Colour colour) { state_->textColour = colour; }
Colour Canvas::textColour() const { return state_->textColour; }

void Canvas::setWritePosition(int x, int y) { state_->writePosition = {x, y}; }
PixelPoint Canvas::writePosition() const { return state_->writePosition; }

void Canvas::write(const std::vector<std::string>& values) {
  state_->writePosition = state_->drawText(state_->writePosition, values);
}

void Canvas::writeAt(int x, int y, const std::vector<std::string>& values) {
  state_->drawText({x, y}, values);
}

int Canvas::textWidth(std::string_view text) const {
  int widest = 0;
  for (const QString& line : linesOf(text))
    widest = std::max(widest, state_->shapedLine(line).advance);
  return widest;
}

int Canvas::lineHeight() const { return state_->metrics.lineSpacing(); }

const QImage& Canvas::image() const { return state_->image; }
std::uint64_t Canvas::changeCount() const { return state_->changes; }
void Canvas::setOnChange(std::function<void()> onChange) { state_->onChange = std::move(onChange); }

}  // namespace ui
