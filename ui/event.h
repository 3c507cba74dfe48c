#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace ui {

enum class Event : std::uint8_t {
  Created,           // window: once all its controls exist
  Closing,           // window: while it is being destroyed
  Clicked,           // SuperBtn, Button, CheckBox
  MouseDown,         // left button pressed: TransLabel, Label, DrawPanel, CartoonBox
  MouseMove,         // DrawPanel
  ContentChanged,    // EditBox, also when the program sets the content
  KeyDown,           // EditBox, before the key reaches the box
  SelectionChanged,  // ComboBox (by the pupil), PageControl (also by the program)
  Tick,              // Timer
};

// Key-state bits of EventArgs::keys.
inline constexpr int kKeyCtrl = 1;
inline constexpr int kKeyShift = 2;
inline constexpr int kKeyAlt = 4;

// Mouse events: x, y relative to the control; key events: keyCode (Windows virtual-key codes:
// 13 Enter, 8 Backspace, '0'…'9', 'A'…'Z').
struct EventArgs {
  int x = 0;
  int y = 0;
  int keys = 0;
  int keyCode = 0;
};

using Handler = std::function<void(const EventArgs&)>;

// Virtual-key codes of the keys a window can bind for itself.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyF11 = 122;

// The key names design files use ("PageDown", "Left", "F11", "Escape", …) and back; nullopt /
// empty for a key without a name.
std::optional<int> keyFromName(std::string_view name);
std::string_view keyName(int keyCode);

std::string_view eventName(Event event);  // the name design files bind with: "clicked", …
std::optional<Event> eventFromName(std::string_view name);

// Input events reach only controls that are shown and enabled.
bool isInputEvent(Event event);

}  // namespace ui
