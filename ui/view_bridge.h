#pragma once

#include <cstdint>
#include <string>

#include "ui/control_ref.h"
#include "ui/event.h"

// How the Qt views hand the pupil's input to the model. Every call checks that the window
// instance still exists, so a view that outlives its model (deleted later) does nothing.
namespace ui {

struct ViewKey {
  ControlRef ref;
  std::uint64_t instance = 0;
};

// Mouse and keys. A click on a SuperBtn in check-box mode toggles 选中 before its handler.
void deliverInput(const ViewKey& key, Event event, const EventArgs& args);
void deliverContent(const ViewKey& key, std::string text);  // the pupil edited the box
void deliverChecked(const ViewKey& key, bool checked);      // CheckBox click: state, then handler
void deliverSelection(const ViewKey& key, int index);       // the pupil chose a combo item
void deliverMoved(const ViewKey& key, int left, int top);   // dragged
void deliverTick(ControlRef timer, std::uint64_t instance);
void deliverCloseRequest(WindowId window, std::uint64_t instance);  // title-bar close
// A key the window answers as a whole (Window::windowKeys), pressed while no control of it kept
// the key for itself: runs the window's binding for that key; for Escape without one, clicks
// the window's escape control as the pupil's click would (nothing when it is hidden or disabled).
void deliverWindowKey(WindowId window, std::uint64_t instance, int keyCode);

// Under test, a FatalError raised by a handler that Qt called is held here instead of being
// thrown through Qt's frames; the pupil driver throws it once Qt has returned.
void rethrowDeferredFatal();

}  // namespace ui
