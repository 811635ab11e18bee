#pragma once
// A store operation as the windows run it: under the busy cursor, the windows repainting
// while another program holds the store; once the busy timeout is over the user may try
// again or give up. Any other failure is shown as it is.
#include <QString>
#include <optional>

#include "core/store/store_error.h"
#include "gui/platform/busy_cursor.h"
#include "gui/platform/message_boxes.h"

namespace tavi::gui {

// Runs work(); nullopt when it succeeded, else the kind of its failure, after the message
// (or after the user gave up waiting for the store).
template <typename Work>
std::optional<StoreError::Kind> tryStore(MessageBoxes& messages, Work&& work) {
  for (;;) {
    try {
      BusyCursor busy;
      work();
      return std::nullopt;
    } catch (const StoreError& error) {
      if (error.kind() != StoreError::Kind::Busy) {
        messages.ShowWarning(QString::fromUtf8(error.what()));
        return error.kind();
      }
      if (messages.AskRetry(QString::fromUtf8(error.what())) != MessageAnswer::Retry) return error.kind();
    }
  }
}

}  // namespace tavi::gui
