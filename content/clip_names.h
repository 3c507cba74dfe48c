#pragma once

// Where a spoken text's recording lives among the embedded assets. Two hotspots that say the same
// text share one clip, so the name derives from the text itself.

#include <cstdint>
#include <string>
#include <string_view>

namespace content {

// 32-bit FNV-1a of the UTF-8 bytes.
std::uint32_t fnv1a32(std::string_view bytes);

// "assets/clips/<8 lower-case hex digits of fnv1a32(text)>.wav"
std::string clipAssetName(std::string_view spokenText);

}  // namespace content
