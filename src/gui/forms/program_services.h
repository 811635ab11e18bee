#pragma once
// What the windows share: the record of the current reading and the services of the platform.
#include <functional>

#include "core/platform/data_folders.h"

class QWidget;

namespace tavi {
struct ReadingState;
class ChartRowSink;
class ExperienceQuestions;
class PlacementStore;
}  // namespace tavi

namespace tavi::gui {

class FileDialogs;
class HelpTopics;
class ImageList;
class MessageBoxes;
class ResultWindowSet;
class StoreCommands;
class WindowPrinter;

struct ProgramServices {
  ReadingState& state;
  DataFolders folders;  // "Tavi.ini" and the store; the year data unless the settings name their folder
  MessageBoxes& messages;
  HelpTopics& help;
  PlacementStore& placements;
  WindowPrinter& printer;
  ExperienceQuestions& questions;
  ChartRowSink& chartRows;           // where "データをファイルに書く（&N）" stores each person
  const ImageList& images;           // ilsEditEnabled: the face pictures
  std::function<void()> endProgram;  // ends the program at once

  // The result windows of the reading, set once they exist (they are built on these services).
  ResultWindowSet* results = nullptr;
  QWidget* mainWindow = nullptr;  // Form11, once loaded: the way back to the menu
  // The windows of the store; its commands stay disabled without them.
  StoreCommands* store = nullptr;  // "データをファイルから入力(&O)", "ﾃﾞｰﾀ作成(&D)", backups and CSV
  FileDialogs* files = nullptr;  // where backups and CSV files are written and read
};

}  // namespace tavi::gui
