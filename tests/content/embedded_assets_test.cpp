/*
 * Checks that the assets compiled into the program match the files on disk. asset and assetText
 * find one name by exact match and give nothing for anything else, and assetNames lists every
 * stored name in sorted order.
 */
#include "content/assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace content {
namespace {

std::string readFromDisk(const std::string& name) {
  // A file that cannot be opened reads as an empty string; the ASSERT below rejects that, so an
  // empty asset cannot match by accident.
  std::ifstream in(std::string(KELO_SOURCE_DIR) + "/content/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmbeddedAssets, HoldTheFilesByteForByte) {
  for (const char* name : {"source/README.md", "source/pages/p00.txt"}) {
    const std::string onDisk = readFromDisk(name);
    ASSERT_FALSE(onDisk.empty()) << name;
    EXPECT_EQ(assetText(name), onDisk) << name;
  }
}

TEST(EmbeddedAssets, UnknownNamesGiveNothing) {
  // Only exact names match: a bare directory, a leading slash or a longer suffix gives nothing.
  for (const char* name : {"", "source", "source/pages/p99.txt", "/source/README.md", "source/README.mdx"}) {
    EXPECT_TRUE(asset(name).empty()) << name;
  }
}

TEST(EmbeddedAssets, EveryNameIsFoundAgain) {
  const auto names = assetNames();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  for (const auto name : names) {
    EXPECT_FALSE(name.starts_with("/")) << name;
    EXPECT_TRUE(name.starts_with("assets/") || name.starts_with("source/")) << name;
    // Lookups by std::string and by string_view return the same stored bytes.
    EXPECT_EQ(asset(std::string(name)).data(), asset(name).data());
  }
}

}  // namespace
}  // namespace content
