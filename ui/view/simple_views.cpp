#include "ui/view/simple_views.h"

#include <cstring>
#include <vector>

#include <QPainter>
#include <QTimer>

#include "ui/animation/stage.h"
#include "ui/drawing/canvas.h"
#include "ui/pictures/animated_picture.h"
#include "ui/services.h"
#include "ui/view/control_widget.h"
#include "ui/view/scaled_picture.h"

namespace ui::view {
namespace {

// Mouse-down (and a drag begun by its handler) for the plain kinds.
class MouseWidget : public ControlWidget<QWidget> {
 public:
  using ControlWidget::ControlWidget;

 protected:
  void mousePressEvent(QMouseEvent* e) override { pressForMouseDown(e); }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!followDrag(e)) deliverInput(key(), Event::MouseMove, mouseArgs(e));
  }
  void mouseReleaseEvent(QMouseEvent*) override { endDrag(); }
};

// Only the caption is painted; whatever lies beneath shows through, and the whole rectangle
// still takes the mouse while enabled. Disabled, the label is out of the way of the mouse as it
// is of the eye: clicks reach the controls beneath it (a page-wide exercise catcher lies over the
// page's hotspots). Qt would otherwise hand them to the parent, never to a sibling beneath.
class TransLabelView final : public MouseWidget {
 public:
  using MouseWidget::MouseWidget;

 protected:
  void present(const Control& c, Prop what) override {
    switch (what) {
      case Prop::Enabled: setAttribute(Qt::WA_TransparentForMouseEvents, c.disabled()); break;
      case Prop::Caption: caption_ = qtText(c.caption()); update(); break;
      case Prop::Font: setFont(qtFont(c.font())); update(); break;
      case Prop::TextColour: colour_ = qtColour(c.textColour()); update(); break;
      case Prop::Align: align_ = qtAlignment(c.alignMode()); update(); break;
      case Prop::Highlight: highlighted_ = c.highlighted(); update(); break;
      default: break;
    }
  }
  void paintEvent(QPaintEvent*) override {
    if (caption_.isEmpty() && !highlighted_) return;
    QPainter p(this);
    if (highlighted_) {
      // A marker pen's yellow, light enough that the print beneath stays black on it.
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(QColor(240, 170, 0, 200), 2));
      p.setBrush(QColor(255, 225, 40, 90));
      p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
    if (caption_.isEmpty()) return;
    p.setPen(colour_);
    p.drawText(rect(), align_, caption_);
  }

 private:
  bool highlighted_ = false;
  QString caption_;
  QColor colour_;
  int align_ = 0;
};

class LabelView final : public MouseWidget {
 public:
  using MouseWidget::MouseWidget;

 protected:
  void present(const Control& c, Prop what) override {
    switch (what) {
      case Prop::Caption: caption_ = qtText(c.caption()); break;
      case Prop::Font: setFont(qtFont(c.font())); break;
      case Prop::TextColour: colour_ = qtColour(c.textColour()); break;
      case Prop::BackgroundColour: background_ = qtColour(c.backgroundColour()); break;
      case Prop::Align: align_ = qtAlignment(c.alignMode()); break;
      default: return;
    }
    update();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), background_);
    // A darker edge sets the caption off from a page of the same pale colour.
    p.setPen(background_.darker(130));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(colour_);
    p.drawText(rect().adjusted(2, 1, -2, -1), align_ | Qt::AlignVCenter, caption_);
  }

 private:
  QString caption_;
  QColor colour_, background_;
  int align_ = 0;
};

// Shows its picture scaled to its size; an animated GIF (the loading picture, the flower
// template) plays, its frame chosen by the clock.
class PicBoxView final : public MouseWidget, public PictureOwner {
 public:
  PicBoxView(const Control& c, QWidget* parent) : MouseWidget(c, parent) {
    frames_.setInterval(40);
    QObject::connect(&frames_, &QTimer::timeout, this, [this] { update(); });
  }

 protected:
  void present(const Control& c, Prop what) override {
    if (what != Prop::Picture && what != Prop::Geometry) return;
    if (what == Prop::Picture || !(c.picture() == bytes_)) {
      bytes_ = c.picture();
      animation_ = isGif(bytes_) ? AnimatedPicture::load(bytes_.bytes()) : AnimatedPicture();
      startMs_ = nowMs();
    }
    if (animated()) {
      if (isVisible()) frames_.start();
    } else {
      frames_.stop();
      picture_.request(this, bytes_, size());
    }
    update();
  }
  // A hidden animation (the loading picture between loads) needs no frames.
  void showEvent(QShowEvent*) override {
    if (animated()) frames_.start();
  }
  void hideEvent(QHideEvent*) override { frames_.stop(); }
  void startDecoding() override { picture_.start(); }
  void dropDecoding() override { picture_.drop(); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (animated()) {
      const Picture& frame = animation_.frameAt(nowMs() - startMs_);
      if (!frame.isNull()) p.drawImage(rect(), frame.image());
    } else if (const QImage* image = picture_.image()) {
      p.setRenderHint(QPainter::SmoothPixmapTransform, picture_.drafting());
      p.drawImage(rect(), *image);
    }
  }

 private:
  static bool isGif(const PictureBytes& b) {
    return b.bytes().size() > 4 && std::memcmp(b.bytes().data(), "GIF8", 4) == 0;
  }
  bool animated() const { return animation_.frameCount() > 1; }

  PictureBytes bytes_;
  ScaledPicture picture_;
  AnimatedPicture animation_;
  std::int64_t startMs_ = 0;
  QTimer frames_;
};

class GroupBoxView final : public ControlWidget<QWidget> {
 public:
  using ControlWidget::ControlWidget;

 protected:
  void present(const Control& c, Prop what) override {
    switch (what) {
      case Prop::Caption: caption_ = qtText(c.caption()); break;
      case Prop::Font: setFont(qtFont(c.font())); break;
      case Prop::TextColour: colour_ = qtColour(c.textColour()); break;
      default: return;
    }
    update();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QColor shadow(160, 160, 160), light(255, 255, 255);
    if (width() <= 4 || height() <= 4) {  // the designs draw frame lines as thin group boxes
      p.fillRect(rect(), shadow);
      return;
    }
    const int top = caption_.isEmpty() ? 0 : fontMetrics().height() / 2;
    QRect frame = rect().adjusted(0, top, -2, -2);
    p.setPen(shadow);
    p.drawRect(frame);
    p.setPen(light);
    p.drawRect(frame.translated(1, 1));
    if (!caption_.isEmpty()) {
      QRect text(8, 0, fontMetrics().horizontalAdvance(caption_) + 4, fontMetrics().height());
      p.fillRect(text, palette().window());
      p.setPen(colour_);
      p.drawText(text, Qt::AlignCenter, caption_);
    }
  }

 private:
  QString caption_;
  QColor colour_;
};

class DrawPanelView final : public MouseWidget {
 public:
  DrawPanelView(const Control& c, QWidget* parent) : MouseWidget(c, parent), canvas_(&c.canvas()) {
    setMouseTracking(true);  // the panel reports moves without a button held
    // The canvas covers the panel: a scrolling text repaints this rectangle only, not the
    // toolbar beneath it nor the buttons it overlaps.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void detach() override { canvas_ = nullptr; }

 protected:
  void present(const Control&, Prop what) override {
    if (what == Prop::Drawing || what == Prop::Geometry || what == Prop::BackgroundColour || what == Prop::Picture) update();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QSize covered = canvas_ != nullptr ? canvas_->image().size() : QSize();
    if (covered.width() < width() || covered.height() < height()) p.fillRect(rect(), palette().window());
    if (canvas_ == nullptr) return;
    p.drawImage(0, 0, canvas_->image());
  }

 private:
  const Canvas* canvas_;
};

class CartoonBoxView final : public MouseWidget {
 public:
  CartoonBoxView(const Control& c, QWidget* parent) : MouseWidget(c, parent), stage_(&c.stage()) {
    frame_.setInterval(16);
    QObject::connect(&frame_, &QTimer::timeout, this, [this] { update(); });
  }
  void detach() override {
    stage_ = nullptr;
    frame_.stop();
  }

 protected:
  void present(const Control&, Prop what) override {
    if (what == Prop::Drawing || what == Prop::Geometry || what == Prop::BackgroundColour || what == Prop::Picture) update();
  }
  void paintEvent(QPaintEvent*) override {
    if (stage_ == nullptr) return;
    QPainter p(this);
    p.drawImage(0, 0, stage_->canvas().image());
    for (const StageObject& o : stage_->objects()) {
      if (!o.frame.isNull()) p.drawImage(o.x, o.y, o.frame.image());
    }
    // Moving objects are a function of the clock: keep repainting while anything moves.
    if (stage_->isAnimating()) {
      if (!frame_.isActive()) frame_.start();
    } else {
      frame_.stop();
    }
  }

 private:
  const Stage* stage_;
  QTimer frame_;
};

// No tab headers: each page fills the control, and only the current page is visible.
class PageControlView final : public ControlWidget<QWidget> {
 public:
  PageControlView(const Control& c, QWidget* parent) : ControlWidget(c, parent), current_(c.currentPage()) {
    for (int i = 0; i < c.pageCount(); ++i) {
      auto* page = new QWidget(this);
      page->setVisible(i == c.currentPage());
      pages_.push_back(page);
    }
  }
  QWidget* page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }

 protected:
  void present(const Control& c, Prop what) override {
    if (what == Prop::Geometry) {
      for (QWidget* p : pages_) p->setGeometry(0, 0, c.width(), c.height());
    } else if (what == Prop::CurrentPage) {
      current_ = c.currentPage();
      for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(static_cast<int>(i) == current_);
      if (window()->isVisible()) decodeNeighbours();
    }
  }
  void showEvent(QShowEvent*) override { decodeNeighbours(); }

 private:
  // The pupil mostly turns one page on or back: have those pages ready before the turn. The
  // page shown goes first, so that its small pictures do not wait behind the neighbours' spreads.
  void decodeNeighbours() {
    for (int i : {current_, current_ + 1, current_ - 1}) {
      if (i >= 0 && i < static_cast<int>(pages_.size())) decodeAhead(pages_[static_cast<std::size_t>(i)]);
    }
  }

  int current_;
  std::vector<QWidget*> pages_;
};

}  // namespace

QWidget* makeTransLabel(const Control& c, QWidget* parent) { return new TransLabelView(c, parent); }
QWidget* makeLabel(const Control& c, QWidget* parent) { return new LabelView(c, parent); }
QWidget* makePicBox(const Control& c, QWidget* parent) { return new PicBoxView(c, parent); }
QWidget* makeGroupBox(const Control& c, QWidget* parent) { return new GroupBoxView(c, parent); }
QWidget* makeDrawPanel(const Control& c, QWidget* parent) { return new DrawPanelView(c, parent); }
QWidget* makeCartoonBox(const Control& c, QWidget* parent) { return new CartoonBoxView(c, parent); }
QWidget* makePageControl(const Control& c, QWidget* parent) { return new PageControlView(c, parent); }

QWidget* pageWidget(QWidget* pageControlView, int page) {
  return static_cast<PageControlView*>(pageControlView)->page(page);
}

}  // namespace ui::view
