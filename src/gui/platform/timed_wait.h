#pragma once
// WaitSeconds: returns when the time has passed, dispatching window events all the while.

namespace tavi::gui {

void WaitSeconds(float seconds);

}  // namespace tavi::gui
