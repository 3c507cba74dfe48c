#include "ui/view/window_view.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>

#include "ui/view/control_widget.h"
#include "ui/view/scaled_picture.h"

namespace ui::view {
namespace {

class WindowWidget final : public ControlWidget<QWidget>, public PictureOwner {
 public:
  WindowWidget(const Control& self, QWidget* parent) : ControlWidget(self, parent) {
    setWindowFlag(Qt::Window);
    // Shortcuts rather than key handlers here: a focused button or drop-down list would eat the
    // arrows and page keys before they reached the window. An edit box that needs a key claims it
    // first (see the edit box view), so typing is never taken over.
    for (int vk : self.window().windowKeys()) {
      auto* shortcut = new QShortcut(QKeySequence(qtKeyOf(vk)), this);
      // One press, one action: a held F11 must not switch the mode back and forth.
      shortcut->setAutoRepeat(false);
      QObject::connect(shortcut, &QShortcut::activated, this,
                       [this, vk] { deliverWindowKey(key().ref.window, key().instance, vk); });
    }
  }

  void refresh(const Control& c, Prop what) override {
    switch (what) {
      case Prop::Geometry: setGeometry(c.left(), c.top(), c.width(), c.height()); break;
      case Prop::Visible:
        if (shown_) setVisible(c.visible());
        break;
      case Prop::Enabled: setEnabled(!c.disabled()); break;
      case Prop::Cursor: setCursor(qtCursor(c.cursor())); break;
      case Prop::Caption: setWindowTitle(qtText(c.caption())); break;
      case Prop::BackgroundColour: background_ = qtColour(c.backgroundColour()); update(); break;
      case Prop::Picture:
        bytes_ = c.picture();
        picture_.request(this, bytes_, size());
        update();
        break;
      case Prop::PositionMode:
        if (shown_) showInMode(c);
        break;
      default: break;
    }
  }

  void showNow(const Control& self, bool modal) {
    shown_ = true;
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    // The created handler has laid the window out: decode every picture at its final size now.
    startDecoding();
    startDecodingUnder(this);
    if (self.visible()) showInMode(self);
  }

 protected:
  void resizeEvent(QResizeEvent*) override { picture_.request(this, bytes_, size()); }
  void startDecoding() override { picture_.start(); }
  void dropDecoding() override { picture_.drop(); }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), background_);
    if (const QImage* image = picture_.image()) {
      p.setRenderHint(QPainter::SmoothPixmapTransform, picture_.drafting());
      p.drawImage(rect(), *image);
    }
  }

  void closeEvent(QCloseEvent* e) override {
    // The model decides; it hides this widget when the window really closes.
    e->ignore();
    deliverCloseRequest(key().ref.window, key().instance);
  }

 private:
  void showInMode(const Control& self) {
    switch (self.positionMode()) {
      case 3: showFullScreen(); break;
      case 2: showMinimized(); break;
      default: showNormal(); break;
    }
  }

  bool shown_ = false;
  QColor background_;
  PictureBytes bytes_;
  ScaledPicture picture_;
};

}  // namespace

QWidget* makeWindowWidget(const Window& window, QWidget* parent) { return new WindowWidget(window.self(), parent); }

void showWindowWidget(QWidget* widget, const Control& self, bool modal) {
  static_cast<WindowWidget*>(widget)->showNow(self, modal);
}

}  // namespace ui::view
