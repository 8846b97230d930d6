/*
 * Turns the Qt events of the window's top-level widget into program events: activation, close
 * requests, key presses and mouse presses reach the Window through CatchAtQtEdge. Activate and
 * Close are posted as program calls holding only a weak reference, so a window released before the
 * call runs is skipped. Keys and mouse presses raise their events at once, inside the Qt handler.
 * Each handler checks window_ for null first.
 */
#include "framework/ui/WindowFrame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "framework/runtime/ProgramCalls.h"
#include "framework/runtime/QtEdge.h"
#include "framework/ui/Keys.h"
#include "framework/ui/QtText.h"

namespace fw {

// A plain box gets no title bar at all; otherwise CustomizeWindowHint makes the title bar show
// only the buttons that the setFlag calls below turn on.
void Window::Frame::ApplyFlags(bool plainBox, FrameButtons buttons) {
  Qt::WindowFlags flags = Qt::Window;
  if (plainBox) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowCloseButtonHint, buttons.close);
    flags.setFlag(Qt::WindowMinimizeButtonHint, buttons.minimize);
    flags.setFlag(Qt::WindowMaximizeButtonHint, buttons.maximize);
  }
  // setWindowFlags hides a visible widget, so a window that was on the screen is shown again after
  // the change.
  const bool wasVisible = isVisible();
  setWindowFlags(flags);
  if (wasVisible) {
    show();
  }
}

bool Window::Frame::event(QEvent* event) {
  if (window_ != nullptr && event->type() == QEvent::WindowActivate) {
    CatchAtQtEdge([this] { PostActivate(); });
  }
  return QWidget::event(event);
}

// Activate runs after the handlers posted before it, and only when the window is still the
// active one then: a window handed the activation for a moment, as another one shows, has not
// become the user's window again.
void Window::Frame::PostActivate() {
  RuntimePostProgramCall([weakWindow = window_->weak_from_this(), frame = QPointer(this)] {
    auto window = weakWindow.lock();
    if (window != nullptr && frame != nullptr && frame->isActiveWindow()) {
      static_cast<Window&>(*window).CallEventHandler("Activate");
    }
  });
}

void Window::Frame::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from closing the widget itself; the posted Close takes it off the
  // screen after the handlers posted before it.
  event->ignore();
  if (window_ != nullptr) {
    CatchAtQtEdge([this] {
      RuntimePostProgramCall([weakWindow = window_->weak_from_this()] {
        if (auto window = weakWindow.lock()) {
          static_cast<Window&>(*window).Close();
        }
      });
    });
  }
}

void Window::Frame::keyPressEvent(QKeyEvent* event) {
  if (window_ == nullptr) {
    return;
  }
  // A modifier key pressed alone raises no KeyDown and goes straight to Qt.
  if (IsModifierAlone(*event)) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Return presses the default button when there is one, and then KeyDown is not raised; otherwise
  // only a KeyDown handler returning true counts as handled, and any other key goes on to Qt.
  const bool handled = CatchAtQtEdge(true, [&] {
    const Value key[] = {Value(FromQString(event->text()))};
    return (IsReturnKey(*event) && window_->PressDefaultButton()) ||
           window_->RaiseEvent("KeyDown", key) == Value(true);
  });
  if (!handled) {
    QWidget::keyPressEvent(event);
  }
}

void Window::Frame::mousePressEvent(QMouseEvent* event) {
  if (window_ == nullptr) {
    return;
  }
  // Positions are given in client coordinates, so a click just below a menu bar of height 20 at
  // frame y 20 reaches the program as y 0.
  const QPoint inClient = window_->client_->mapFrom(this, event->position().toPoint());
  const Value position[] = {Value(std::int64_t{inClient.x()}), Value(std::int64_t{inClient.y()})};
  CatchAtQtEdge([&] { window_->RaiseEvent("MouseDown", position); });
}

}  // namespace fw
