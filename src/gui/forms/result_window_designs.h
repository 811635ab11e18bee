#pragma once
// The result windows of a reading, one row each: what the window layer knows of a result
// window before it exists. How each one loads is in gui/results/result_window_loaders.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "resources/texts/window_texts.h"

namespace tavi::gui {

enum class ResultWindowKind { Summary, Detailed, Text, Compatibility };

struct ResultWindowDesign {
  ResultWindowKind kind;
  std::string_view name;  // the designed object name
  std::string_view caption;
  int widthTwips, heightTwips;  // the designed client size
  int16_t helpTopic;
  std::size_t closePlace;  // when CloseResultWindows unloads it, from 0
};

// In the order of ResultWindowKind. The summary unloads last: closing it returns to the menu.
inline constexpr std::array kResultWindowDesigns{
    ResultWindowDesign{ResultWindowKind::Summary, "Form17", captions::kSummaryCaption, 9660, 6720, 4, 3},
    ResultWindowDesign{ResultWindowKind::Detailed, "Form6", captions::kDetailedCaption, 9315, 6405, 9, 0},
    ResultWindowDesign{ResultWindowKind::Text, "Form7", captions::kTextCaption, 9660, 6975, 5, 1},
    // Form10's buttons stand at 7560 twips as designed, wide enough for "メニューへ戻る";
    // the window is as much wider.
    ResultWindowDesign{ResultWindowKind::Compatibility, "Form10", captions::kCompatibility, 9135, 5520, 11, 2},
};

inline constexpr std::size_t kResultWindowCount = kResultWindowDesigns.size();

constexpr std::size_t slotOf(ResultWindowKind kind) { return static_cast<std::size_t>(kind); }

constexpr const ResultWindowDesign& designOf(ResultWindowKind kind) { return kResultWindowDesigns[slotOf(kind)]; }

// The kinds in the order CloseResultWindows unloads them.
inline constexpr std::array<ResultWindowKind, kResultWindowCount> kResultWindowCloseOrder = [] {
  std::array<ResultWindowKind, kResultWindowCount> order{};
  std::array<bool, kResultWindowCount> taken{};
  for (const ResultWindowDesign& design : kResultWindowDesigns) {
    if (taken[design.closePlace]) throw "two result windows share a place in the close order";
    taken[design.closePlace] = true;
    order[design.closePlace] = design.kind;
  }
  return order;
}();

static_assert(
    [] {
      for (std::size_t i = 0; i < kResultWindowCount; ++i)
        if (slotOf(kResultWindowDesigns[i].kind) != i) return false;
      return true;
    }(),
    "the rows of kResultWindowDesigns follow ResultWindowKind");

}  // namespace tavi::gui
