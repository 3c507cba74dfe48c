#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/control.h"
#include "ui/design.h"

namespace ui {

// One loaded window: its own record and its controls in window order. Created by loadWindow,
// destroyed by closeWindow; handlers reach it through ControlRefs and window ids only.
class Window {
 public:
  Window(const WindowDesign& design, std::uint64_t instance, WindowId parentWindow);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowId id() const { return id_; }
  // Distinguishes this loading of the window from earlier and later ones.
  std::uint64_t instance() const { return instance_; }
  const std::string& name() const { return name_; }
  WindowId parentWindow() const { return parentWindow_; }
  const std::vector<Binding>& bindings() const { return bindings_; }
  // The keys the window answers wherever its focus is: its own key bindings and Escape when
  // an escape control is named.
  std::vector<int> windowKeys() const;
  const std::string& escapeControl() const { return escapeControl_; }

  Control& self() { return *self_; }
  const Control& self() const { return *self_; }
  // Window order, the window's own record excluded; copies sit directly before their source.
  const std::vector<Control*>& controls() const { return order_; }
  Control* find(ControlId id) const;
  // The design control of that name (copies share their source's name and are not found here).
  Control* findByName(std::string_view name) const;

  // A new control like `source` (same kind, parent, properties and bindings) with a fresh id,
  // placed directly before `source` in window order: drawn beneath it and over every earlier
  // sibling, so each new copy lies over the copies made before.
  Control& insertCopy(const Control& source);

  // Controls (window records included) of every window alive in the process: a closed window
  // must leave none behind.
  static std::size_t liveControlCount();

  bool modal = false;
  bool closeRequested = false;
  bool closing = false;

 private:
  Control& create(const ControlDesign& design, std::size_t position);

  WindowId id_;
  std::uint64_t instance_;
  std::string name_;
  WindowId parentWindow_;
  std::vector<Binding> bindings_;
  std::string escapeControl_;
  std::unique_ptr<Control> self_;
  std::vector<std::unique_ptr<Control>> storage_;
  std::vector<Control*> order_;
  std::unordered_map<ControlId, Control*> byId_;
  std::unordered_map<std::string_view, Control*> byName_;
};

}  // namespace ui
