/*
 * Works out what choosing a menu item does and whether it can be chosen. EnableMenuItems resets
 * the bar with SelfEnable, then walks its whole tree turning on the auto-enabled items the
 * framework can carry out itself, and finally raises the owner window's EnableMenuItems event.
 * CanChoose requires the item to be enabled and also to be either a framework command or an item
 * some live window has a handler for. CarryOut tries the same sources at choosing time: first
 * Quit, then window handlers, then an Edit command.
 */
#include "framework/ui/MenuCommands.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/runtime/Runtime.h"
#include "framework/ui/EditCommands.h"
#include "framework/ui/LiveWindows.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/Window.h"

namespace fw {
namespace {

bool IsQuit(const MenuItem& item) {
  return item.IsA(*QuitMenuItem::Lookup());
}

std::optional<EditCommand> EditCommandOf(const MenuItem& item) {
  return EditCommandNamed(item.Name().View());
}

// What the framework carries out without any program handler.
bool IsFrameworkCommand(const MenuItem& item, QWidget* editTarget) {
  std::optional<EditCommand> command = EditCommandOf(item);
  return IsQuit(item) || (command.has_value() && CanPerform(*command, editTarget));
}

bool AnyWindowHandles(const MenuItem& item) {
  const auto windows = LiveWindows();
  return std::any_of(windows.begin(), windows.end(), [&item](const auto& window) {
    return window->HasMenuHandler(item.Name().View());
  });
}

// Only turns items on, never off, and only auto-enabled ones; each item's children are visited
// right after it, so submenus at any depth are covered.
void EnableFrameworkCommands(const MenuItem& menu, QWidget* editTarget) {
  for (std::int64_t index = 0; index < menu.Count(); ++index) {
    const std::shared_ptr<MenuItem> item = menu.Item(index);
    if (item->AutoEnabled() && IsFrameworkCommand(*item, editTarget)) {
      item->Enable();
    }
    EnableFrameworkCommands(*item, editTarget);
  }
}

// Quits the way closing every window would: the windows' Close handlers run first, and one
// of them may already have quit; quitting again with the same code changes nothing.
void QuitProgram() {
  for (const auto& window : LiveWindows()) {
    window->Close();
  }
  Quit(0);
}

bool RunHandler(const MenuItem& item, const std::shared_ptr<Window>& owner) {
  // The owner or the active window may be null. any_of stops at the first handler that returns
  // true, so a handler returning false passes the item on to the next candidate.
  std::vector<std::shared_ptr<Window>> candidates = {owner, ActiveWindow()};
  for (auto& window : LiveWindows()) {
    candidates.push_back(std::move(window));
  }
  const std::string_view name = item.Name().View();
  return std::any_of(candidates.begin(), candidates.end(), [name](const auto& window) {
    return window != nullptr && window->HasMenuHandler(name) && window->RunMenuHandler(name);
  });
}

}  // namespace

void EnableMenuItems(MenuBar& bar, const std::shared_ptr<Window>& owner, QWidget* editTarget) {
  bar.SelfEnable();
  EnableFrameworkCommands(bar, editTarget);
  if (owner != nullptr) {
    owner->RaiseEvent("EnableMenuItems");
  }
}

bool CanChoose(const MenuItem& item, QWidget* editTarget) {
  return item.Enabled() && (IsFrameworkCommand(item, editTarget) || AnyWindowHandles(item));
}

void CarryOut(const MenuItem& item, const std::shared_ptr<Window>& owner, QWidget* editTarget) {
  if (IsQuit(item)) {
    QuitProgram();
  } else if (!RunHandler(item, owner)) {
    if (std::optional<EditCommand> command = EditCommandOf(item)) {
      Perform(*command, editTarget);
    }
  }
}

}  // namespace fw
