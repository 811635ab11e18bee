#include "core/state/reading_state.h"

namespace tavi {

// Resets a reading to default values, keeping only returnToMenu.
void ResetReadingState(ReadingState& state) {
  ReadingState fresh;
  fresh.returnToMenu = state.returnToMenu;
  state = std::move(fresh);
}

}  // namespace tavi
