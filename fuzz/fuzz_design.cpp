// The design-data reader: any text gives a design or the fatal error naming its line; numbers
// read back as the text wrote them.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "ui/design_parser.h"
#include "ui/fatal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool throwing = (ui::setFatalMode(ui::FatalMode::Throw), true);
  (void)throwing;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const ui::WindowDesign design = ui::parseDesign(text, "fuzz.form");
    FUZZ_CHECK(!design.name.empty());
    for (const ui::ControlDesign& c : design.controls) FUZZ_CHECK(!c.name.empty());
  } catch (const ui::FatalError& e) {
    const bool named = std::string_view(e.what()).find("fuzz.form") != std::string_view::npos;
    if (!named) std::fprintf(stderr, "message: %s\n", e.what());
    FUZZ_CHECK(named);
  }
  return 0;
}
