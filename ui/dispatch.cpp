/*
 * Maps handler names to callables and runs them when an event is raised for a loaded control.
 * raiseEvent resolves the source to a live control, checks its kind and whether it takes input,
 * looks up the name bound for the event and key, then calls a copy of that handler while a stack
 * records the source for eventSource. A second stack records the handler depth at which each modal
 * loop was entered.
 */
#include "ui/dispatch.h"

#include <unordered_map>
#include <vector>

#include "ui/control.h"
#include "ui/fatal.h"
#include "ui/window.h"
#include "ui/window_registry.h"

namespace ui {

struct HandlerRegistrySnapshot {
  std::unordered_map<std::string, Handler> handlers;
};

namespace {

// Transparent hashing with equal_to<> lets find take a string_view without building a std::string.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::unordered_map<std::string, Handler, StringHash, std::equal_to<>>& handlers() {
  static std::unordered_map<std::string, Handler, StringHash, std::equal_to<>> h;
  return h;
}

std::vector<ControlRef>& sources() {
  static std::vector<ControlRef> s;
  return s;
}

// The base entry 0 means that outside any modal loop pending closes run once the outermost handler
// returns; leaveModalLoop never pops it.
std::vector<int>& loopBases() {
  static std::vector<int> b{0};
  return b;
}

// Pops the event source even when a handler throws (FatalError under test).
class SourceScope {
 public:
  explicit SourceScope(ControlRef source) { sources().push_back(source); }
  ~SourceScope() { sources().pop_back(); }
  SourceScope(const SourceScope&) = delete;
  SourceScope& operator=(const SourceScope&) = delete;
};

}  // namespace

void registerHandler(std::string name, Handler handler) { handlers()[std::move(name)] = std::move(handler); }

void registerHandler(std::string name, void (*routine)()) {
  registerHandler(std::move(name), [routine](const EventArgs&) { routine(); });
}

void unregisterHandler(std::string_view name) {
  auto it = handlers().find(name);
  if (it != handlers().end()) handlers().erase(it);
}

bool hasHandler(std::string_view name) { return handlers().find(name) != handlers().end(); }

// Returns false without running anything when the window is not loaded, the control is gone or of
// another kind, an input event meets a control not taking input, or no handler is bound or
// registered.
bool raiseEvent(ControlRef source, Event event, const EventArgs& args) {
  Window* window = loadedWindow(source.window);
  if (window == nullptr) return false;
  Control* control = window->find(source.control);
  if (control == nullptr || control->kind() != source.kind) return false;
  if (isInputEvent(event) && !control->acceptsInput()) return false;
  const std::string* name = control->handlerFor(event, args.keyCode);
  if (name == nullptr) return false;
  auto it = handlers().find(*name);
  if (it == handlers().end()) return false;
  Handler handler = it->second;  // the handler may re-register itself
  {
    SourceScope scope(source);
    handler(args);
  }
  // Example: a click raised from the event loop runs at depth 1 and returns to depth 0, the base,
  // so pending closes run; a raise nested in that handler returns to depth 1 and leaves them for
  // the outer one.
  if (handlerDepth() == loopBaseDepth()) processPendingCloses();
  return true;
}

ControlRef eventSource() {
  if (sources().empty()) fatal("“取事件组件”命令只能在事件处理子程序中使用");
  return sources().back();
}

bool insideHandler() { return !sources().empty(); }

int handlerDepth() { return static_cast<int>(sources().size()); }
int loopBaseDepth() { return loopBases().back(); }
void enterModalLoop() { loopBases().push_back(handlerDepth()); }
void leaveModalLoop() {
  if (loopBases().size() > 1) loopBases().pop_back();
}

HandlerRegistryGuard::HandlerRegistryGuard() : saved_(new HandlerRegistrySnapshot) {
  for (auto& [name, handler] : handlers()) saved_->handlers.emplace(name, handler);
}

// Anything registered or removed since construction is undone, and the snapshot is freed.
HandlerRegistryGuard::~HandlerRegistryGuard() {
  handlers().clear();
  for (auto& [name, handler] : saved_->handlers) handlers().emplace(name, handler);
  delete saved_;
}

}  // namespace ui
