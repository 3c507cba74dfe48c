/*
 * Builds one loaded window from its design: the window's own record becomes a Control of kind
 * Window, each design control is created in design order and indexed by id and by name, and copies
 * made later join the id index and window order but never the name index. storage_ owns every
 * control except the window record, which self_ owns; order_, byId_ and byName_ hold raw pointers
 * into them. A process-wide counter goes up once for each control a Window creates, its own record
 * included, and the destructor takes the same total off.
 */
#include "ui/window.h"

#include <algorithm>

#include "ui/fatal.h"

namespace ui {
namespace {

// The window-level design fields become a control record: the title becomes the caption and the
// background picture the picture. The record gets no parent.
ControlDesign ownRecord(const WindowDesign& design) {
  ControlDesign self;
  self.id = design.ownControlId;
  self.kind = Kind::Window;
  self.name = design.name;
  self.left = design.left;
  self.top = design.top;
  self.width = design.width;
  self.height = design.height;
  self.caption = design.title;
  self.backgroundColour = design.backgroundColour;
  self.picture = design.backgroundPicture;
  return self;
}

std::size_t liveControls = 0;

}  // namespace

std::size_t Window::liveControlCount() { return liveControls; }

Window::Window(const WindowDesign& design, std::uint64_t instance, WindowId parentWindow)
    : id_(design.id), instance_(instance), name_(design.name), parentWindow_(parentWindow),
      bindings_(design.bindings), escapeControl_(design.escapeControl) {
  self_ = std::make_unique<Control>(*this, ownRecord(design), nullptr);
  // Counted once here, which is the "+ 1" in the destructor.
  ++liveControls;
  self_->setPositionMode(design.positionMode);
  storage_.reserve(design.controls.size());
  order_.reserve(design.controls.size());
  byId_.reserve(design.controls.size());
  byName_.reserve(design.controls.size());
  for (const ControlDesign& d : design.controls) {
    // The constructor passes order_.size(), so design controls are appended and window order
    // starts as design order. A parent is looked up in byName_, which is filled only after create
    // returns, so a parent must come earlier in design.controls.
    Control& c = create(d, order_.size());
    // Only design controls are named here; insertCopy skips byName_, so a name always finds the
    // design control and never one of its copies.
    byName_.emplace(c.name(), &c);
  }
}

Window::~Window() { liveControls -= storage_.size() + 1; }

std::vector<int> Window::windowKeys() const {
  std::vector<int> keys;
  for (const Binding& b : bindings_) {
    if (b.event == Event::KeyDown && b.key != 0) keys.push_back(b.key);
  }
  if (!escapeControl_.empty()) keys.push_back(kKeyEscape);
  // Sorting and dropping repeats lists each key once, e.g. a KeyDown binding for kKeyEscape
  // together with an escape control still yields kKeyEscape a single time.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

Control& Window::create(const ControlDesign& design, std::size_t position) {
  Control* parent = nullptr;
  if (!design.parent.empty()) {
    parent = findByName(design.parent);
    if (parent == nullptr) fatal("组件“" + design.name + "”的父组件不存在：" + design.parent);
  }
  storage_.push_back(std::make_unique<Control>(*this, design, parent));
  ++liveControls;
  Control* c = storage_.back().get();
  order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(position), c);
  byId_.emplace(c->id(), c);
  return *c;
}

Control* Window::find(ControlId id) const {
  // self_ is not in byId_, so the window's own id is checked first.
  if (id == self_->id()) return self_.get();
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

Control* Window::findByName(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Control& Window::insertCopy(const Control& source) {
  // Copies are in order_ too, so a copy can itself be copied; the new one then goes directly
  // before that copy.
  auto at = std::find(order_.begin(), order_.end(), &source);
  if (at == order_.end()) fatal("只能复制窗口中的组件：" + source.name());
  ControlDesign d;
  d.id = newControlId();
  d.kind = source.kind();
  d.name = source.name();
  d.page = source.page();
  // The record carries only id, kind, name and page; everything else comes from copyPropertiesFrom
  // once the control is indexed.
  storage_.push_back(std::make_unique<Control>(*this, d, source.parent()));
  ++liveControls;
  Control* c = storage_.back().get();
  order_.insert(at, c);
  byId_.emplace(c->id(), c);
  c->copyPropertiesFrom(source);
  return *c;
}

}  // namespace ui
