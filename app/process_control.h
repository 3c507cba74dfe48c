#pragma once

#include <memory>
#include <vector>

namespace app {

// How the program ends: the start window's close ends the event loop, the exit button ends the
// process at once. The real one is installed by main(); tests install one that records instead.
class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  virtual void endEventLoop() = 0;
  // Does not return in the real program.
  virtual void exitNow(int code) = 0;
};

// Returns the one it replaces. Until main() installs the real one, exitNow ends the process
// without cleaning up and endEventLoop does nothing.
std::unique_ptr<ProcessControl> setProcessControl(std::unique_ptr<ProcessControl> control);
ProcessControl& processControl();

// Ends the process with that code without running any clean-up: every window, nested event loop
// and sound stops with it. Nothing is saved, so nothing can be lost.
[[noreturn]] void endProcessNow(int code);

// Records the requests instead of acting on them.
class RecordingProcessControl final : public ProcessControl {
 public:
  void endEventLoop() override { ++eventLoopEnds; }
  void exitNow(int code) override { exitCodes.push_back(code); }
  int eventLoopEnds = 0;
  std::vector<int> exitCodes;
};

}  // namespace app
