/*
 * Hands out the one FillInState, made on the first call and kept afterwards.
 */
#include "games/fill_in/fill_in_state.h"

namespace games::fill_in {

FillInState& fillInState() {
  static FillInState state;
  return state;
}

}  // namespace games::fill_in
