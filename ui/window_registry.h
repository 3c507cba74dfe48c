#pragma once

#include <cstdint>

#include "ui/control_ref.h"

// Between the dispatcher, the window operations and the views; not for handlers.
namespace ui {

class Control;
class Window;

Window* loadedWindow(WindowId id);
Window* loadedInstance(std::uint64_t instance);
bool anyWindowLoaded();
// The control of a loaded window, or nullptr.
Control* liveControl(ControlRef ref, std::uint64_t instance);

// Handler depth bookkeeping: a close requested inside a handler waits until the handlers of the
// current event-loop level have returned.
int handlerDepth();
int loopBaseDepth();
void enterModalLoop();  // the nested loop's own base is the current depth
void leaveModalLoop();
void processPendingCloses();

// Closes every loaded window at once, without closing handlers (test teardown).
void destroyAllWindows();

}  // namespace ui
