#include "games/ordering/ordering_state.h"

namespace games::ordering {

// One instance, created on first call and shared by every ordering handler.
OrderingState& orderingState() {
  static OrderingState state;
  return state;
}

}  // namespace games::ordering
