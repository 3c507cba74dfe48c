#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

// The control kinds. The window itself is a kind too: it owns a control record of its own.
enum class Kind : std::uint8_t {
  Window,
  TransLabel,
  SuperBtn,
  PicBox,
  EditBox,
  CheckBox,
  Timer,
  ComboBox,
  DrawPanel,
  GroupBox,
  Label,
  Button,
  ProcessBar,
  RichEdit,
  CartoonBox,
  CartoonObject,
  PageControl,
};

// The Chinese kind name that listControls filters by, e.g. "透明标签".
std::string_view kindName(Kind kind);
// The code name the design files use, e.g. "TransLabel".
std::string_view kindCodeName(Kind kind);
std::optional<Kind> kindFromName(std::string_view chineseName);
std::optional<Kind> kindFromCodeName(std::string_view codeName);

// Kinds whose children lie inside them (a page control holds its children on its pages).
bool isContainer(Kind kind);

}  // namespace ui
