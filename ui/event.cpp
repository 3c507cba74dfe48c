/*
 * Maps events and keys to and from the names design files use, by linear search through two
 * constant tables, and says which events count as input.
 */
#include "ui/event.h"

#include <array>

namespace ui {
namespace {
// Indexed by the Event value, so the order must match the enum declaration, and a new event needs
// a name here too.
constexpr std::array<std::string_view, 9> kNames{
    "created", "closing",         "clicked",          "mouseDown", "mouseMove",
    "contentChanged", "keyDown", "selectionChanged", "tick"};

struct NamedKey {
  std::string_view name;
  int code;
};
// Only these keys have names. Codes written as bare numbers are the same virtual-key values as the
// named constants.
constexpr NamedKey kKeyNames[] = {
    {"Enter", kKeyEnter}, {"Escape", kKeyEscape}, {"Space", 32},      {"PageUp", kKeyPageUp},
    {"PageDown", kKeyPageDown}, {"End", 35},      {"Home", 36},       {"Left", kKeyLeft},
    {"Up", 38},           {"Right", kKeyRight},   {"Down", 40},       {"F1", 112},
    {"F2", 113},          {"F3", 114},            {"F4", 115},        {"F5", 116},
    {"F6", 117},          {"F7", 118},            {"F8", 119},        {"F9", 120},
    {"F10", 121},         {"F11", kKeyF11},       {"F12", 123},
};
}  // namespace

std::optional<int> keyFromName(std::string_view name) {
  for (const NamedKey& k : kKeyNames) {
    if (k.name == name) return k.code;
  }
  return std::nullopt;
}

// The first match wins; a code not in the table gives an empty view.
std::string_view keyName(int keyCode) {
  for (const NamedKey& k : kKeyNames) {
    if (k.code == keyCode) return k.name;
  }
  return {};
}

// No range check: only a declared Event may be passed.
std::string_view eventName(Event event) { return kNames[static_cast<std::size_t>(event)]; }

std::optional<Event> eventFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Event>(i);
  }
  return std::nullopt;
}

// Only these four events count as input; any other event returns false.
bool isInputEvent(Event event) {
  return event == Event::Clicked || event == Event::MouseDown || event == Event::MouseMove ||
         event == Event::KeyDown;
}

}  // namespace ui
