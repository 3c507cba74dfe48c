#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/colour.h"
#include "ui/control_ref.h"
#include "ui/event.h"
#include "ui/font.h"
#include "ui/kind.h"

namespace ui {

enum class Cursor : std::uint8_t { Arrow, Hand, IBeam };

struct ComboItem {
  std::string text;
  int value = 0;
  bool operator==(const ComboItem&) const = default;
};

struct Binding {
  Event event = Event::Clicked;
  std::string handler;  // a name given to registerHandler
  // Key-down only: the one key (virtual-key code) this binding answers; 0 = every key. A window's
  // own key bindings name their key, so one window can send different keys to different handlers.
  int key = 0;
  bool operator==(const Binding&) const = default;
};

// One control of a window design. Geometry is relative to the parent's client area.
struct ControlDesign {
  ControlId id = 0;  // given by WindowDesign::add, unique in the program
  Kind kind = Kind::TransLabel;
  std::string name;
  std::string parent;  // empty = the window itself
  int page = -1;       // the page of a PageControl parent (0-based); -1 otherwise
  int left = 0, top = 0, width = 0, height = 0;
  std::string tag;
  bool visible = true;
  bool disabled = false;
  Cursor cursor = Cursor::Arrow;

  std::string caption;  // SuperBtn 标题, labels, check boxes, buttons, group boxes
  std::string hint;     // SuperBtn 提示文本
  std::string content;  // EditBox, RichEdit
  std::optional<FontSpec> font;
  std::optional<Colour> textColour;
  std::optional<Colour> backgroundColour;
  bool checked = false;
  bool checkMode = false;  // SuperBtn: a click toggles 选中
  bool multiLine = false;  // EditBox
  bool readOnly = false;   // EditBox
  std::vector<ComboItem> items;
  int currentIndex = -1;
  int interval = 0;  // Timer, ms; 0 = stopped
  int penWidth = 1;
  Colour penColour = 0;
  int alignMode = 0;  // 0 left, 1 centred, 2 right
  int position = 0, minimum = 0, maximum = 100;  // ProcessBar
  int pageCount = 0, currentPage = 0;             // PageControl
  // Asset names, resolved through the picture source when the window is loaded.
  std::string picture;          // PicBox, DrawPanel and CartoonBox background, CartoonObject look,
                                // SuperBtn normal face
  std::string hotPicture;       // SuperBtn, mouse over
  std::string disabledPicture;  // SuperBtn, disabled (a greyed normal face when absent)

  std::vector<Binding> bindings;

  void bind(Event event, std::string handler) { bindings.push_back({event, std::move(handler)}); }
};

// A window design: the window's own properties, then its controls in window order (the order of
// enumeration, tag look-up and drawing: later controls are drawn over earlier siblings).
struct WindowDesign {
  WindowId id = 0;              // given by registerDesign
  ControlId ownControlId = 0;   // the window's own record
  std::string name;
  std::string title;
  int left = 0, top = 0, width = 800, height = 600;
  int positionMode = 0;  // 3 fill the screen, 2 minimised, other normal
  std::optional<Colour> backgroundColour;
  std::string backgroundPicture;
  std::vector<Binding> bindings;  // created, closing, and key-down per key (window-wide keys)
  // The control whose click Escape raises anywhere in the window (its exit or return button);
  // empty = Escape means nothing here.
  std::string escapeControl;
  std::vector<ControlDesign> controls;

  // Appends a control with a fresh program-wide id. Its name must be new in this design and its
  // parent (if any) a container already added; otherwise fatal.
  ControlDesign& add(ControlDesign control);
  // Why add would refuse the control (name, parent, page), or nothing.
  std::optional<std::string> problemWith(const ControlDesign& control) const;
  const ControlDesign* find(std::string_view controlName) const;
  ControlDesign* find(std::string_view controlName);
  void bind(Event event, std::string handler) { bindings.push_back({event, std::move(handler)}); }
};

// The program-wide registry of designs. The embedded forms (ui/forms/*.form) are registered on
// first use; later code may register more or edit one (e.g. append the main window's hotspots)
// before the window is loaded. Registering a name again replaces that design (same window id).
WindowDesign& registerDesign(WindowDesign design);
WindowDesign* findDesign(std::string_view windowName);
WindowDesign* findDesign(WindowId id);
// Fatal when no design has that name.
WindowDesign& design(std::string_view windowName);
WindowId windowId(std::string_view windowName);

// "event → handler" for every binding of the design whose handler nobody has registered (such
// bindings do nothing when raised), for a start-up check once every module has registered.
std::vector<std::string> unregisteredBindings(const WindowDesign& design);

// A fresh control id, unique in the program (designs and copied controls draw from it).
ControlId newControlId();

}  // namespace ui
