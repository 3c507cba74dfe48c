/*
 * One function-local static ShellState, made on first call and shared by the shell.
 */
#include "app/shell_state.h"

namespace app {

ShellState& shellState() {
  static ShellState state;
  return state;
}

}  // namespace app
