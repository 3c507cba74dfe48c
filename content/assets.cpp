/*
 * Serves the files embedded at build time by name. The generator's C table of names and begin/end
 * pointers is copied on first use into a vector sorted by name; asset() binary-searches that
 * vector, assetText views the same bytes as characters, and assetNames lists the names in sorted
 * order. Both the vector and the bytes live for the whole run, so returned spans and views stay
 * valid.
 */
#include "content/assets.h"

#include <algorithm>
#include <cstddef>

// Laid out by the assembler file that content/embed.cmake generates.
extern "C" {
struct KeloContentEntry {
  const char* name;
  const std::uint8_t* begin;
  const std::uint8_t* end;
};
extern const KeloContentEntry kelo_content_table[];
extern const std::uint64_t kelo_content_count;
}

namespace content {

namespace {

struct Entry {
  std::string_view name;
  std::span<const std::uint8_t> bytes;
};

// Sorted here rather than trusting the generator's order, so a lookup is a binary search.
const std::vector<Entry>& entries() {
  static const std::vector<Entry> sorted = [] {
    std::vector<Entry> all;
    all.reserve(static_cast<std::size_t>(kelo_content_count));
    for (std::uint64_t i = 0; i < kelo_content_count; ++i) {
      const KeloContentEntry& e = kelo_content_table[i];
      // Each name becomes a view over its C string, up to the first NUL, and each entry's size is
      // end minus begin.
      all.push_back({e.name, {e.begin, static_cast<std::size_t>(e.end - e.begin)}});
    }
    std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return all;
  }();
  return sorted;
}

}  // namespace

std::span<const std::uint8_t> asset(std::string_view name) {
  const auto& all = entries();
  const auto it =
      std::lower_bound(all.begin(), all.end(), name, [](const Entry& e, std::string_view n) { return e.name < n; });
  // lower_bound only finds the first name not less than the one asked for, so an exact comparison
  // is still needed; an unknown name gives an empty span.
  if (it == all.end() || it->name != name) return {};
  return it->bytes;
}

std::string_view assetText(std::string_view name) {
  const auto bytes = asset(name);
  // An unknown name gives an empty span, and so an empty view.
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::vector<std::string_view> assetNames() {
  std::vector<std::string_view> names;
  for (const Entry& e : entries()) names.push_back(e.name);
  return names;
}

}  // namespace content
