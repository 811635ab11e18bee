#pragma once
// What the windows share: the reading state and the services of the platform.
#include <functional>
#include <string>

namespace tavi {
struct ReadingState;
class ChartRowSink;
class ExperienceQuestions;
class PlacementStore;
}  // namespace tavi

namespace tavi::gui {

class HelpTopics;
class ImageList;
class MessageBoxes;
class ResultWindows;
class StoreCommands;
class WindowPrinter;

struct ProgramServices {
  ReadingState& state;
  std::string programFolder;  // holds "Tavi.ini" and "Data/"
  MessageBoxes& messages;
  HelpTopics& help;
  PlacementStore& placements;
  WindowPrinter& printer;
  ExperienceQuestions& questions;
  ChartRowSink& chartRows;  // where "データをファイルに書く（&N）" stores each person
  const ImageList& images;  // ilsEditEnabled: the face pictures
  ResultWindows& results;
  std::function<void()> endProgram;  // ends the program at once

  // The windows of the store and the detailed results; a command whose window is
  // missing stays disabled.
  StoreCommands* store = nullptr;            // "データをファイルから入力(&O)", "ﾃﾞｰﾀ作成(&D)"
  std::function<void()> openDetailedWindow;  // "詳細" of the summary window
};

}  // namespace tavi::gui
