#include "framework/ui/MenuBarView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <algorithm>
#include <string_view>
#include <utility>

#include "framework/runtime/ApplicationFilter.h"
#include "framework/runtime/ProgramCalls.h"
#include "framework/runtime/QtEdge.h"
#include "framework/ui/EditCommands.h"
#include "framework/ui/LiveWindows.h"
#include "framework/ui/MenuCommands.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/QtText.h"
#include "framework/ui/Window.h"

namespace fw {
namespace {

// How the menu model shows here.
//
// - A caption "-" is a separator line.
// - Menus and items with an empty caption carry no command: they are not shown, nor are
//   invisible ones.
// - AppleMenuItem items, at whatever depth of a shown menu, are gathered into an application
//   menu that carries the program's name and comes first on the bar.
// - "Cmd+" in a shortcut is the platform's command modifier: Ctrl here.
// - F10 opens the first menu on the bar; the arrow keys, Return and Escape go on from there.
//   The captions stay as they are: no letter of theirs is marked for Alt.
constexpr std::string_view kSeparatorCaption = "-";
constexpr char kCommandModifier[] = "Cmd+";
constexpr char kPlatformCommandModifier[] = "Ctrl+";
constexpr Qt::Key kOpenFirstMenuKey = Qt::Key_F10;

bool IsSeparator(const MenuItem& item) {
  return item.Text() == kSeparatorCaption;
}

bool IsShown(const MenuItem& item) {
  return item.Visible() && !item.Text().IsEmpty();
}

bool BelongsToApplicationMenu(const MenuItem& item) {
  return item.IsA(*AppleMenuItem::Lookup());
}

QKeySequence ShortcutOf(const MenuItem& item) {
  return QKeySequence(
      ToQString(item.Shortcut())
          .replace(QLatin1String(kCommandModifier), QLatin1String(kPlatformCommandModifier)));
}

QAction* FirstChoosableAction(const QMenu& menu) {
  const QList<QAction*> actions = menu.actions();
  auto found = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
    return !action->isSeparator() && action->isVisible() && action->isEnabled();
  });
  return found == actions.end() ? nullptr : *found;
}

// Sees every event before its receiver, for all the views at once: a key about to be matched
// against the shortcuts of a view's window, and a press anywhere.
class MenuBarViewFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const bool relevant =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::MouseButtonPress;
    if (!relevant || !receiver->isWidgetType()) {
      return false;
    }
    auto* widget = static_cast<QWidget*>(receiver);
    MenuBarView* view = MenuBarView::OfWindowOf(*widget);
    if (view == nullptr) {
      return false;
    }
    CatchAtQtEdge([&] {
      if (event->type() == QEvent::ShortcutOverride) {
        view->BeforeShortcut(static_cast<const QKeyEvent&>(*event));
      } else {
        view->PressedIn(widget);
      }
    });
    return false;
  }
};

}  // namespace

MenuBarView::MenuBarView(QWidget* frame) : QMenuBar(frame), frame_(frame) {
  InstallApplicationFilter<MenuBarViewFilter>();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && now != this && now->window() == frame_) {
      focusOwner_ = now;
    }
  });
  // A shortcut of the bar, not of the window: a hidden bar leaves the key to the window.
  new QShortcut(QKeySequence(kOpenFirstMenuKey), this, [this] { OpenFirstMenu(); });
}

void MenuBarView::Rebuild(const std::shared_ptr<MenuBar>& bar) {
  commands_.clear();
  clear();
  qDeleteAll(std::exchange(menus_, {}));
  applicationMenu_ = nullptr;
  bar_ = bar;
  if (bar == nullptr) {
    return;
  }
  applicationMenu_ = AddMenu(new QMenu(QCoreApplication::applicationName(), this));
  for (std::int64_t index = 0; index < bar->Count(); ++index) {
    AddTopLevel(bar->Item(index));
  }
  if (!applicationMenu_->isEmpty()) {
    insertMenu(actions().value(0), applicationMenu_);
  }
  RefreshEnabledStates();
}

MenuBarView* MenuBarView::OfWindowOf(const QWidget& widget) {
  const auto bars = widget.window()->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  for (QMenuBar* bar : bars) {
    if (auto* view = dynamic_cast<MenuBarView*>(bar)) {
      return view;
    }
  }
  return nullptr;
}

void MenuBarView::AddTopLevel(const std::shared_ptr<MenuItem>& menu) {
  if (BelongsToApplicationMenu(*menu)) {
    AddEntry(*applicationMenu_, menu);
  } else if (IsShown(*menu)) {
    QMenu* shown = AddMenu(new QMenu(ToQString(menu->Text()), this));
    addMenu(shown);
    AddEntries(*shown, *menu);
  }
}

void MenuBarView::AddEntries(QMenu& shown, const MenuItem& menu) {
  for (std::int64_t index = 0; index < menu.Count(); ++index) {
    std::shared_ptr<MenuItem> item = menu.Item(index);
    AddEntry(BelongsToApplicationMenu(*item) ? *applicationMenu_ : shown, item);
  }
}

void MenuBarView::AddEntry(QMenu& shown, const std::shared_ptr<MenuItem>& item) {
  if (item->Visible() && IsSeparator(*item)) {
    shown.addSeparator();
  } else if (IsShown(*item) && item->Count() > 0) {
    QMenu* submenu = AddMenu(new QMenu(ToQString(item->Text()), this));
    shown.addMenu(submenu);
    AddEntries(*submenu, *item);
  } else if (IsShown(*item)) {
    AddCommand(shown, item);
  }
}

void MenuBarView::AddCommand(QMenu& shown, const std::shared_ptr<MenuItem>& item) {
  QAction* action = shown.addAction(ToQString(item->Text()));
  action->setShortcut(ShortcutOf(*item));
  // Held by the window as well: Qt takes a command's shortcut only from a widget on the
  // screen, and the bar may be hidden.
  frame_->addAction(action);
  std::weak_ptr<MenuItem> chosen = item;
  connect(action, &QAction::triggered, this,
          [this, chosen] { CatchAtQtEdge([&] { Choose(chosen); }); });
  commands_.emplace_back(action, chosen);
}

QMenu* MenuBarView::AddMenu(QMenu* menu) {
  connect(menu, &QMenu::aboutToShow, this,
          [this] { CatchAtQtEdge([this] { PrepareForOpening(); }); });
  connect(menu, &QMenu::aboutToHide, this, &MenuBarView::EndNavigationOnceMenusClose,
          Qt::QueuedConnection);
  menus_.push_back(menu);
  return menu;
}

void MenuBarView::BeforeShortcut(const QKeyEvent& key) {
  const QKeySequence pressed(key.keyCombination());
  const bool isCommand = std::any_of(commands_.begin(), commands_.end(), [&](const auto& command) {
    return command.first->shortcut() == pressed;
  });
  if (isCommand) {
    PrepareForOpening();
  }
}

// A click elsewhere in the window ends the keyboard navigation that Alt or F10 began, even on
// a control that takes no focus: the typing goes on where it was.
void MenuBarView::PressedIn(QWidget* widget) {
  if (hasFocus() && widget != this && !isAncestorOf(widget)) {
    EndNavigation();
  }
}

void MenuBarView::PrepareForOpening() {
  if (std::shared_ptr<MenuBar> bar = bar_.lock()) {
    EnableMenuItems(*bar, OwnerWindow(), EditTarget());
    RefreshEnabledStates();
  }
}

void MenuBarView::RefreshEnabledStates() {
  QWidget* target = EditTarget();
  for (const auto& [action, command] : commands_) {
    std::shared_ptr<MenuItem> item = command.lock();
    action->setEnabled(item != nullptr && CanChoose(*item, target));
  }
}

void MenuBarView::Choose(const std::weak_ptr<MenuItem>& chosen) {
  if (std::shared_ptr<MenuItem> item = chosen.lock()) {
    RuntimeCallProgram([&] { CarryOut(*item, OwnerWindow(), EditTarget()); });
  }
}

// Qt opens a menu from the keyboard on its first item, but the bar's own way to open one
// (setActiveAction) leaves no item active: Return would only pick one.
void MenuBarView::OpenFirstMenu() {
  if (actions().isEmpty()) {
    return;
  }
  QAction* first = actions().first();
  setActiveAction(first);
  if (QMenu* menu = first->menu(); menu != nullptr && menu->isVisible()) {
    menu->setActiveAction(FirstChoosableAction(*menu));
  }
}

// Qt keeps the bar in keyboard navigation, holding the focus, after Escape has closed a
// menu. Here Escape closes the menus for good, and the typing goes on in the control that
// had the focus.
void MenuBarView::EndNavigationOnceMenusClose() {
  if (!hasFocus() || QApplication::activePopupWidget() != nullptr) {
    return;
  }
  EndNavigation();
}

void MenuBarView::EndNavigation() {
  if (focusOwner_ != nullptr) {
    focusOwner_->setFocus(Qt::MenuBarFocusReason);
  } else {
    clearFocus();
  }
}

// The text control the Edit commands act on: the one that has the window's focus, or had it
// before the bar took the focus; nil when that is no text control. While a menu is open, the
// window's focus moves without Qt telling of it, so the window is asked, not the signals.
QWidget* MenuBarView::EditTarget() const {
  QWidget* focus = frame_->focusWidget();
  if (focus == this || focus == nullptr) {
    focus = focusOwner_;
  }
  return IsTextWidget(focus) && focus->isVisible() && focus->isEnabled() ? focus : nullptr;
}

std::shared_ptr<Window> MenuBarView::OwnerWindow() const {
  for (auto& window : LiveWindows()) {
    if (window->TopWidget() == frame_) {
      return window;
    }
  }
  return nullptr;
}

}  // namespace fw
