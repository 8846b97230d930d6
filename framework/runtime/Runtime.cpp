/*
 * Keeps all state of one run of the runtime in a single function-local static: the exception
 * helper, the first exception that escaped, a requested quit with its code, the yield-point flag
 * and clock, and the finalizers. Program code runs through CallThroughExceptionHelper; a
 * RuntimeException it catches is recorded and ends the event loop, and lifecycle code rethrows it
 * once the loop has returned. StartFreshRun resets this state between runs, keeping only the
 * finalizers, which RunProgramFinalizers then drains.
 */
#include "framework/runtime/Runtime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <utility>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/runtime/ProgramCalls.h"

namespace fw {
namespace {

// How often a long loop lets the window repaint: often enough to look alive, rarely enough
// to cost nothing measurable.
constexpr qint64 kBackgroundTaskIntervalMs = 50;

struct RuntimeState {
  ExceptionHelper helper = nullptr;
  std::exception_ptr escaped;
  bool quitRequested = false;
  int quitCode = 0;
  bool inBackgroundTask = false;
  std::vector<std::function<void()>> finalizers;
  QElapsedTimer sinceBackgroundTask;
};

RuntimeState& State() {
  static RuntimeState state;
  return state;
}

// The helper used while none is set: only a RuntimeException is captured and handed back, and any
// other exception leaves CallThroughExceptionHelper to its caller.
std::exception_ptr CatchRuntimeExceptions(void (*function)(void*), void* argument) {
  try {
    function(argument);
  } catch (const RuntimeException&) {
    return std::current_exception();
  }
  return nullptr;
}

// There is no loop to end without an application object. The code comes from the state, so Quit
// stores it before calling here.
void EndEventLoop() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::exit(State().quitCode);
  }
}

}  // namespace

void RuntimeSetExceptionHelper(ExceptionHelper helper) {
  State().helper = helper;
}

void Quit(std::int64_t exitCode) {
  State().quitRequested = true;
  State().quitCode = static_cast<int>(exitCode);
  EndEventLoop();
}

void RuntimeBackgroundTask() {
  QElapsedTimer& clock = State().sinceBackgroundTask;
  // The clock is invalid until the first call, so that call always processes events. After that,
  // with calls at 0, 30 and 60 ms, the one at 30 ms returns at once.
  if (clock.isValid() && clock.elapsed() < kBackgroundTaskIntervalMs) {
    return;
  }
  clock.start();
  // User input waits for the handler to finish: a second press must not run inside this one.
  State().inBackgroundTask = true;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  State().inBackgroundTask = false;
}

bool RuntimeInBackgroundTask() {
  return State().inBackgroundTask;
}

bool CallThroughExceptionHelper(const std::function<void()>& call) {
  ExceptionHelper helper = State().helper != nullptr ? State().helper : CatchRuntimeExceptions;
  // A captureless lambda converts to the plain function pointer the helper's signature needs, and
  // the std::function travels through the void* argument.
  auto trampoline = [](void* argument) {
    (*static_cast<const std::function<void()>*>(argument))();
  };
  std::exception_ptr raised = helper(trampoline, const_cast<std::function<void()>*>(&call));
  if (!raised) {
    return true;
  }
  RecordEscapedException(raised);
  return false;
}

void RecordEscapedException(std::exception_ptr escaped) {
  // Only the first exception is kept, but every call still ends the loop.
  if (!State().escaped) {
    State().escaped = std::move(escaped);
  }
  EndEventLoop();
}

void RuntimeAddFinalizer(std::function<void()> release) {
  State().finalizers.push_back(std::move(release));
}

namespace lifecycle {

void StartFreshRun() {
  RuntimeState& state = State();
  ForgetPostedProgramCalls();
  // The fresh state also nulls the helper and invalidates the clock, so calls fall back to
  // CatchRuntimeExceptions until RuntimeSetExceptionHelper is called again.
  RuntimeState fresh;
  fresh.finalizers = std::move(state.finalizers);
  state = std::move(fresh);
}

void RaiseEscapedException() {
  if (State().escaped) {
    // The state is cleared before the rethrow, so a second call raises nothing.
    std::exception_ptr escaped = std::exchange(State().escaped, nullptr);
    std::rethrow_exception(escaped);
  }
}

bool QuitRequested() {
  return State().quitRequested;
}

int QuitCode() {
  return State().quitCode;
}

void RunProgramFinalizers() {
  auto& finalizers = State().finalizers;
  while (!finalizers.empty()) {
    // Each finalizer leaves the vector before it runs, so one that registers another cannot
    // disturb the element being run, and the loop also runs the new one.
    std::function<void()> release = std::move(finalizers.back());
    finalizers.pop_back();
    release();
  }
}

}  // namespace lifecycle

}  // namespace fw
