/*
 * Builds and tears down the Qt widgets of a window and its controls. createWindowViews makes the
 * window widget first, then each control's widget inside its container, which must already exist:
 * the parent control's widget, the matching page of a PageControl, or the window widget. makeView
 * chooses the widget by kind, and attach links it to the control and pushes every property through
 * presentAll. destroyWindowViews detaches and unlinks every view, drops the window's decodes that
 * have not started, then hides the window widget and deletes it later.
 */
#include "ui/view_factory.h"

#include "ui/fatal.h"
#include "ui/view/control_widget.h"
#include "ui/view/input_views.h"
#include "ui/view/scaled_picture.h"
#include "ui/view/simple_views.h"
#include "ui/view/super_button_view.h"
#include "ui/view/widget_access.h"
#include "ui/view/window_view.h"
#include "ui/window.h"

namespace ui {

namespace view {

QWidget* widgetOf(const Control& control) { return dynamic_cast<QWidget*>(control.view()); }

void presentAll(ControlView& v, const Control& c) {
  // Geometry goes first, so a view has its size before Picture requests a decode at that size.
  for (Prop p : {Prop::Geometry, Prop::Enabled, Prop::Cursor, Prop::Caption, Prop::Hint, Prop::Font,
                 Prop::TextColour, Prop::BackgroundColour, Prop::Checked, Prop::Content, Prop::Items,
                 Prop::CurrentIndex, Prop::Pen, Prop::Align, Prop::Progress, Prop::CurrentPage,
                 Prop::Picture, Prop::PositionMode, Prop::Highlight, Prop::Visible}) {
    v.refresh(c, p);
  }
}

}  // namespace view

namespace {

QWidget* containerOf(const Control& c) {
  const Control* parent = c.parent();
  QWidget* widget = view::widgetOf(parent != nullptr ? *parent : c.window().self());
  // A control whose parent, or window, has no widget is fatal, since its own widget would have
  // nowhere to go.
  if (widget == nullptr) fatal("组件“" + c.name() + "”的父组件没有界面");
  // A child of a PageControl goes into the page widget with its page number, not into the control
  // itself.
  if (parent != nullptr && parent->kind() == Kind::PageControl) return view::pageWidget(widget, c.page());
  return widget;
}

QWidget* makeView(const Control& c, QWidget* parent) {
  using namespace view;
  switch (c.kind()) {
    case Kind::TransLabel: return makeTransLabel(c, parent);
    case Kind::SuperBtn: return makeSuperButton(c, parent);
    case Kind::PicBox: return makePicBox(c, parent);
    case Kind::CartoonObject: {
      // A sprite of its animation box: a press on it is a press on the box's board.
      QWidget* sprite = makePicBox(c, parent);
      sprite->setAttribute(Qt::WA_TransparentForMouseEvents);
      return sprite;
    }
    case Kind::EditBox: return makeEditBox(c, parent);
    case Kind::CheckBox: return makeCheckBox(c, parent);
    case Kind::ComboBox: return makeComboBox(c, parent);
    case Kind::DrawPanel: return makeDrawPanel(c, parent);
    case Kind::GroupBox: return makeGroupBox(c, parent);
    case Kind::Label: return makeLabel(c, parent);
    case Kind::Button: return makeButton(c, parent);
    case Kind::ProcessBar: return makeProcessBar(c, parent);
    case Kind::RichEdit: return makeRichEdit(c, parent);
    case Kind::CartoonBox: return makeCartoonBox(c, parent);
    case Kind::PageControl: return makePageControl(c, parent);
    case Kind::Timer:
    // Timers and windows get no widget here; createWindowViews makes the window's widget itself.
    case Kind::Window: return nullptr;
  }
  return nullptr;
}

void attach(Control& c, QWidget* widget) {
  // A null widget, or one that is no ControlView, attaches as null and receives no properties.
  auto* v = dynamic_cast<ControlView*>(widget);
  c.attachView(v);
  if (v != nullptr) view::presentAll(*v, c);
}

}  // namespace

void createWindowViews(Window& window, Window* parentWindow) {
  QWidget* parentWidget = parentWindow != nullptr ? view::widgetOf(parentWindow->self()) : nullptr;
  attach(window.self(), view::makeWindowWidget(window, parentWidget));
  // Controls are created in the order the window lists them, so a parent must come before its
  // children, or containerOf stops the program.
  for (Control* c : window.controls()) createControlView(*c);
}

void createControlView(Control& control) { attach(control, makeView(control, containerOf(control))); }

void showWindowView(Window& window, bool modal) {
  if (QWidget* w = view::widgetOf(window.self())) view::showWindowWidget(w, window.self(), modal);
}

void bringWindowToFront(Window& window) {
  if (QWidget* w = view::widgetOf(window.self())) {
    w->raise();
    w->activateWindow();
  }
}

bool windowCovers(const Window& top, const Window& below) {
  const QWidget* t = view::widgetOf(top.self());
  const QWidget* b = view::widgetOf(below.self());
  // True only when the top window is visible and its frame wholly contains the other window's
  // frame.
  if (t == nullptr || b == nullptr || !t->isVisible()) return false;
  return t->frameGeometry().contains(b->frameGeometry());
}

void destroyWindowViews(Window& window) {
  QWidget* top = view::widgetOf(window.self());
  for (Control* c : window.controls()) {
    // Detached first, so that views holding pointers into the control, such as a canvas or a
    // stage, stop using them before the link goes.
    if (c->view() != nullptr) c->view()->detach();
    c->attachView(nullptr);
  }
  window.self().attachView(nullptr);
  if (top != nullptr) {
    // Nothing of it will be painted again; the next window's pictures must not wait behind these.
    view::dropDecodingOf(top);
    top->hide();
    // Deleted on return to the event loop rather than at once.
    top->deleteLater();
  }
}

}  // namespace ui
