#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ui {

// The files of ui/forms/, built into the executable by ui/embed.cmake.
struct EmbeddedForm {
  std::string_view fileName;  // e.g. "TestForm.form"
  std::span<const std::uint8_t> bytes;
};

std::span<const EmbeddedForm> embeddedForms();

}  // namespace ui
