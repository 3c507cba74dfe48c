#include "ui/event.h"

#include <array>

namespace ui {
namespace {
constexpr std::array<std::string_view, 9> kNames{
    "created", "closing",         "clicked",          "mouseDown", "mouseMove",
    "contentChanged", "keyDown", "selectionChanged", "tick"};
}

std::string_view eventName(Event event) { return kNames[static_cast<std::size_t>(event)]; }

std::optional<Event> eventFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Event>(i);
  }
  return std::nullopt;
}

bool isInputEvent(Event event) {
  return event == Event::Clicked || event == Event::MouseDown || event == Event::MouseMove ||
         event == Event::KeyDown;
}

}  // namespace ui
