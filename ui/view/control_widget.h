#pragma once

#include <QMouseEvent>
#include <QWidget>

#include "ui/control.h"
#include "ui/drawing/qt_font.h"
#include "ui/view/qt_convert.h"
#include "ui/view_bridge.h"
#include "ui/window.h"

namespace ui::view {

// A Qt widget that shows one control. The common properties are applied here; each kind adds
// its own in present(). The widget knows its control only by key, so input that arrives after
// the window closed goes nowhere.
template <typename Base>
class ControlWidget : public Base, public ControlView {
 public:
  ControlWidget(const Control& control, QWidget* parent)
      : Base(parent), key_{control.ref(), control.window().instance()} {}

  void refresh(const Control& c, Prop what) override {
    switch (what) {
      case Prop::Geometry: this->setGeometry(c.left(), c.top(), c.width(), c.height()); break;
      case Prop::Visible: this->setVisible(c.visible()); break;
      case Prop::Enabled: this->setEnabled(!c.disabled()); break;
      case Prop::Cursor:
        // The arrow means "as usual": an edit box keeps its text cursor, a child its parent's.
        if (c.cursor() == Cursor::Arrow) this->unsetCursor();
        else this->setCursor(qtCursor(c.cursor()));
        break;
      default: break;
    }
    present(c, what);
  }

  void focus() override { this->setFocus(Qt::OtherFocusReason); }

  void stackUnder(ControlView& sibling) override {
    if (auto* w = dynamic_cast<QWidget*>(&sibling)) Base::stackUnder(w);
  }

  void beginDrag() override { dragging_ = true; }

  const ViewKey& key() const { return key_; }

 protected:
  // Kind-specific properties; must read only properties of its own kind.
  virtual void present(const Control& c, Prop what) {
    (void)c;
    (void)what;
  }

  // For the kinds that raise mouse-down (and follow a drag begun by its handler).
  void pressForMouseDown(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressAt_ = e->position().toPoint();
    deliverInput(key_, Event::MouseDown, mouseArgs(e));
  }

  // True when the move belonged to a drag.
  bool followDrag(QMouseEvent* e) {
    if (!dragging_) return false;
    if (!(e->buttons() & Qt::LeftButton)) {
      dragging_ = false;
      return false;
    }
    QPoint to = this->mapToParent(e->position().toPoint()) - pressAt_;
    this->move(to);
    deliverMoved(key_, to.x(), to.y());
    return true;
  }

  void endDrag() { dragging_ = false; }

  static EventArgs mouseArgs(QMouseEvent* e) {
    EventArgs a;
    a.x = e->position().toPoint().x();
    a.y = e->position().toPoint().y();
    a.keys = keyBits(e->modifiers());
    return a;
  }

 private:
  ViewKey key_;
  bool dragging_ = false;
  QPoint pressAt_;
};

// Applies every property once, right after creation.
void presentAll(ControlView& view, const Control& control);

}  // namespace ui::view
