#pragma once

#include <string>
#include <string_view>

#include "ui/control_ref.h"
#include "ui/event.h"

namespace ui {

// Handlers are registered by name at start-up; the window designs bind (control, event) to a
// name. A binding whose name has no handler yet does nothing when raised, so a window can be
// loaded before every module has registered its handlers.
void registerHandler(std::string name, Handler handler);
// For the many handlers that need nothing of the event.
void registerHandler(std::string name, void (*routine)());
void unregisterHandler(std::string_view name);
bool hasHandler(std::string_view name);

// The one way into a handler, for clicks, ticks, changes and the window's own events alike:
// runs the handler bound to (source, event) with `source` as eventSource for its duration
// (nested raises stack). Input events (clicks, mouse, keys) reach only controls that are shown
// and enabled. Returns true when a handler ran. A source whose window is not loaded is ignored.
bool raiseEvent(ControlRef source, Event event, const EventArgs& args = {});

// Inside a handler: the control whose event is being handled. Outside: fatal.
ControlRef eventSource();
bool insideHandler();

// The handler registry as a whole, so a test can put back what it found.
struct HandlerRegistrySnapshot;
class HandlerRegistryGuard {
 public:
  HandlerRegistryGuard();
  ~HandlerRegistryGuard();
  HandlerRegistryGuard(const HandlerRegistryGuard&) = delete;
  HandlerRegistryGuard& operator=(const HandlerRegistryGuard&) = delete;

 private:
  HandlerRegistrySnapshot* saved_;
};

}  // namespace ui
