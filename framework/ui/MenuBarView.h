#pragma once

#include <QMenuBar>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

class QKeyEvent;

namespace fw {

class MenuBar;
class MenuItem;
class Window;

// A window's view of the application's menu bar, a model it shows and never changes. The
// window's top-level widget owns the view as its Qt child; the Window builds it once and holds
// it through a QPointer, placing it above its client area or keeping it hidden.
//
// The view's commands hang on the window as well, so their shortcuts work while the window is
// active, even with the bar hidden. Before a menu shows, however it was opened, and before a
// shortcut is matched, the enabling pass runs for the focus and the selection of that moment.
// While it shows, F10 opens its first menu on the first item that can be chosen.
class MenuBarView : public QMenuBar {
 public:
  explicit MenuBarView(QWidget* frame);

  // Shows the model's menus and items afresh; nil shows none.
  void Rebuild(const std::shared_ptr<MenuBar>& bar);

  // The view of the window the widget is in; nil for a widget in no window with a view.
  static MenuBarView* OfWindowOf(const QWidget& widget);
  // For the application-wide filter that serves every view.
  void BeforeShortcut(const QKeyEvent& key);
  void PressedIn(QWidget* widget);

 private:
  void AddTopLevel(const std::shared_ptr<MenuItem>& menu);
  void AddEntries(QMenu& shown, const MenuItem& menu);
  void AddEntry(QMenu& shown, const std::shared_ptr<MenuItem>& item);
  void AddCommand(QMenu& shown, const std::shared_ptr<MenuItem>& item);
  QMenu* AddMenu(QMenu* menu);

  void PrepareForOpening();
  void RefreshEnabledStates();
  void Choose(const std::weak_ptr<MenuItem>& chosen);
  void OpenFirstMenu();
  void EndNavigationOnceMenusClose();
  void EndNavigation();
  QWidget* EditTarget() const;
  std::shared_ptr<Window> OwnerWindow() const;

  QWidget* frame_;  // the parent: outlives the view
  std::weak_ptr<MenuBar> bar_;
  // The last control of the window that had the focus: the bar takes the focus while the
  // keyboard moves through it, and the Edit commands still belong to that control.
  QPointer<QWidget> focusOwner_;
  std::vector<QMenu*> menus_;         // owned as Qt children, deleted as the view is rebuilt
  QMenu* applicationMenu_ = nullptr;  // one of menus_, on the bar only when it holds items
  std::vector<std::pair<QAction*, std::weak_ptr<MenuItem>>> commands_;
};

}  // namespace fw
