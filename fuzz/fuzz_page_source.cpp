// The page-file parser: any text either parses or is refused with the line it stopped at; it
// never crashes, hangs or reads past the end.
#include <cstdint>
#include <string_view>

#include "content/page_source.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const content::SourcePage page = content::parsePageSource(text);
    (void)page;
  } catch (const content::PageSourceError& e) {
    FUZZ_CHECK(e.line() >= 0);
  }
  return 0;
}
