#pragma once

// The files of content/assets/ and content/source/, embedded into the program at build time.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace content {

// The bytes of an embedded file, by its name relative to content/ (for example
// "source/pages/p00.txt" or "assets/pictures/spread00.jpg"); an unknown name gives an empty span.
// The bytes live for the whole run.
std::span<const std::uint8_t> asset(std::string_view name);

// The same bytes viewed as text.
std::string_view assetText(std::string_view name);

// Every embedded name, sorted.
std::vector<std::string_view> assetNames();

}  // namespace content
