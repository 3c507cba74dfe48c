/*
 * Keeps a program-wide registry of window designs that is filled from the embedded form texts on
 * the first registration or look-up, and hands out window ids and control ids from two counters.
 * Registering a name that is already present overwrites that entry in place, keeping its window id
 * and its address, so references returned earlier still reach it. WindowDesign checks each control
 * against those already added before appending it.
 */
#include "ui/design.h"

#include <memory>
#include <utility>

#include "ui/design_parser.h"
#include "ui/dispatch.h"
#include "ui/embedded_forms.h"
#include "ui/fatal.h"

namespace ui {
namespace {

struct Registry {
  std::vector<std::unique_ptr<WindowDesign>> designs;
  WindowId nextWindowId = 1;
  bool embeddedLoaded = false;
};

Registry& registry() {
  static Registry r;
  return r;
}

ControlId& controlIdCounter() {
  static ControlId next = 1;
  return next;
}

WindowDesign* findRegistered(std::string_view name) {
  for (auto& d : registry().designs) {
    if (d->name == name) return d.get();
  }
  return nullptr;
}

// A design whose name is already registered takes that entry's id and is move-assigned over it:
// registering main twice returns the same object with the same id both times.
WindowDesign& store(WindowDesign design) {
  if (design.name.empty()) fatal("窗口设计没有名称");
  if (design.ownControlId == 0) design.ownControlId = newControlId();
  if (WindowDesign* existing = findRegistered(design.name)) {
    design.id = existing->id;
    *existing = std::move(design);
    return *existing;
  }
  design.id = registry().nextWindowId++;
  registry().designs.push_back(std::make_unique<WindowDesign>(std::move(design)));
  return *registry().designs.back();
}

void loadEmbedded() {
  Registry& r = registry();
  if (r.embeddedLoaded) return;
  r.embeddedLoaded = true;
  for (const EmbeddedForm& form : embeddedForms()) {
    // The form's bytes are only viewed as text for the length of this parse; the parsed design
    // keeps its own strings.
    std::string_view text(reinterpret_cast<const char*>(form.bytes.data()), form.bytes.size());
    store(parseDesign(text, form.fileName));
  }
}

}  // namespace

ControlId newControlId() { return controlIdCounter()++; }

std::optional<std::string> WindowDesign::problemWith(const ControlDesign& control) const {
  if (control.name.empty()) return "窗口“" + name + "”中有组件没有名称";
  if (find(control.name) != nullptr) return "窗口“" + name + "”中的组件名重复：" + control.name;
  if (control.kind == Kind::Window) return "窗口不能作为组件：" + control.name;
  if (!control.parent.empty()) {
    const ControlDesign* parentDesign = find(control.parent);
    if (parentDesign == nullptr || !isContainer(parentDesign->kind)) {
      return "组件“" + control.name + "”的父组件“" + control.parent + "”不存在或不是容器";
    }
    const bool paged = parentDesign->kind == Kind::PageControl;
    // Example: under a PageControl with pageCount 3, page must be 0 to 2; under any other parent,
    // or with no parent, page must be negative.
    if (paged != (control.page >= 0) || (paged && control.page >= parentDesign->pageCount)) {
      return "组件“" + control.name + "”的所在页不对";
    }
  } else if (control.page >= 0) {
    return "组件“" + control.name + "”的所在页不对";
  }
  return std::nullopt;
}

ControlDesign& WindowDesign::add(ControlDesign control) {
  if (auto problem = problemWith(control)) fatal(*problem);
  control.id = newControlId();
  controls.push_back(std::move(control));
  return controls.back();
}

const ControlDesign* WindowDesign::find(std::string_view controlName) const {
  for (const auto& c : controls) {
    if (c.name == controlName) return &c;
  }
  return nullptr;
}

ControlDesign* WindowDesign::find(std::string_view controlName) {
  return const_cast<ControlDesign*>(std::as_const(*this).find(controlName));
}

WindowDesign& registerDesign(WindowDesign design) {
  // Embedded forms load first, so a design registered here under an embedded form's name replaces
  // that form and is never replaced by it afterwards.
  loadEmbedded();
  return store(std::move(design));
}

WindowDesign* findDesign(std::string_view windowName) {
  loadEmbedded();
  return findRegistered(windowName);
}

WindowDesign* findDesign(WindowId id) {
  loadEmbedded();
  for (auto& d : registry().designs) {
    if (d->id == id) return d.get();
  }
  return nullptr;
}

WindowDesign& design(std::string_view windowName) {
  WindowDesign* d = findDesign(windowName);
  if (d == nullptr) fatal("没有名为“" + std::string(windowName) + "”的窗口设计");
  return *d;
}

WindowId windowId(std::string_view windowName) { return design(windowName).id; }

// The window's own bindings come first, then each control's in window order; a control named ok
// bound to an unregistered onOk yields ok, the event's name, an arrow and onOk.
std::vector<std::string> unregisteredBindings(const WindowDesign& d) {
  std::vector<std::string> out;
  auto check = [&out](const std::string& owner, const std::vector<Binding>& bindings) {
    for (const Binding& b : bindings) {
      if (!hasHandler(b.handler)) out.push_back(owner + " " + std::string(eventName(b.event)) + " → " + b.handler);
    }
  };
  check(d.name, d.bindings);
  for (const ControlDesign& c : d.controls) check(c.name, c.bindings);
  return out;
}

}  // namespace ui
