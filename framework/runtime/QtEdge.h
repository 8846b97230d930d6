#pragma once

#include <exception>

#include "framework/runtime/Runtime.h"

namespace fw {

// Qt's event delivery, signals and validators are not written for exceptions: one that passes
// through them leaves Qt in disorder, and ends the process where a frame below cannot pass it
// on. Whatever the framework runs when Qt calls it (an event handler or filter, a validator, a
// slot that reaches program code) runs through here instead. An exception ends the event loop,
// and start-up reports it as unhandled once the loop has returned; Qt goes on as if the call
// had returned normally.
template <class Call>
void CatchAtQtEdge(Call&& call) noexcept {
  try {
    call();
  } catch (...) {
    RecordEscapedException(std::current_exception());
  }
}

// The same for a call that answers Qt: Qt gets `fallback` when it threw.
template <class Result, class Call>
Result CatchAtQtEdge(Result fallback, Call&& call) noexcept {
  CatchAtQtEdge([&] { fallback = call(); });
  return fallback;
}

}  // namespace fw
