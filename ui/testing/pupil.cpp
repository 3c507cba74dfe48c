/*
 * Acts as the pupil: it sends made-up Qt mouse and key events straight to widgets and then
 * rethrows any fatal error deferred while they were handled. pressedWidget and buttonHeld carry a
 * press over to later moves and the release, so mouseDown must come first for moveMouse and
 * mouseUp to reach the pressed widget. Input aimed at a hidden, disabled or modal-blocked widget
 * is dropped without a word. Window calls take points in the top widget's client area, and control
 * calls turn their points into those.
 */
#include "ui/testing/pupil.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "ui/fatal.h"
#include "ui/view/qt_convert.h"
#include "ui/view/widget_access.h"
#include "ui/view_bridge.h"
#include "ui/windows.h"

namespace ui::testing {
namespace {

QPointer<QWidget> pressedWidget;
QPoint pressedWindowPoint;
bool buttonHeld = false;

QWidget* topWidget(WindowId window) {
  QWidget* w = view::widgetOf(control(windowRef(window)));
  if (w == nullptr) fatal("窗口没有界面");
  return w;
}

// Blocked when some modal widget is active and the target is neither in the modal's window nor
// inside it.
bool blockedByModal(QWidget* target) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && target->window() != modal && !modal->isAncestorOf(target);
}

Qt::KeyboardModifiers modifiers(int keys) {
  Qt::KeyboardModifiers m;
  // Key bits: 1 Ctrl, 2 Shift, 4 Alt; keys = 3 gives Ctrl+Shift.
  if (keys & 1) m |= Qt::ControlModifier;
  if (keys & 2) m |= Qt::ShiftModifier;
  if (keys & 4) m |= Qt::AltModifier;
  return m;
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held, int keys) {
  QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, held, modifiers(keys));
  QApplication::sendEvent(target, &e);
  // sendEvent returns only after the handlers have run, so an error they deferred surfaces here in
  // the caller.
  rethrowDeferredFatal();
}

// The point of a control in its window's client area.
QPoint windowPoint(ControlRef ref, int x, int y) {
  Control& c = control(ref);
  QWidget* w = view::widgetOf(c);
  if (w == nullptr) fatal("这个组件没有界面：" + c.name());
  // A negative coordinate means the centre: x = -1 on a control 80 pixels wide gives 40.
  QPoint local(x < 0 ? c.width() / 2 : x, y < 0 ? c.height() / 2 : y);
  return w->mapTo(w->window(), local);
}

QWidget* inputWidget(ControlRef ref) {
  QWidget* w = view::widgetOf(control(ref));
  if (w == nullptr || !w->isVisible() || !w->isEnabled() || blockedByModal(w)) return nullptr;
  return w;
}

}  // namespace

void Pupil::mouseDown(WindowId window, int x, int y, int keys) {
  QWidget* top = topWidget(window);
  // childAt gives the deepest child under the point; over bare window area it gives null and the
  // window itself takes the press.
  QWidget* target = top->childAt(x, y);
  if (target == nullptr) target = top;
  // A refused press leaves any earlier press state as it was.
  if (!top->isVisible() || blockedByModal(target)) return;
  pressedWidget = target;
  pressedWindowPoint = QPoint(x, y);
  buttonHeld = true;
  sendMouse(target, QEvent::MouseButtonPress, target->mapFrom(top, QPoint(x, y)), Qt::LeftButton, Qt::LeftButton, keys);
}

void Pupil::mouseUp(WindowId window, int x, int y) {
  // Cleared even when nothing takes the release, so later moves report no button held.
  buttonHeld = false;
  QPointer<QWidget> target = pressedWidget;
  pressedWidget = nullptr;
  // The pressed widget may have been destroyed meanwhile; its QPointer is then null and the
  // release is dropped.
  if (target.isNull()) return;
  QWidget* top = topWidget(window);
  // Like Qt's implicit grab: the release goes to the widget that took the press.
  sendMouse(target, QEvent::MouseButtonRelease, target->mapFrom(top, QPoint(x, y)), Qt::LeftButton, Qt::NoButton, 0);
}

void Pupil::click(WindowId window, int x, int y, int keys) {
  mouseDown(window, x, y, keys);
  mouseUp(window, x, y);
}

void Pupil::mouseDown(ControlRef ref, int x, int y, int keys) {
  QPoint p = windowPoint(ref, x, y);
  mouseDown(ref.window, p.x(), p.y(), keys);
}

void Pupil::click(ControlRef ref, int x, int y, int keys) {
  QPoint p = windowPoint(ref, x, y);
  click(ref.window, p.x(), p.y(), keys);
}

void Pupil::moveMouse(WindowId window, int x, int y) {
  QWidget* top = topWidget(window);
  // While the button is held, moves keep going to the pressed widget even off its area, like a
  // grab.
  QWidget* target = buttonHeld && !pressedWidget.isNull() ? pressedWidget.data() : top->childAt(x, y);
  if (target == nullptr) target = top;
  if (blockedByModal(target)) return;
  sendMouse(target, QEvent::MouseMove, target->mapFrom(top, QPoint(x, y)), Qt::NoButton,
            buttonHeld ? Qt::LeftButton : Qt::NoButton, 0);
}

void Pupil::drag(WindowId window, int fromX, int fromY, int toX, int toY) {
  mouseDown(window, fromX, fromY);
  // One midpoint move: from (10, 10) to (30, 50) it moves to (20, 30), then (30, 50); odd sums
  // truncate.
  moveMouse(window, (fromX + toX) / 2, (fromY + toY) / 2);
  moveMouse(window, toX, toY);
  mouseUp(window, toX, toY);
}

namespace {

// Window-wide keys (shortcuts) answer only in the active window, as on the desktop.
void bringToFront(QWidget* top) {
  if (QApplication::activeWindow() == top) return;
  top->activateWindow();
  // Processing events lets the activation land before the key is sent.
  QApplication::processEvents();
}

void sendKey(QPointer<QWidget> w, int keyCode, int keys) {
  QString text;
  // Only Enter, Backspace, digits, space and A to Z carry text; a letter is lower case unless bit
  // 2 is set, so 'A' with keys 0 types "a", and any other code sends an empty text.
  if (keyCode == 13) text = QStringLiteral("\r");
  else if (keyCode == 8) text = QStringLiteral("\b");
  else if ((keyCode >= '0' && keyCode <= '9') || keyCode == ' ') text = QChar(keyCode);
  else if (keyCode >= 'A' && keyCode <= 'Z') text = QChar((keys & 2) != 0 ? keyCode : keyCode + ('a' - 'A'));
  QKeyEvent press(QEvent::KeyPress, view::qtKeyOf(keyCode), modifiers(keys), text);
  QApplication::sendEvent(w, &press);
  rethrowDeferredFatal();
  // The QPointer turns null if handling the press deleted the widget.
  if (w.isNull()) return;  // the key closed its window
  QKeyEvent release(QEvent::KeyRelease, view::qtKeyOf(keyCode), modifiers(keys), text);
  QApplication::sendEvent(w, &release);
  rethrowDeferredFatal();
}

}  // namespace

void Pupil::pressKey(ControlRef editBox, int keyCode, int keys) {
  QWidget* w = inputWidget(editBox);
  if (w == nullptr) return;
  bringToFront(w->window());
  sendKey(w, keyCode, keys);
}

void Pupil::pressKey(WindowId window, int keyCode, int keys) {
  QWidget* top = topWidget(window);
  if (!top->isVisible() || blockedByModal(top)) return;
  bringToFront(top);
  QWidget* focus = QApplication::focusWidget();
  // The focus widget gets the key only when it lies in this window; otherwise the window itself
  // does.
  sendKey(focus != nullptr && focus->window() == top ? focus : top, keyCode, keys);
}

void Pupil::type(ControlRef editBox, std::string_view text) {
  const QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (QChar ch : all) {
    // Looked up again for each character, so a character that hides or disables the box stops the
    // rest.
    QWidget* w = inputWidget(editBox);
    if (w == nullptr) return;
    int key = Qt::Key_unknown;
    Qt::KeyboardModifiers m;
    // Only ASCII digits, ASCII letters and space get key codes; any other character goes as
    // Key_unknown with its text. Only presses are sent, never releases.
    if (ch.isDigit() && ch.unicode() < 128) key = Qt::Key_0 + (ch.unicode() - '0');
    else if (ch.unicode() < 128 && ch.isLetter()) {
      key = Qt::Key_A + (ch.toUpper().unicode() - 'A');
      if (ch.isUpper()) m = Qt::ShiftModifier;
    } else if (ch == QChar(' ')) key = Qt::Key_Space;
    QKeyEvent press(QEvent::KeyPress, key, m, QString(ch));
    QApplication::sendEvent(w, &press);
    rethrowDeferredFatal();
  }
}

void Pupil::choose(ControlRef comboBox, int index) {
  // qobject_cast of a null widget, or of one that is not a combo box, gives null, and nothing is
  // chosen.
  auto* box = qobject_cast<QComboBox*>(inputWidget(comboBox));
  if (box == nullptr) return;
  box->setCurrentIndex(index);  // what picking the item in the opened list does
  rethrowDeferredFatal();
}

void Pupil::closeFromTitleBar(WindowId window) {
  QWidget* top = topWidget(window);
  // A window behind a modal box ignores its title-bar close, as the pupil could not reach it.
  if (blockedByModal(top)) return;
  top->close();
  rethrowDeferredFatal();
}

}  // namespace ui::testing
