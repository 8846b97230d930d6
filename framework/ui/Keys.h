#pragma once

#include <QKeyEvent>

namespace fw {

// Return and the keypad's Enter press buttons alike.
inline bool IsReturnKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// A modifier or lock key pressed on its own: it only changes what the next key means, so it is
// no key press a window hears of. Qt names most of them; the level shifts and latches of an X
// keyboard map (ISO_Level5_Shift and their kin) reach it as keys it has no name for, known
// only by their keysym, which the X platform hands on as the native key.
inline bool IsModifierAlone(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Mode_switch:
      return true;
    default:
      break;
  }
  // X's own rule for modifier keysyms: Shift_L to Hyper_R, ISO_Lock to ISO_Level5_Lock,
  // Mode_switch and Num_Lock.
  const quint32 keysym = key.nativeVirtualKey();
  return (keysym >= 0xffe1 && keysym <= 0xffee) || (keysym >= 0xfe01 && keysym <= 0xfe13) ||
         keysym == 0xff7e || keysym == 0xff7f;
}

}  // namespace fw
