#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui::testing {

// How a test run in a process of its own ended.
struct OwnProcessRun {
  bool ended = false;  // false: still running at the time limit (it is killed)
  int exitCode = -1;   // -1 when it crashed
  std::string output;  // stdout and stderr, and a last line when it was killed
  std::int64_t elapsedMs = 0;

  // Ended by itself with code 0, its one test passed.
  bool passed() const;
};

// Runs this test executable again with only `testName`, a DISABLED_ test (so that it runs only
// when asked for), and waits for it to end.
OwnProcessRun runTestInOwnProcess(std::string_view testName, int timeLimitMs = 60000);

// For such a test: when the application object is destroyed, the program's picture workers must
// have stopped already, or the process ends at once with code 3 and says so on stderr.
void expectPictureWorkersStoppedWhenTheApplicationGoes();

}  // namespace ui::testing
