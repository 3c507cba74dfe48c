/*
 * Draws the super button: a face picture chosen by the button's state, with its caption fitted to
 * the button's size. The view keeps three ScaledPicture decodes (normal, hot, disabled), requested
 * again at the widget's size whenever the picture or the geometry changes, and its window starts
 * or drops them through PictureOwner. At paint time the face comes from the design's picture for
 * the state, else from a greyed normal picture, else from a cached generated gradient. A click is
 * delivered only for a left press followed by a left release inside the button.
 */
#include "ui/view/super_button_view.h"

#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ui/view/control_widget.h"
#include "ui/view/scaled_picture.h"

namespace ui::view {

QImage generatedFace(QSize size, FaceState state) {
  // The face starts transparent, so whatever lies beneath shows past the rounded corners; an empty
  // size returns this blank image unpainted.
  QImage face(size, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  if (size.isEmpty()) return face;
  QColor top(250, 252, 255), bottom(196, 220, 246), border(110, 150, 200);
  switch (state) {
    case FaceState::Hot: top = QColor(255, 255, 255); bottom = QColor(170, 210, 255); border = QColor(60, 120, 210); break;
    case FaceState::Pressed: top = QColor(150, 190, 236); bottom = QColor(205, 226, 250); border = QColor(50, 100, 180); break;
    case FaceState::Disabled: top = QColor(238, 238, 238); bottom = QColor(214, 214, 214); border = QColor(170, 170, 170); break;
    case FaceState::Normal: break;
  }
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset keeps the one-pixel border pen inside the image.
  const QRectF r = QRectF(face.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // The radius is at most 6 and at most a third of the shorter side: a 40×12 face gives r 39×11
  // and a radius of 11/3, about 3.7.
  const qreal radius = std::min<qreal>(6.0, std::min(r.width(), r.height()) / 3.0);
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillPath(path, g);
  p.setPen(QPen(border, 1));
  p.drawPath(path);
  return face;
}

QImage greyedFace(const QImage& face) {
  // Non-premultiplied pixels, so the grey written with qRgba below keeps each pixel's alpha as it
  // was.
  QImage grey = face.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < grey.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) {
      // The grey is pulled two thirds of the way towards 200: black (0) becomes 133, and white
      // (255) becomes 218.
      const int v = (qGray(line[x]) + 2 * 200) / 3;  // lighter and without colour
      line[x] = qRgba(v, v, v, qAlpha(line[x]));
    }
  }
  return grey;
}

CaptionLayout fitCaption(const QString& caption, QFont font, QSize box) {
  // Toolbar buttons are 40 pixels wide and their captions up to five Chinese characters: one line
  // when it fits, else two balanced lines ("句子" over "排序", never "句子排" over "序"), and
  // only then a smaller type.
  const int room = std::max(1, box.width() - 4);
  // A font given in points has no pixel size; it gets its resolved one, so that the loop below can
  // shrink it a pixel at a time.
  if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(font).pixelSize());
  CaptionLayout layout{font, caption};
  if (QFontMetrics(font).horizontalAdvance(caption) <= room) return layout;
  // Only a caption with no spaces or line breaks is split in two; an odd length puts the extra
  // character first: five characters give (5+1)/2 = 3 over 2.
  if (!caption.contains(' ') && !caption.contains('\n') && caption.size() > 1) {
    const int half = static_cast<int>((caption.size() + 1) / 2);
    layout.text = caption.left(half) + '\n' + caption.mid(half);
  }
  const auto widest = [&](const QFont& f) {
    int w = 0;
    for (const QString& line : layout.text.split('\n')) w = std::max(w, QFontMetrics(f).horizontalAdvance(line));
    return w;
  };
  const int lines = static_cast<int>(layout.text.count('\n')) + 1;
  // Shrinks one pixel at a time until the widest line fits the width and all lines fit the height,
  // but never below 7 pixels, even if it still does not fit.
  while (layout.font.pixelSize() > 7 &&
         (widest(layout.font) > room || QFontMetrics(layout.font).lineSpacing() * lines > box.height())) {
    layout.font.setPixelSize(layout.font.pixelSize() - 1);
  }
  return layout;
}

namespace {

class SuperButtonView final : public ControlWidget<QWidget>, public PictureOwner {
 public:
  SuperButtonView(const Control& c, QWidget* parent) : ControlWidget(c, parent) {
    setAttribute(Qt::WA_Hover);
  }

 protected:
  void present(const Control& c, Prop what) override {
    switch (what) {
      case Prop::Caption: caption_ = qtText(c.caption()); break;
      case Prop::Hint: setToolTip(qtText(c.hint())); break;
      case Prop::Font: setFont(qtFont(c.font())); break;
      case Prop::TextColour: colour_ = qtColour(c.textColour()); break;
      case Prop::Checked: checked_ = c.checkMode() && c.checked(); break;
      // Both a new picture and a new size request all three faces again at the widget's current
      // size; an empty picture leaves that face null.
      case Prop::Picture:
      case Prop::Geometry:
        normal_.request(this, c.picture(), size());
        hot_.request(this, c.hotPicture(), size());
        disabled_.request(this, c.disabledPicture(), size());
        break;
      // Other properties change nothing drawn here, so they skip the repaint.
      default: return;
    }
    update();
  }

  void startDecoding() override {
    normal_.start();
    hot_.start();
    disabled_.start();
  }
  void dropDecoding() override {
    normal_.drop();
    hot_.drop();
    disabled_.drop();
  }

  void enterEvent(QEnterEvent*) override { hovered_ = true; update(); }
  void leaveEvent(QEvent*) override { hovered_ = false; update(); }

  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = true;
    update();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // A release counts only after a left press seen here; the pressed look clears even when the
    // pointer was released outside, but Clicked goes out only for a release inside the rectangle.
    if (e->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    update();
    if (rect().contains(e->position().toPoint())) deliverInput(key(), Event::Clicked, mouseArgs(e));
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(rect(), face());
    if (caption_.isEmpty()) return;
    p.setPen(isEnabled() ? colour_ : QColor(150, 150, 150));
    // A pressed or checked button nudges its caption one pixel down and right, as if pushed in.
    const int shift = pressed_ || checked_ ? 1 : 0;
    const CaptionLayout layout = fitCaption(caption_, font(), size());
    p.setFont(layout.font);
    p.drawText(rect().translated(shift, shift), Qt::AlignCenter | Qt::TextWordWrap, layout.text);
  }

 private:
  QImage face() {
    // The face looks down while the pressed pointer is still over the button, or whenever the
    // button is checked.
    const bool down = (pressed_ && hovered_) || checked_;
    if (!isEnabled()) {
      // Disabled: the design's disabled picture, else the normal picture greyed, else the
      // generated grey face.
      if (const QImage* d = disabled_.image()) return *d;
      if (const QImage* n = normal_.image()) return greyedFace(*n);
      return cachedFace(FaceState::Disabled);
    }
    // The hot picture shows only when hovering and not down; a pressed button with a picture shows
    // its normal picture.
    if (hovered_ && !down) {
      if (const QImage* h = hot_.image()) return *h;
    }
    if (const QImage* n = normal_.image()) return *n;
    return cachedFace(down ? FaceState::Pressed : hovered_ ? FaceState::Hot : FaceState::Normal);
  }

  // Drawing a rounded gradient costs more than copying it; a button is repainted whenever
  // anything over it (a scrolling title) is.
  const QImage& cachedFace(FaceState state) {
    QImage& cached = faces_[static_cast<int>(state)];
    // Regenerated only when the widget's size changes, so ordinary repaints copy the cached face.
    if (cached.size() != size()) cached = generatedFace(size(), state);
    return cached;
  }

  QString caption_;
  QColor colour_;
  ScaledPicture normal_, hot_, disabled_;
  // Indexed by the FaceState value, one slot for each of the four states.
  QImage faces_[4];  // by FaceState
  bool hovered_ = false, pressed_ = false, checked_ = false;
};

}  // namespace

QWidget* makeSuperButton(const Control& c, QWidget* parent) { return new SuperButtonView(c, parent); }

}  // namespace ui::view
