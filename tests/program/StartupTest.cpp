/*
 * Tests the program's start-up from the static initialisers through early start-up, late start-up
 * and whole runs of `Main`. The first tests drive each stage on its own inside a `ProgramRuntime`
 * and check the class records, the text file type, the application object and which windows exist.
 * `RunProgram` runs the full entry sequence: runtime init, initialisers, `Main`, finalisers, exit.
 * It posts a test action into the event loop, so the later tests can check exit codes, quitting by
 * key or window close, and how unhandled exceptions are reported. The last test checks which
 * exceptions `CallFunctionWithExceptionHandling` hands back and which it lets through.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "app/FileTypes.h"
#include "app/Menu.h"
#include "app/Sortivale.h"
#include "app/Startup.h"
#include "framework/application/StartAndExit.h"
#include "framework/base/Exceptions.h"
#include "framework/runtime/Cast.h"
#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/FileType.h"
#include "framework/runtime/ProgramCalls.h"
#include "framework/runtime/Runtime.h"
#include "framework/ui/LiveWindows.h"
#include "framework/ui/Window.h"
#include "tests/support/DesktopInput.h"
#include "tests/support/TestSupport.h"
#include "windows/AboutWnd.h"
#include "windows/Window1.h"

namespace {

TEST(Startup, InitialisersRunInOrderAndBuildEachRecordOnce) {
  // `ProgramInitializers()` must return exactly these, in this order: file types first, then the
  // window, menu, About window and application records.
  const fw::StaticInitializer expected[] = {
      FileTypes::pAllFileTypesInit, FileTypes::pTextInit, Window1::ctblinit,
      Menu::ImplicitInstanceInit,   Menu::ctblinit,       AboutWnd::_wrapper_Timer1::ctblinit,
      AboutWnd::ctblinit,           Sortivale::ctblinit,
  };
  // Checking the count first keeps the indexing below inside both arrays.
  ASSERT_EQ(ProgramInitializers().size(), std::size(expected));
  for (std::size_t index = 0; index < std::size(expected); ++index) {
    EXPECT_EQ(ProgramInitializers()[index], expected[index]) << "initialiser " << index;
  }

  ProgramRuntime runtime;
  const fw::ClassRecord* window1 = Window1::Lookup();
  // Running the initialiser a second time must leave `Lookup` returning the same record, so a
  // record is built once and not replaced.
  Window1::ctblinit();
  EXPECT_EQ(Window1::Lookup(), window1);
  EXPECT_EQ(fw::RuntimeFindClass("Window1.Window1"), window1);
  EXPECT_EQ(fw::RuntimeFindClass("AboutWnd.AboutWnd"), AboutWnd::Lookup());
  EXPECT_EQ(fw::RuntimeFindClass("AboutWnd._wrapper_Timer1"), AboutWnd::_wrapper_Timer1::Lookup());
  EXPECT_EQ(fw::RuntimeFindClass("Menu.Menu"), Menu::Lookup());
  EXPECT_EQ(fw::RuntimeFindClass("Sortivale"), Sortivale::Lookup());
  // Running the initialisers alone creates no text file type; `EarlyStartup` fills these in.
  EXPECT_EQ(FileTypes::Text(), nullptr);
  EXPECT_TRUE(FileTypes::pAllFileTypes.empty());
}

TEST(Startup, EarlyStartupRegistersTheFileTypeAndTheApplicationObject) {
  ProgramRuntime runtime;
  // No application object exists until `EarlyStartup` runs.
  EXPECT_EQ(fw::GetAppObject(), nullptr);
  EarlyStartup();

  ASSERT_EQ(fw::RegisteredFileTypes().size(), 1u);
  const fw::FileTypeRegistration& text = fw::RegisteredFileTypes().front();
  EXPECT_EQ(text.name, "text");
  EXPECT_EQ(text.macCreator, "R*ch");
  EXPECT_EQ(text.macType, "TEXT");
  EXPECT_EQ(text.extensions, "");
  ASSERT_EQ(FileTypes::pAllFileTypes.size(), 1u);
  EXPECT_EQ(FileTypes::pAllFileTypes[0], FileTypes::Text());
  EXPECT_TRUE(FileTypes::Text()->IsRegistered());

  std::shared_ptr<Sortivale> application = App();
  ASSERT_NE(application, nullptr);
  // `App()` hands back the same shared object on every call.
  EXPECT_EQ(App(), application);
  const fw::VersionData& version = application->Version();
  EXPECT_EQ(version.majorVersion, 3);
  EXPECT_EQ(version.minorVersion, 0);
  EXPECT_EQ(version.bugVersion, 0);
  EXPECT_EQ(version.nonReleaseVersion, 0);
  EXPECT_EQ(version.stageCode, 3);
  EXPECT_EQ(version.shortVersion, "3.0");
  EXPECT_EQ(version.packageInfo, "Sortivale");
  EXPECT_EQ(version.longVersion, "Copyright \u00a9 2020 Dana R. Whitcombe");
  EXPECT_EQ(application->GetMenuBar(), ImplicitMenu());
  // Early start-up creates the application object but no window; windows come only from
  // `LateStartup`.
  EXPECT_EQ(fw::LiveWindowCount(), 0) << "no window exists before late start-up";
}

TEST(Startup, ApplicationClassHandlesNoEvent) {
  ProgramRuntime runtime;
  EarlyStartup();
  // The empty name and an unknown name must also report false, as must the ordinary event names.
  for (const char* event : {"Open", "Close", "Activate", "EnableMenuItems", "", "NoSuchEvent"}) {
    EXPECT_FALSE(App()->IsEventImplemented(event)) << event;
  }
  const auto& methods = Sortivale::Lookup()->Methods();
  ASSERT_FALSE(methods.empty());
  EXPECT_EQ(methods.front().name, "AddTrayItem");
  // With 19 methods, index 17 is the second to last, just before `Constructor`.
  EXPECT_EQ(methods[17].name, "_x_SetVersionData");
  EXPECT_EQ(methods.back().name, "Constructor");
  EXPECT_EQ(methods.size(), 19u);
}

TEST(Startup, FirstWindowIsTheAboutWindow) {
  ProgramRuntime runtime;
  EarlyStartup();
  // After late start-up only the About window is live; the generator window is not created yet.
  fw::RunFrameworkInitialization(LateStartup);
  ASSERT_EQ(fw::LiveWindowCount(), 1);
  EXPECT_NE(fw::GetImplicitWindow("AboutWnd.AboutWnd"), nullptr);
  EXPECT_EQ(fw::GetImplicitWindow("Window1.Window1"), nullptr);
}

TEST(Startup, WindowsBelongToTheInstalledDesktopEntryAndShowTheProgramsIcon) {
  // Qt's application object outlives each test's run: start from what a new process has.
  QGuiApplication::setDesktopFileName(QString());
  // Clearing the icon too means the check below sees only what start-up sets.
  QGuiApplication::setWindowIcon(QIcon());
  ProgramRuntime runtime;
  EarlyStartup();
  fw::RunFrameworkInitialization(LateStartup);
  // Creates the generator window so that both windows' icons can be checked.
  ImplicitWindow1();

  EXPECT_EQ(QGuiApplication::desktopFileName(), "sortivale");
  // Both images are converted to the same format, so the comparison looks at pixels rather than
  // failing on a format difference.
  const QImage icon = QImage(QDir(SORTIVALE_TEST_RESOURCES).filePath("icon2.png"))
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (const char* name : {"AboutWnd.AboutWnd", "Window1.Window1"}) {
    SCOPED_TRACE(name);
    const QIcon shown = fw::NotNil(fw::GetImplicitWindow(name))->TopWidget()->windowIcon();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              icon);
  }
}

// Runs the whole entry sequence with `during` posted into the event loop.
int RunProgram(const std::function<void()>& during) {
  // `argv` is static so its pointers stay valid after this function returns.
  int argc = 1;
  static char name[] = "sortivale";
  static char* argv[] = {name, nullptr};
  fw::RuntimeInit(argc, argv);
  fw::RuntimePerformInitializers(ProgramInitializers());
  // A zero-delay single shot runs `during` once `Main` enters the event loop.
  QTimer::singleShot(0, during);
  // A run that does not end as the test expects ends here with a code of its own.
  QObject safeguard;
  // When `safeguard` is destroyed on return, Qt drops this timer, so a pending quit cannot reach a
  // later test.
  QTimer::singleShot(30000, &safeguard, [] { fw::Quit(99); });
  Main();
  // The finalisers run after `Main` returns; the exception test relies on them releasing the
  // windows and the application object.
  fw::RuntimePerformFinalizers();
  return fw::RuntimeExit();
}

TEST(Startup, ExceptionInAHandlerIsReportedOnceAndTheRunFails) {
  // The unhandled-exception report goes to stderr, so it is captured in order to check its text
  // and count.
  testing::internal::CaptureStderr();
  const int exitResult = RunProgram(
      [] { fw::RuntimeCallProgram([] { throw fw::NilObjectException("lost the window"); }); });
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_NE(exitResult, 0);
  const std::string report = "Unhandled NilObjectException: lost the window\n";
  const std::size_t first = errors.find(report);
  ASSERT_NE(first, std::string::npos) << errors;
  // Searching again from just past the first report shows that no second `Unhandled` line was
  // written.
  EXPECT_EQ(errors.find("Unhandled", first + 1), std::string::npos) << "reported once";
  EXPECT_EQ(fw::LiveWindowCount(), 0) << "the finalisers released the windows";
  EXPECT_EQ(fw::GetAppObject(), nullptr) << "the finalisers released the application object";
}

// Qt's event delivery was not written for exceptions: one that passed through it left Qt in
// disorder, and where the report's message box ran Qt's loop again, ended the process.
TEST(Startup, AnExceptionOfNoRuntimeClassStopsAtQtsEdgeAndIsReported) {
  testing::internal::CaptureStderr();
  const int exitResult = RunProgram([] {
    std::shared_ptr<Window1> window = ImplicitWindow1();
    const fw::Method raise = [](fw::Object&, fw::Arguments) -> fw::Value {
      throw std::logic_error("not the runtime's");
    };
    // The Tab key below moves focus into this field, so the throwing handler runs from inside Qt's
    // event delivery.
    fw::RuntimeAddEventHandler(window->HighFld(), "GotFocus",
                               fw::RuntimeCreateDelegate(raise, window));
    Activate(window->TopWidget());
    QueueKey(window->TopWidget(), Qt::Key_Tab, {});
  });
  const std::string errors = testing::internal::GetCapturedStderr();

  // A run ended by this kind of exception must exit with 1, not 0 and not the safeguard's 99.
  EXPECT_EQ(exitResult, 1);
  EXPECT_NE(errors.find("Unhandled St11logic_error: not the runtime's\n"), std::string::npos)
      << errors;
  // Qt's own warning must be absent, which shows the exception never passed through Qt.
  EXPECT_EQ(errors.find("Qt has caught an exception"), std::string::npos) << errors;
}

// A modifier alone leaves the window up; Ctrl+Q then reaches the menu bar's Quit before the
// window's own key handling, which would close it.
void PressCtrlAloneThenCtrlQ(QWidget* window) {
  Activate(window);
  PressInWindow(window, Qt::Key_Control);
  EXPECT_TRUE(window->isVisible()) << "Ctrl alone";
  // The run must end with code 0 from the Quit command, not by the window closing.
  PressInWindow(window, Qt::Key_Q, Qt::ControlModifier);
}

TEST(Startup, CtrlQQuitsFromTheSplashAndNoGeneratorWindowFollows) {
  // Only one title is recorded, so quitting from the splash leaves no later window to be shown.
  ShownWindowTitles shown;
  EXPECT_EQ(RunProgram([] {
              PressCtrlAloneThenCtrlQ(
                  fw::NotNil(fw::GetImplicitWindow("AboutWnd.AboutWnd"))->TopWidget());
            }),
            0);
  EXPECT_EQ(shown.titles, QStringList({"Untitled"}));
}

TEST(Startup, CtrlQQuitsFromTheAboutWindow) {
  EXPECT_EQ(RunProgram([] {
              QWidget* generator = ImplicitWindow1()->TopWidget();
              Activate(generator);
              // The About window is opened from the generator's menu, so here it is not the
              // start-up splash.
              ChooseWithMouse(OpenMenuWithMouse(generator, "Sortivale"), "About Sortivale");
              PressCtrlAloneThenCtrlQ(
                  fw::NotNil(fw::GetImplicitWindow("AboutWnd.AboutWnd"))->TopWidget());
            }),
            0);
}

TEST(Startup, QuitEndsTheRunWithItsCode) {
  // The code passed to `Quit` becomes the result of the whole run.
  EXPECT_EQ(RunProgram([] { fw::Quit(0); }), 0);
}

TEST(Startup, ClosingTheGeneratorWindowEndsTheRunWithZero) {
  EXPECT_EQ(RunProgram([] {
              // Running inside `RuntimeCallProgram` lets the runtime handle any exception these
              // calls raise.
              fw::RuntimeCallProgram([] {
                ImplicitWindow1();
                fw::NotNil(fw::GetImplicitWindow("Window1.Window1"))->Close();
              });
            }),
            0);
}

}  // namespace

namespace {

TEST(Startup, ExceptionHelperHandsBackOnlyRuntimeExceptions) {
  auto raiseNil = [](void*) { throw fw::NilObjectException(); };
  auto raiseOther = [](void*) { throw std::logic_error("not ours"); };
  auto succeed = [](void* flag) { *static_cast<bool*>(flag) = true; };

  bool ran = false;
  // On success the helper returns a null `exception_ptr`, after calling the function with the
  // given pointer.
  EXPECT_EQ(CallFunctionWithExceptionHandling(succeed, &ran), nullptr);
  EXPECT_TRUE(ran);
  // A runtime exception is caught and returned rather than rethrown.
  std::exception_ptr caught = CallFunctionWithExceptionHandling(raiseNil, nullptr);
  ASSERT_NE(caught, nullptr);
  EXPECT_THROW(std::rethrow_exception(caught), fw::NilObjectException);
  // An exception that is not one of the runtime's passes straight through to the caller.
  EXPECT_THROW(CallFunctionWithExceptionHandling(raiseOther, nullptr), std::logic_error);
}

}  // namespace
