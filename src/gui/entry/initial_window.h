#pragma once
// The initial selection Form15: the 44 kana of the kana chart; "次へ" hands back the
// picked one from the window's run. "終了" ends the program; the close box goes back to
// the menu.
#include <QString>
#include <optional>
#include <string_view>

#include "core/entry/initials.h"
#include "gui/forms/chain_window.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/option_groups.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavi::gui {

class InitialWindow final : public ChainWindow {
  Q_OBJECT

 public:
  // The controls, by their designed names (also their object names); the kana chart
  // starts kChartLeft twips off the window's left edge.
  static constexpr int kChartLeft = 240;
  static constexpr Control<QLineEdit> kPrompt{"Text1", {kChartLeft, 30, 3135, 570}};
  static constexpr Control<QLabel> kQuestion{"Label2", {kChartLeft + 3150, 30, 6000, 570}, captions::kInitialQuestion};
  // The kana chart's option buttons lie in one group, from 600 twips down, with room around
  // them for the focus ring.
  static constexpr Control<UnframedGroup> kKanaChart{
      "FrameKana", {kChartLeft - 90, 510, 6915, 6480}, captions::kKanaGroupName};
  static constexpr Control<QPushButton> kQuitButton{"MODORU", {7500, 1200, 1950, 660}, captions::kQuitButton};
  static constexpr Control<QPushButton> kHelpButton{"Command2", {7500, 2250, 1950, 660}, captions::kHelpButton};
  static constexpr Control<QPushButton> kNextButton{"Command1", {7500, 5100, 1950, 840}, captions::kNext};

  // The object name of the option button of a kana of the chart, by its number.
  static QString kanaButtonName(int optionNumber) { return QStringLiteral("Option%1").arg(optionNumber); }

  // Loads the window: placement, then the prompt (initialPromptLabel: whose surname the
  // initial is asked for). No kana is picked.
  InitialWindow(std::string_view prompt, ProgramServices& services, QWidget& mainWindow);

  // Shows the window modally: the initial picked, or nothing when the user went back to the menu.
  std::optional<Initial> run();

 private:
  void next();

  QButtonGroup* kana_;
  QLineEdit* prompt_;
  std::optional<Initial> picked_;
};

}  // namespace tavi::gui
