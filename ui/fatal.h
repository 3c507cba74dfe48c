#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

// What a programming error raises under test (see FatalMode::Throw); the program itself never
// catches it.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FatalMode {
  EndProgram,  // show the text (stderr, and a message box when there is a screen) and exit with 3
  Throw,       // throw FatalError, so a test can expect the error
};

void setFatalMode(FatalMode mode);
FatalMode fatalMode();

// Programming errors only: a wrong kind, an index out of range, eventSource outside a handler, a
// control of an unloaded window. Stored content never provokes them; the program stops rather
// than read or write out of bounds.
[[noreturn]] void fatal(std::string_view text);

}  // namespace ui
