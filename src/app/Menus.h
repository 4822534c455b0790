#pragma once
// The menu bar of the main window as a table: menus, their items with
// captions ("&" before the access letter) and Ctrl shortcuts.
#include <QMenuBar>
#include <functional>
#include <string_view>
#include <vector>

namespace ulvo {

struct MenuItem {
  const char* name;      // object name of the action, e.g. "mnuDYeni"
  const char* caption;   // UTF-8; "-" is a separator line
  const char* shortcut;  // portable key sequence text, "" for none
  bool checkable = false;  // an item with a check mark, the state of a setting
};

struct MenuSpec {
  const char* name;
  const char* caption;
  std::vector<MenuItem> items;
};

const std::vector<MenuSpec>& MenuTable();

// Fills the bar from the table; command(name) gives what an item runs.
// Entries added to the menus of the original program stand after its own,
// with access letters none of the entries of that menu uses.
void BuildMenus(QMenuBar& bar, const std::function<std::function<void()>(std::string_view)>& command);

}  // namespace ulvo
