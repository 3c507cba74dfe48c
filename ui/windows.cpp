/*
 * Keeps the process-wide registry of loaded windows, keyed by window id, and gives each loading a
 * new instance number so that views, timers and queued closes of an earlier loading can be told
 * from the current one. loadWindow builds the model, views and timers, raises Created, shows the
 * window and, for a modal one, runs a nested loop. closeWindow either closes at once or queues the
 * instance until processPendingCloses runs. finishClose closes child windows first, then raises
 * Closing, stops timers, destroys views and erases the window. The deliver functions resolve a
 * view's key to a live control and run handlers inside keepingFatal.
 */
#include "ui/windows.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <utility>

#include "ui/dispatch.h"
#include "ui/fatal.h"
#include "ui/services.h"
#include "ui/view_bridge.h"
#include "ui/view_factory.h"
#include "ui/window.h"
#include "ui/window_registry.h"

namespace ui {
namespace {

// pendingCloses holds instance numbers rather than window ids, so a queued close never reaches a
// later loading of the same window; deferredFatal keeps only the first FatalError.
struct Registry {
  std::map<WindowId, std::unique_ptr<Window>> loaded;
  std::vector<std::uint64_t> pendingCloses;
  std::uint64_t nextInstance = 1;
  std::exception_ptr deferredFatal;
};

Registry& registry() {
  static Registry r;
  return r;
}

// With run false the interval passed is 0 instead of the control's own; only timers whose interval
// is positive are touched either way.
void scheduleTimers(Window& window, bool run) {
  for (Control* c : window.controls()) {
    if (c->kind() == Kind::Timer && c->interval() > 0) {
      services().timers->schedule(c->ref(), window.instance(), run ? c->interval() : 0);
    }
  }
}

// Nobody sees a window that a modal window opened after it lies wholly over: its timers (a
// scrolling banner) would only spend the processor.
void pauseCoveredWindows() {
  // Every window gets a pause call, true or false, so a window left uncovered after a close has
  // its pause lifted. Example: A is instance 3 and modal B is instance 5 and covers A, so A is
  // paused; B is not paused, because A is not modal and was loaded earlier.
  for (auto& [id, below] : registry().loaded) {
    bool covered = false;
    for (auto& [otherId, top] : registry().loaded) {
      if (top->modal && !top->closing && top->instance() > below->instance() && windowCovers(*top, *below)) {
        covered = true;
        break;
      }
    }
    services().timers->pause(below->instance(), covered);
  }
}

void finishClose(Window& window) {
  // The closing flag makes repeated calls return at once, whether from the recursion over children
  // or from a closeWindow made in a Closing handler.
  if (window.closing) return;
  window.closing = true;
  // Ids are collected first because closing a child erases it from loaded, which would break an
  // iteration over the map.
  std::vector<WindowId> children;
  for (auto& [id, w] : registry().loaded) {
    if (w->parentWindow() == window.id()) children.push_back(id);
  }
  for (WindowId child : children) {
    // Looked up again, since closing an earlier child may already have closed this one.
    if (Window* w = loadedWindow(child)) finishClose(*w);
  }
  // Raised after the children have closed and while this window's own controls still exist.
  raiseEvent(window.self().ref(), Event::Closing);
  scheduleTimers(window, false);
  destroyWindowViews(window);
  // Read before the erase, which destroys the Window that `window` refers to.
  const std::uint64_t instance = window.instance();
  const bool wasModal = window.modal;
  registry().loaded.erase(window.id());
  services().timers->pause(instance, false);
  // Closing a modal window may uncover windows below it, whose timers then resume.
  if (wasModal) pauseCoveredWindows();
  services().modal->windowClosed(instance);
}

// The scope calls leaveModalLoop even when the nested loop exits by an exception.
class ModalLoopScope {
 public:
  ModalLoopScope() { enterModalLoop(); }
  ~ModalLoopScope() { leaveModalLoop(); }
  ModalLoopScope(const ModalLoopScope&) = delete;
  ModalLoopScope& operator=(const ModalLoopScope&) = delete;
};

// Only FatalError is caught; other exceptions pass through. When one is already held, later ones
// are dropped.
template <typename F>
void keepingFatal(F&& f) {
  try {
    f();
  } catch (const FatalError&) {
    if (!registry().deferredFatal) registry().deferredFatal = std::current_exception();
  }
}

Window& loadedOrFatal(WindowId id) {
  Window* w = loadedWindow(id);
  if (w == nullptr) fatal("未载入欲访问窗口组件所在的窗口");
  return *w;
}

}  // namespace

Window* loadedWindow(WindowId id) {
  auto it = registry().loaded.find(id);
  return it == registry().loaded.end() ? nullptr : it->second.get();
}

Window* loadedInstance(std::uint64_t instance) {
  for (auto& [id, w] : registry().loaded) {
    if (w->instance() == instance) return w.get();
  }
  return nullptr;
}

// A reference whose kind differs from the control's gives nullptr rather than the wrong control.
Control* liveControl(ControlRef ref, std::uint64_t instance) {
  Window* w = loadedWindow(ref.window);
  if (w == nullptr || w->instance() != instance) return nullptr;
  Control* c = w->find(ref.control);
  return c != nullptr && c->kind() == ref.kind ? c : nullptr;
}

bool anyWindowLoaded() { return !registry().loaded.empty(); }

// Entries leave the queue before finishClose, so Closing handlers that queue more closes are
// handled by this same loop, in first-in order.
void processPendingCloses() {
  auto& pending = registry().pendingCloses;
  while (!pending.empty()) {
    std::uint64_t instance = pending.front();
    pending.erase(pending.begin());
    if (Window* w = loadedInstance(instance)) finishClose(*w);
  }
}

// Unlike finishClose, this raises no Closing events, does not recurse into child windows and does
// not recompute covered windows; it also drops any held FatalError.
void destroyAllWindows() {
  registry().pendingCloses.clear();
  while (!registry().loaded.empty()) {
    Window& w = *registry().loaded.begin()->second;
    w.closing = true;
    scheduleTimers(w, false);
    destroyWindowViews(w);
    const std::uint64_t instance = w.instance();
    registry().loaded.erase(registry().loaded.begin());
    services().modal->windowClosed(instance);
  }
  registry().deferredFatal = nullptr;
}

bool loadWindow(WindowId id, bool modal, WindowId parent) {
  WindowDesign* design = findDesign(id);
  if (design == nullptr) fatal("没有这个窗口：" + std::to_string(id));
  // The instance is taken before the check for an existing loading and given back when that
  // loading is only brought to the front, so numbers stay consecutive.
  const std::uint64_t instance = registry().nextInstance++;
  bool handedOver = false;
  if (Window* existing = loadedWindow(id)) {
    if (!existing->closeRequested) {
      --registry().nextInstance;
      bringWindowToFront(*existing);
      return false;
    }
    // A modal window reloaded from its own handler would otherwise run its loop inside the old
    // one's, and the old widgets (deleted only when control returns to that loop) would pile up
    // with every reload.
    if (modal) handedOver = services().modal->handOver(existing->instance(), instance);
    // The old loading is closed now rather than left in the queue; its queued entry later finds no
    // window with that instance.
    finishClose(*existing);
  }
  auto owned = std::make_unique<Window>(*design, instance, parent);
  Window& window = *owned;
  // Registered before the views and the Created event, so handlers can already reach the window by
  // id.
  registry().loaded[id] = std::move(owned);
  createWindowViews(window, loadedWindow(parent));
  scheduleTimers(window, true);
  raiseEvent(window.self().ref(), Event::Created);
  // After Created, `window` may refer to a destroyed object, so the check goes by instance number.
  if (loadedInstance(instance) == nullptr) return true;  // closed by its own created handler
  // Set only after Created, so the call to pauseCoveredWindows below counts this window as a
  // covering one.
  window.modal = modal;
  showWindowView(window, modal);
  if (modal) pauseCoveredWindows();
  if (modal && !handedOver) {
    ModalLoopScope scope;
    // With the loop's base now at the current depth, closes already queued are carried out before
    // the nested loop runs.
    processPendingCloses();
    services().modal->run(id, instance);
  }
  return true;
}

bool loadWindow(std::string_view windowName, bool modal, WindowId parent) {
  return loadWindow(windowId(windowName), modal, parent);
}

// Example: with handlerDepth 2 and loopBaseDepth 1 the close is queued; with both at 1 it runs at
// once. closeRequested keeps a window from being queued twice.
void closeWindow(WindowId id) {
  Window* w = loadedWindow(id);
  if (w == nullptr || w->closing) return;
  if (handlerDepth() > loopBaseDepth()) {
    if (!w->closeRequested) {
      w->closeRequested = true;
      registry().pendingCloses.push_back(w->instance());
    }
    return;
  }
  finishClose(*w);
}

bool isLoaded(WindowId id) { return loadedWindow(id) != nullptr; }

ControlRef windowRef(WindowId id) { return loadedOrFatal(id).self().ref(); }

Control& control(ControlRef ref) {
  Window& w = loadedOrFatal(ref.window);
  Control* c = w.find(ref.control);
  if (c == nullptr) fatal("窗口“" + w.name() + "”中没有编号为 " + std::to_string(ref.control) + " 的组件");
  if (c->kind() != ref.kind) {
    fatal("组件“" + c->name() + "”是" + std::string(kindName(c->kind())) + "，不是" +
          std::string(kindName(ref.kind)));
  }
  return *c;
}

ControlRef controlNamed(WindowId window, std::string_view name) {
  Window& w = loadedOrFatal(window);
  Control* c = w.findByName(name);
  if (c == nullptr) fatal("窗口“" + w.name() + "”中没有组件“" + std::string(name) + "”");
  return c->ref();
}

Control& control(WindowId window, std::string_view name) { return control(controlNamed(window, name)); }

// The first match in window order wins, and a copy sits before its source, so a copy with the same
// tag is found first.
ControlRef findControlByTag(WindowId window, int n) {
  for (Control* c : loadedOrFatal(window).controls()) {
    if (c->tagNumber() == n) return c->ref();
  }
  fatal("未找到指定标记的组件");
}

// The tag range includes both ends: tagMin 89 and tagMax 91 match 89, 90 and 91.
std::vector<ControlRef> listControls(WindowId window, std::string_view namePrefix,
                                     std::string_view kindNameFilter, int tagMin, int tagMax) {
  std::vector<ControlRef> out;
  for (Control* c : loadedOrFatal(window).controls()) {
    if (!c->name().starts_with(namePrefix)) continue;
    if (!kindNameFilter.empty() && kindName(c->kind()) != kindNameFilter) continue;
    const int tag = c->tagNumber();
    if (tag < tagMin || tag > tagMax) continue;
    out.push_back(c->ref());
  }
  return out;
}

ControlRef copyControl(ControlRef source) {
  Control& s = control(source);
  if (s.kind() == Kind::Window) fatal("窗口不能复制");
  // insertCopy fails for a control missing from window order, so the view is made only for a copy
  // that was placed.
  Control& copy = s.window().insertCopy(s);
  createControlView(copy);
  // The view is placed under the source's view only when both views exist.
  if (copy.view() != nullptr && s.view() != nullptr) copy.view()->stackUnder(*s.view());
  // The copy is already loaded, so its timer runs at its own interval at once rather than waiting
  // for a loadWindow.
  if (copy.kind() == Kind::Timer && copy.interval() > 0) {
    services().timers->schedule(copy.ref(), copy.window().instance(), copy.interval());
  }
  return copy.ref();
}

void moveControl(ControlRef ref, std::optional<int> left, std::optional<int> top,
                 std::optional<int> width, std::optional<int> height) {
  Control& c = control(ref);
  // Width and height are kept when absent or -1; left and top are kept only when absent, so -1 is
  // a real position for them.
  auto keepSize = [](std::optional<int> v, int current) { return !v || *v == -1 ? current : *v; };
  c.setGeometry(left.value_or(c.left()), top.value_or(c.top()), keepSize(width, c.width()),
                keepSize(height, c.height()));
}

void setFocus(ControlRef ref) {
  Control& c = control(ref);
  if (c.view() != nullptr) c.view()->focus();
}

void startDrag(ControlRef ref) {
  Control& c = control(ref);
  if (c.view() != nullptr) c.view()->beginDrag();
}

int itemValue(ControlRef combo, int index) { return control(combo).itemValue(index); }
std::string itemText(ControlRef combo, int index) { return control(combo).itemText(index); }

// ---- from the views ----

namespace {

void inputTo(Control& c, Event event, const EventArgs& args) {
  if (!c.acceptsInput()) return;
  // The check state flips before the event is raised, so the Clicked handler reads the new state.
  if (event == Event::Clicked && c.kind() == Kind::SuperBtn && c.checkMode()) c.setChecked(!c.checked());
  raiseEvent(c.ref(), event, args);
}

}  // namespace

void deliverInput(const ViewKey& key, Event event, const EventArgs& args) {
  keepingFatal([&] {
    if (Control* c = liveControl(key.ref, key.instance)) inputTo(*c, event, args);
  });
}

void deliverWindowKey(WindowId window, std::uint64_t instance, int keyCode) {
  keepingFatal([&] {
    Window* w = loadedWindow(window);
    if (w == nullptr || w->instance() != instance || w->closeRequested) return;
    EventArgs args;
    args.keyCode = keyCode;
    // A window binding for the key takes precedence over the escape control.
    if (w->self().handlerFor(Event::KeyDown, keyCode) != nullptr) {
      raiseEvent(w->self().ref(), Event::KeyDown, args);
      return;
    }
    if (keyCode != kKeyEscape || w->escapeControl().empty()) return;
    // The escape control is found by name, so it is always the design control; going through
    // inputTo keeps the acceptsInput check.
    if (Control* exit = w->findByName(w->escapeControl())) inputTo(*exit, Event::Clicked, {});
  });
}

void deliverContent(const ViewKey& key, std::string text) {
  keepingFatal([&] {
    Control* c = liveControl(key.ref, key.instance);
    // ContentChanged is raised only when takeContentFromView reports true.
    if (c != nullptr && c->takeContentFromView(std::move(text))) raiseEvent(key.ref, Event::ContentChanged);
  });
}

void deliverChecked(const ViewKey& key, bool checked) {
  keepingFatal([&] {
    Control* c = liveControl(key.ref, key.instance);
    if (c == nullptr || !c->acceptsInput()) return;
    c->takeCheckedFromView(checked);
    raiseEvent(key.ref, Event::Clicked);
  });
}

void deliverSelection(const ViewKey& key, int index) {
  keepingFatal([&] {
    Control* c = liveControl(key.ref, key.instance);
    if (c != nullptr && c->takeIndexFromView(index)) raiseEvent(key.ref, Event::SelectionChanged);
  });
}

void deliverMoved(const ViewKey& key, int left, int top) {
  // No handler runs here, so no keepingFatal wrapper is used.
  if (Control* c = liveControl(key.ref, key.instance)) c->takePositionFromView(left, top);
}

void deliverTick(ControlRef timer, std::uint64_t instance) {
  keepingFatal([&] {
    Control* c = liveControl(timer, instance);
    // The interval is checked again, so a tick that arrives after the interval was set to 0 raises
    // nothing.
    if (c != nullptr && c->interval() > 0) raiseEvent(timer, Event::Tick);
  });
}

void deliverCloseRequest(WindowId window, std::uint64_t instance) {
  keepingFatal([&] {
    Window* w = loadedWindow(window);
    // The instance check keeps a close from an older loading's title bar off a newer one, and
    // closeWindow keeps the queuing rule for closes made inside a handler.
    if (w != nullptr && w->instance() == instance) closeWindow(window);
  });
}

void rethrowDeferredFatal() {
  // The held error is cleared before it is thrown, so a second call throws nothing.
  if (std::exception_ptr e = std::exchange(registry().deferredFatal, nullptr)) std::rethrow_exception(e);
}

}  // namespace ui
