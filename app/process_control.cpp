/*
 * Keeps one process-wide ProcessControl behind processControl(), falling back to a bare one that
 * ends the process but has no event loop to end.
 */
#include "app/process_control.h"

#include <cstdio>
#include <cstdlib>

namespace app {
namespace {

class BareProcessControl final : public ProcessControl {
 public:
  void endEventLoop() override {}
  void exitNow(int code) override { endProcessNow(code); }
};

std::unique_ptr<ProcessControl>& current() {
  static std::unique_ptr<ProcessControl> control = std::make_unique<BareProcessControl>();
  return control;
}

}  // namespace

void endProcessNow(int code) {
  // quick_exit does not flush stdio as exit does, so buffered output is written first.
  std::fflush(nullptr);
  std::quick_exit(code);
}

std::unique_ptr<ProcessControl> setProcessControl(std::unique_ptr<ProcessControl> control) {
  std::unique_ptr<ProcessControl> previous = std::move(current());
  // A null control installs a bare one, so processControl() never dereferences null.
  current() = control ? std::move(control) : std::make_unique<BareProcessControl>();
  return previous;
}

ProcessControl& processControl() { return *current(); }

}  // namespace app
