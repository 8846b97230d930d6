#pragma once

#include <memory>

class QWidget;

namespace fw {

class MenuBar;
class MenuItem;
class Window;

// What choosing an item of the menu bar does, and when it can be chosen.
//
// - A QuitMenuItem quits the program.
// - An item that a window registered a handler for runs it: the handler of the window whose
//   bar the item was chosen on first, then the active window's, then any live window's.
// - The Edit items act on the edit target, the text control that has the window's focus,
//   unless a window handles them, and are enabled only when they would do something there.
// - Every other item carries no command.

// The enabling pass, run afresh before a menu shows and before a key shortcut is matched, so
// that both follow the focus and the selection of that moment: auto-enabled items start off,
// the framework turns on what it can carry out itself, and the owner window's EnableMenuItems
// handler decides about the rest.
void EnableMenuItems(MenuBar& bar, const std::shared_ptr<Window>& owner, QWidget* editTarget);

// Whether the item is enabled and something would carry it out now.
bool CanChoose(const MenuItem& item, QWidget* editTarget);

void CarryOut(const MenuItem& item, const std::shared_ptr<Window>& owner, QWidget* editTarget);

}  // namespace fw
