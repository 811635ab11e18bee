#pragma once
// A window's menus as a table, like its controls: each entry has its designed name (also
// its object name) and caption; the menu bar lists its entries in order.
#include <span>
#include <string_view>
#include <variant>

namespace tavi::gui {

// An item of the menu bar or of a pull-down menu: a command the window runs, or a
// separator line when it has no handler.
template <class Window>
struct MenuItem {
  std::string_view name;                // the designed name, also the action's object name
  std::string_view caption{};           // the text, with its access key
  void (Window::*handler)() = nullptr;  // what choosing it runs

  bool isSeparator() const { return handler == nullptr; }
};

// A menu of the menu bar and its items, top to bottom.
template <class Window>
struct PullDownMenu {
  std::string_view name;  // the designed name, also the menu's object name
  std::string_view caption;
  std::span<const MenuItem<Window>* const> items;
};

// An entry of the menu bar, left to right: a pull-down menu or a command of its own.
template <class Window>
using MenuBarEntry = std::variant<const PullDownMenu<Window>*, const MenuItem<Window>*>;

}  // namespace tavi::gui
