/*
 * Turns a spoken text into its clip's asset name by hashing the text's bytes with 32-bit FNV-1a.
 */
#include "content/clip_names.h"

#include <cstdio>

namespace content {

std::uint32_t fnv1a32(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

std::string clipAssetName(std::string_view spokenText) {
  char key[9];
  // Nine bytes hold the eight hex digits and the terminating null.
  std::snprintf(key, sizeof key, "%08x", static_cast<unsigned>(fnv1a32(spokenText)));
  return std::string("assets/clips/") + key + ".wav";
}

}  // namespace content
