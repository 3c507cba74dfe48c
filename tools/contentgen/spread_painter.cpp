/*
 * Paints one two-page spread into a kSpreadWidth × kSpreadHeight image. Positions are given in 800
 * × 540 design pixels and scaled by kScaleX and kScaleY, and type is sized so its ink stays
 * readable. A SpreadPainter is built for one page and used once. paint() first settles a common
 * size for sentences of equal rectangle height, then layers paper, fold shade, scenes, art,
 * hotspot frames, hotspot text, answer spaces and page numbers, each over the earlier ones. It
 * ends the painter before returning the image. Every overlap or misfit found along the way is
 * appended to the caller's warnings, prefixed with the page index.
 */
#include "tools/contentgen/spread_painter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <map>

#include "tools/contentgen/book_style.h"
#include "tools/contentgen/emoji.h"
#include "tools/contentgen/fit_text.h"
#include "tools/contentgen/icons.h"

namespace contentgen {

namespace {

// Converts design pixels to spread pixels, scaling x and y separately.
QRectF toSpread(double left, double top, double width, double height) {
  return {left * kScaleX, top * kScaleY, width * kScaleX, height * kScaleY};
}

QRectF toSpread(const content::SourceRect& r) { return toSpread(r.left, r.top, r.width, r.height); }

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Pages from index 34 on are word lists. Their hotspots get no frames and are printed as word
// entries with a gloss.
bool isWordListPage(int pageIndex) { return pageIndex >= 34; }

// A sentence ends with a stop, question or exclamation mark, or with the comma of a song's line
// (a closing quote may follow); anything else is printed as a label in colour.
bool isSentence(const QString& text) {
  // Example: `"Wait!"` loses its closing quote and ends in "!", so it is a sentence. "Red apple"
  // ends in a letter and is a label. A text made only of quotes trims to empty and is a label.
  QString t = text.trimmed();
  while (!t.isEmpty() && (t.back() == '"' || t.back() == QChar(0x201D) || t.back() == '\'')) t.chop(1);
  return !t.isEmpty() && QString(".?!,;").contains(t.back());
}

enum class TextKind { Heading, Label, Sentence };

TextKind kindOf(const content::SourceHotspot& h) {
  // Hotspot number 1 is always the heading, whatever its punctuation.
  if (h.number == 1) return TextKind::Heading;
  return isSentence(qs(h.english)) ? TextKind::Sentence : TextKind::Label;
}

class SpreadPainter {
 public:
  SpreadPainter(const content::SourcePage& page, int pageIndex, QStringList& warnings,
                std::vector<TypeSample>* type, const std::vector<Scene>& scenes, const QString& clipArtCache,
                const Cast& cast)
      : page_(page),
        scenes_(scenes),
        clipArtCache_(clipArtCache),
        cast_(cast),
        pageIndex_(pageIndex),
        style_(unitStyle(pageIndex)),
        warnings_(warnings),
        type_(type),
        image_(kSpreadWidth, kSpreadHeight, QImage::Format_RGB32),
        p_(&image_) {
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
    p_.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont medium(kTextFamily);
    medium.setWeight(QFont::Medium);
    sentenceMinPx_ = pixelSizeForInk(medium, kSentenceInk, false);
    QFont bold(kTextFamily);
    bold.setWeight(QFont::Bold);
    // Labels reuse the sentence ink height, but at bold weight, so their minimum pixel size can
    // differ from the sentences'.
    labelMinPx_ = pixelSizeForInk(bold, kSentenceInk, false);
    QFont regular(kTextFamily);
    glossMinPx_ = pixelSizeForInk(regular, kGlossInk, true);
  }

  QImage paint() {
    // This must run before drawHotspotText, which reads sentencePx_ with at() and would throw on a
    // rectangle height it never saw.
    uniformSentenceSizes();
    paper();
    fold();
    for (const Scene& scene : scenes_) {
      const QRectF r(scene.rect.x() * kScaleX, scene.rect.y() * kScaleY, scene.rect.width() * kScaleX,
                     scene.rect.height() * kScaleY);
      // The scene is still painted after the warning.
      if (coversText(r)) warn(QStringLiteral("the %1 scene covers a hotspot's text").arg(scene.room));
      paintScene(p_, scene, clipArtCache_, warnings_, cast_);
    }
    // Art lies over the scenes. All frames are painted before any text, so no frame hides a
    // neighbour's words.
    for (const auto& art : page_.art) drawArt(art);
    for (const auto& h : page_.hotspots) drawHotspotBackground(h);
    for (const auto& h : page_.hotspots) drawHotspotText(h);
    answerSpaces();
    pageNumbers();
    // Ending the painter releases image_ before it is returned.
    p_.end();
    return image_;
  }

 private:
  void warn(const QString& text) {
    warnings_ << QStringLiteral("page %1: %2").arg(pageIndex_).arg(text);
  }

  bool coversText(const QRectF& r) const {
    for (const auto& h : page_.hotspots) {
      // Hotspots whose English is "$" print no text, so pictures may cover them.
      if (h.english != "$" && toSpread(h.rect).intersects(r)) return true;
    }
    return false;
  }

  // Lines of one dialogue share a rectangle height; printing them all at the size of the longest
  // keeps the type even down the page instead of jumping with each line's length.
  void uniformSentenceSizes() {
    for (const auto& h : page_.hotspots) {
      // The hotspots that get an entry here are exactly those that reach the Sentence branch of
      // drawHotspotText: not "$", not on a word-list page, and of sentence kind.
      if (h.english == "$" || isWordListPage(pageIndex_) || kindOf(h) != TextKind::Sentence) continue;
      QFont font(kTextFamily);
      font.setWeight(QFont::Medium);
      const QRectF box = sentenceBox(toSpread(h.rect));
      const FittedText fitted = fitText(qs(h.english), box.size(), font, kSentenceMaxPx, sentenceMinPx_);
      // The key is the hotspot's design height. For example, two bubbles 30 high whose texts fit
      // at 40 and 34 px both print at 34.
      auto [it, added] = sentencePx_.emplace(h.rect.height, fitted.font.pixelSize());
      if (!added) it->second = std::min(it->second, fitted.font.pixelSize());
    }
  }

  // The padding, 8 px at the sides and 4 at top and bottom, keeps letters off the bubble's rounded
  // border.
  static QRectF sentenceBox(const QRectF& r) { return r.adjusted(8, 4, -8, -4); }

  void paper() {
    // A page's own background colour overrides the unit's paper colour.
    const QColor paper = page_.background.empty() ? style_.paper : QColor(qs(page_.background));
    image_.fill(paper);
    // a coloured band along the top and bottom edge, and a thin frame on each page
    const double band = 6 * kScaleY;
    p_.fillRect(QRectF(0, 0, kSpreadWidth, band), style_.band);
    p_.fillRect(QRectF(0, kSpreadHeight - band * 0.6, kSpreadWidth, band * 0.6), style_.band);
    p_.setPen(QPen(style_.band.lighter(115), 4, Qt::DashLine));
    p_.setBrush(Qt::NoBrush);
    // The margin m separates each half page's dashed frame from the edges, the gutter and the
    // bands; the frame's height leaves out both bands.
    const double m = 5 * kScaleX;
    for (double x0 : {0.0, kSpreadWidth / 2.0}) {
      p_.drawRoundedRect(QRectF(x0 + m, band + m, kSpreadWidth / 2.0 - 2 * m,
                                kSpreadHeight - band * 1.6 - 2 * m), 24, 24);
    }
    // dots along the band, like a ribbon
    p_.setPen(Qt::NoPen);
    p_.setBrush(style_.paper);
    // Dots are spaced 60 spread pixels apart starting at x = 30, centred in the top band and
    // filled in the paper colour.
    for (double x = 30; x < kSpreadWidth; x += 60) p_.drawEllipse(QPointF(x, band / 2), 4, 4);
  }

  void fold() {
    // A 96-pixel strip over the gutter darkens to alpha 70 at its centre and fades to clear at
    // both sides.
    const double centre = kSpreadWidth / 2.0, half = 48;
    QLinearGradient shade(centre - half, 0, centre + half, 0);
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.42, QColor(0, 0, 0, 38));
    shade.setColorAt(0.5, QColor(0, 0, 0, 70));
    shade.setColorAt(0.58, QColor(0, 0, 0, 38));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p_.fillRect(QRectF(centre - half, 0, 2 * half, kSpreadHeight), shade);
  }

  // An emoji, or a character of the cast (char:<id>) as a bust or, from kArtFigureFrom design
  // pixels on, a half figure.
  void drawEmoji(const std::string& emoji, const QRectF& box) {
    const QString e = qs(emoji);
    // A char: id is looked up in the cast. An unknown id only warns, and nothing is drawn.
    if (const QString id = characterId(e); !id.isEmpty()) {
      const auto look = cast_.find(id);
      if (look == cast_.end()) return warn("no character " + id + " in characters.txt");
      // A box 60 design pixels high (50 or more) gives a HalfFigure; one 26 high gives a Bust.
      const Pose pose = box.height() >= kArtFigureFrom * kScaleY ? Pose::HalfFigure : Pose::Bust;
      const QImage picture = drawCharacter(look->second, int(box.height()), pose);
      // Characters hang from the top of their box, centred horizontally. Emoji below are centred
      // both ways.
      p_.drawImage(QPointF(box.center().x() - picture.width() / 2.0, box.top()), picture);
      return;
    }
    // A missing colour glyph only warns. Rendering is still tried, and a null result warns again.
    if (!emojiFontHas(e)) warn("no colour glyph for " + e);
    const QImage picture = renderEmoji(e, int(box.width()), int(box.height()));
    if (picture.isNull()) return warn("emoji " + e + " drew nothing");
    const QPointF at(box.center().x() - picture.width() / 2.0,
                     box.center().y() - picture.height() / 2.0);
    p_.drawImage(at, picture);
  }

  void drawArt(const content::SourceArt& art) {
    // Art boxes are square, art.size design pixels on each side, with left and top as the corner.
    const QRectF box = toSpread(art.left, art.top, art.size, art.size);
    if (coversText(box)) warn(QStringLiteral("art %1 at %2,%3 covers a hotspot's text")
                                  .arg(qs(art.emoji)).arg(art.left).arg(art.top));
    drawEmoji(art.emoji, box);
  }

  void drawHotspotBackground(const content::SourceHotspot& h) {
    if (h.english == "$" || isWordListPage(pageIndex_)) return;
    const QRectF r = toSpread(h.rect);
    switch (kindOf(h)) {
      case TextKind::Heading: {
        p_.setPen(QPen(style_.band, 5));
        p_.setBrush(QColor(255, 255, 255, 225));
        // Capping the radius at half the height makes short headings pill-shaped, while taller
        // ones keep 40-pixel corners.
        const double radius = std::min(r.height() / 2, 40.0);
        p_.drawRoundedRect(r.adjusted(-4, -2, 4, 2), radius, radius);
        break;
      }
      case TextKind::Sentence:
        p_.setPen(QPen(style_.band.lighter(120), 3));
        p_.setBrush(QColor(255, 255, 255, 235));
        p_.drawRoundedRect(r.adjusted(-3, -3, 3, 3), 18, 18);
        break;
      // Labels are printed straight onto the page, without a frame.
      case TextKind::Label:
        break;
    }
  }

  void sample(int hotspot, const char* kind, const QFont& font, bool chinese) {
    // A sample is recorded only when the caller asked for them. The ink height comes from the font
    // actually used.
    if (type_) type_->push_back({hotspot, QString::fromLatin1(kind), inkHeight(font, chinese)});
  }

  QFont drawFitted(const QString& text, const QRectF& box, QFont font, int maxPx, int minPx,
                   const QColor& colour, int alignment = Qt::AlignCenter) {
    // Text that fails to fit is still drawn, and a warning is added. The returned font is the one
    // fitText chose, so callers sample the real size.
    const FittedText fitted = fitText(text, box.size(), font, maxPx, minPx, alignment);
    if (!fitted.fits) warn("\"" + text + "\" does not fit its rectangle");
    p_.setFont(fitted.font);
    p_.setPen(colour);
    p_.drawText(box, fitted.flags, text);
    return fitted.font;
  }

  void drawHotspotText(const content::SourceHotspot& h) {
    const QRectF r = toSpread(h.rect);
    if (h.english == "$") {
      // A textless hotspot may carry a picture, drawn 4 px inside its rectangle.
      if (!h.art.empty()) drawEmoji(h.art, r.adjusted(4, 4, -4, -4));
      return;
    }
    if (isWordListPage(pageIndex_)) return drawWordEntry(h, r);
    QFont font(kTextFamily);
    const QString text = qs(h.english);
    switch (kindOf(h)) {
      case TextKind::Heading:
        font.setWeight(QFont::Black);
        // A heading may grow to 80% of its rectangle's height and never goes below the label
        // minimum.
        sample(h.number, "heading", drawFitted(text, r.adjusted(12, 2, -12, -2), font,
                                               int(r.height() * 0.8), labelMinPx_, style_.heading),
               false);
        break;
      case TextKind::Label:
        font.setWeight(QFont::Bold);
        // Labels are capped at 75% of the height and at 62 pixels.
        sample(h.number, "label",
               drawFitted(text, r.adjusted(4, 2, -4, -2), font,
                          int(std::min(r.height() * 0.75, 62.0)), labelMinPx_, style_.accent),
               false);
        break;
      case TextKind::Sentence:
        font.setWeight(QFont::Medium);
        if (!fitText(text, sentenceBox(r).size(), font, sentencePx_.at(h.rect.height), sentenceMinPx_).fits) {
          // A long line in a small bubble (the unit openers) keeps its size in the narrower face
          // rather than shrinking below what a pupil reads comfortably.
          QFont narrow(kNarrowFamily);
          // The narrow face gets its own readable minimum, and it starts no smaller than the
          // shared size of this height.
          const int minPx = pixelSizeForInk(narrow, kSentenceInk, false);
          const QRectF box = r.adjusted(2, 1, -2, -1);
          const TightText t = fitTight(text, box.size(), narrow, std::max(minPx, sentencePx_.at(h.rect.height)),
                                       minPx, 1.04);
          if (!t.fits) warn("\"" + text + "\" does not fit its rectangle");
          p_.setFont(t.font);
          p_.setPen(kInk);
          const QFontMetricsF m(t.font);
          // This centres the block of lines vertically. With 2 lines, lineStep 30, ascent 24 and
          // descent 6, the block is 60 high. In a box centred at y = 100, the baselines fall at 94
          // and 124.
          const double height = (t.lines.size() - 1) * t.lineStep + m.ascent() + m.descent();
          double baseline = box.center().y() - height / 2 + m.ascent();
          for (const QString& line : t.lines) {
            p_.drawText(QPointF(box.center().x() - m.horizontalAdvance(line) / 2, baseline), line);
            baseline += t.lineStep;
          }
          sample(h.number, "sentence", t.font, false);
          break;
        }
        sample(h.number, "sentence",
               drawFitted(text, sentenceBox(r), font, sentencePx_.at(h.rect.height),
                          sentenceMinPx_, kInk),
               false);
        break;
    }
  }

  // Word-list entry: the word fills its rectangle (the click area); its Chinese is printed beside
  // it in small type, in the free space up to the next entry or the page's edge.
  void drawWordEntry(const content::SourceHotspot& h, const QRectF& r) {
    const QString word = qs(h.english);
    QFont wordFont(kTextFamily);
    wordFont.setWeight(QFont::Bold);
    const QRectF box = r.adjusted(2, 0, -2, 0);
    // The word may take up to 70% of the box height, on one line.
    const int wordPx = fitOneLine(word, box.size(), wordFont, int(box.height() * 0.7), labelMinPx_);
    // Even the smallest size overflows one line. drawFitted at the minimum then lets fitText wrap
    // or warn, and no gloss is printed.
    if (wordPx == 0) {
      sample(h.number, "word", drawFitted(word, box, wordFont, labelMinPx_, labelMinPx_, kInk), false);
      return;
    }
    wordFont.setPixelSize(wordPx);
    sample(h.number, "word", wordFont, false);
    p_.setFont(wordFont);
    p_.setPen(kInk);
    p_.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, word);
    // "$" as the Chinese means the entry has no gloss.
    if (h.chinese == "$") return;
    const QString chinese = qs(h.chinese);
    // The gloss starts where the word's ink ends, not at the box's right edge.
    const double wordRight = box.left() + QFontMetricsF(wordFont).horizontalAdvance(word);
    const QRectF space = spaceRightOf(h, wordRight);
    QFont smallFont(kTextFamily);
    // The gloss is capped at three quarters of the word size but never goes below its minimum. A
    // 28-px word allows a gloss of up to 21 px.
    int smallPx = fitOneLine(chinese, space.size(), smallFont, std::max(glossMinPx_, wordPx * 3 / 4), glossMinPx_);
    if (smallPx == 0) {
      // a long list of meanings sets its characters a little closer rather than smaller
      smallFont.setLetterSpacing(QFont::PercentageSpacing, 88);
      // The tighter spacing is tried only at the minimum size.
      smallPx = fitOneLine(chinese, space.size(), smallFont, glossMinPx_, glossMinPx_);
    }
    if (smallPx == 0) return warn("the Chinese of \"" + word + "\" has no room beside it");
    smallFont.setPixelSize(smallPx);
    sample(h.number, "gloss", smallFont, true);
    p_.setFont(smallFont);
    p_.setPen(style_.accent);
    p_.drawText(space, Qt::AlignLeft | Qt::AlignVCenter, chinese);
  }

  // Largest pixel size (down to minPx) at which the text fits the box on one line; 0 if none.
  static int fitOneLine(const QString& text, const QSizeF& box, QFont font, int maxPx, int minPx) {
    for (int px = maxPx; px >= minPx; --px) {
      font.setPixelSize(px);
      const QFontMetricsF m(font);
      // A line may be 25% taller than the box: a 20-px box accepts a 25-px line.
      if (m.horizontalAdvance(text) <= box.width() && m.height() <= box.height() * 1.25) return px;
    }
    return 0;
  }

  QRectF spaceRightOf(const content::SourceHotspot& h, double from) const {
    const QRectF r = toSpread(h.rect);
    // The free space ends 30 px short of the gutter for an entry on the left page, or 30 px short
    // of the spread's edge on the right page.
    const double pageRight = r.left() < kSpreadWidth / 2.0 ? kSpreadWidth / 2.0 - 30 : kSpreadWidth - 30;
    double right = pageRight;
    for (const auto& other : page_.hotspots) {
      const QRectF o = toSpread(other.rect);
      // Only hotspots that start at or right of this one and overlap it vertically narrow the
      // space.
      if (o.left() >= r.right() && o.top() < r.bottom() && o.bottom() > r.top()) {
        right = std::min(right, o.left());
      }
    }
    const double gap = 3 * kScaleX;
    // A gap is kept on each side of the gloss. The width is clamped at zero, and a zero width
    // makes fitOneLine fail, which gives a warning.
    return QRectF(from + gap, r.top(), std::max(0.0, right - from - 2 * gap), r.height());
  }

  void answerSpaces() {
    for (const auto& t : page_.ticks) {
      // Tick boxes are 15 × 16 design pixels and are only checked, not drawn.
      const QRectF box = toSpread(t.left, t.top, 15, 16);
      // The program lays its own tick box on this spot; a printed one beside it would look doubled.
      if (coversText(box)) warn(QStringLiteral("tick box at %1,%2 covers text").arg(t.left).arg(t.top));
    }
    for (const auto& a : page_.answers) {
      const QRectF box = toSpread(a.left, a.top, a.size, a.size);
      if (coversText(box)) warn(QStringLiteral("answer box at %1,%2 covers text").arg(a.left).arg(a.top));
      // Answer boxes that cover text are warned about but still drawn.
      drawAnswerBox(p_, box);
    }
    for (const auto& l : page_.listenIcons) {
      const QRectF box = toSpread(l.left, l.top, 20, 20);
      if (coversText(box)) warn(QStringLiteral("listen icon at %1,%2 covers text").arg(l.left).arg(l.top));
      drawListenIcon(p_, box, style_.band.darker(110));
    }
  }

  // Numbers sit in the bottom outer corners unless a hotspot is there; then they move inwards.
  void pageNumbers() {
    // Page numbers run in pairs from 2: index 0 gives pages 2 and 3, and index 5 gives 12 and 13.
    const int left = 2 * (pageIndex_ + 1);
    const double d = 22;  // disc diameter in design pixels
    // The candidate positions step inwards from the outer corner; the right page mirrors them.
    drawPageNumber(left, {10.0, 60.0, 120.0, 330.0});
    drawPageNumber(left + 1, {800 - 10 - d, 800 - 60 - d, 800 - 120 - d, 400 + 330 - d});
  }

  void drawPageNumber(int number, std::initializer_list<double> xs) {
    // top = 540 − 6 − 22 = 512 design pixels, just above the bottom band.
    const double d = 22, top = 540 - 6 - d;
    QRectF disc;
    // If every candidate covers text, disc keeps the last one and the number is drawn there
    // anyway.
    for (double x : xs) {
      disc = toSpread(x, top, d, d);
      if (!coversText(disc)) break;
    }
    p_.setPen(Qt::NoPen);
    p_.setBrush(style_.band);
    p_.drawEllipse(disc);
    QFont font(kTextFamily);
    font.setWeight(QFont::Bold);
    font.setPixelSize(int(disc.height() * 0.55));
    p_.setFont(font);
    p_.setPen(Qt::white);
    p_.drawText(disc, Qt::AlignCenter, QString::number(number));
  }

  static constexpr int kSentenceMaxPx = 48;
  // Smallest ink heights in design pixels: a pupil reads the 800 × 540 page on screen.
  static constexpr double kSentenceInk = 11.0;
  static constexpr double kGlossInk = 10.0;
  int sentenceMinPx_ = 0, labelMinPx_ = 0, glossMinPx_ = 0;

  const content::SourcePage& page_;
  const std::vector<Scene>& scenes_;
  QString clipArtCache_;
  const Cast& cast_;
  int pageIndex_;
  std::map<int, int> sentencePx_;  // rectangle height → pixel size of its sentences
  UnitStyle style_;
  QStringList& warnings_;
  std::vector<TypeSample>* type_;
  // image_ is declared before p_, so it already exists when p_ is constructed on it in the
  // initializer list.
  QImage image_;
  QPainter p_;
};

}  // namespace

QImage paintSpread(const content::SourcePage& page, int pageIndex, QStringList& warnings,
                   std::vector<TypeSample>* type, const std::vector<Scene>& scenes,
                   const QString& clipArtCache, const Cast& cast) {
  return SpreadPainter(page, pageIndex, warnings, type, scenes, clipArtCache, cast).paint();
}

double inkHeight(const QFont& font, bool chinese) {
  // The tight bounding box of "Hg" or a Chinese character, divided by kScaleY, gives the ink
  // height in design pixels.
  return QFontMetricsF(font).tightBoundingRect(chinese ? QStringLiteral("国") : QStringLiteral("Hg")).height() /
         kScaleY;
}

int pixelSizeForInk(QFont font, double designInk, bool chinese) {
  // This is a linear search upward from 4 px for the first size whose ink reaches the target. It
  // gives 400 if none below 400 does.
  for (int px = 4; px < 400; ++px) {
    font.setPixelSize(px);
    if (inkHeight(font, chinese) >= designInk) return px;
  }
  return 400;
}

}  // namespace contentgen
