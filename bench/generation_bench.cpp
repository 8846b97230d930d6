// Times presses of "Calculate" in the generator window under the offscreen platform and
// prints, for each distribution and count: the press, from the click until the output area
// shows every line; the floor, the same final text set into the emptied area in one step;
// their ratio; the growth from 10,000 to 99,999 values; and the peak memory of the process.
// Each time is the middle of nine tries, and the ratio and the growth are those of the middles.
//
// The floor goes through the area's own SetText, which shows a new text with one cursor
// insertion into the emptied document, as the press's last step does. QPlainTextEdit's
// setPlainText of the same text measured 13 to 16% slower, so a floor of setPlainText would sit
// above what the press itself pays for showing its text and flatter the ratio.

#include <sys/resource.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchWindow.h"
#include "bench/Middle.h"
#include "framework/ui/Alerts.h"

namespace {

// The press is over for the user once the widget shows the last line.
void ShowEverything(Window1& window) {
  window.RandomFld()->FlushToWidget();
}

int ShownLines(Window1& window) {
  auto* area = static_cast<QPlainTextEdit*>(window.RandomFld()->Widget());
  return area->document()->blockCount() - 1;
}

// More tries than the long-line benchmark takes: at 99,999 values about one try in three runs
// a third slower, even on a quiet machine, often enough to move the middle of five.
constexpr int kTries = 9;

struct Figures {
  double pressMs;
  double floorMs;
};

// A press and its floor one after the other, so that both meet the same load of the machine.
Figures Try(Window1& window, std::int64_t count) {
  // Press and floor alike start from an empty output area.
  window.RandomFld()->SetText("");
  ShowEverything(window);
  const double pressMs = MillisecondsFor([&] {
    window.CalcBtn()->Push();
    ShowEverything(window);
  });
  if (ShownLines(window) != count) {
    std::fprintf(stderr, "the output area shows %d lines, not %lld\n", ShownLines(window),
                 static_cast<long long>(count));
  }
  // The same text, as a fresh string, so the area replaces its whole contents once.
  const fw::String finalText(window.RandomFld()->Text().ToStdString());
  window.RandomFld()->SetText("");
  ShowEverything(window);
  const double floorMs = MillisecondsFor([&] {
    window.RandomFld()->SetText(finalText);
    ShowEverything(window);
  });
  return {pressMs, floorMs};
}

Figures Measure(Window1& window, std::int64_t count) {
  window.repsFld()->SetText(fw::String(std::to_string(count)));
  const auto [pressMs, floorMs] = MiddlesOfTries<kTries>([&] { return Try(window, count); });
  return {pressMs, floorMs};
}

void RunMode(Window1& window, const char* mode) {
  const std::int64_t counts[] = {1000, 10000, 99999};
  double pressAt10000 = 0;
  for (std::int64_t count : counts) {
    const Figures figures = Measure(window, count);
    std::printf("%-8s %6lld values: press %8.1f ms, floor %8.1f ms, ratio %.2f\n", mode,
                static_cast<long long>(count), figures.pressMs, figures.floorMs,
                figures.pressMs / figures.floorMs);
    if (count == 10000) {
      pressAt10000 = figures.pressMs;
    } else if (count == 99999) {
      std::printf("%-8s growth from 10,000 to 99,999 values: %.1fx\n", mode,
                  figures.pressMs / pressAt10000);
    }
  }
}

// A box would wait for a person: a press that shows one measures nothing, so stop.
class RefuseMessageBoxes : public fw::AlertObserver {
 public:
  RefuseMessageBoxes() { fw::SetAlertObserver(this); }
  ~RefuseMessageBoxes() override { fw::SetAlertObserver(nullptr); }
  void Beeped() override {}
  void MessageShown(const fw::String& message) override {
    std::fprintf(stderr, "the press showed a message: %s\n", message.ToStdString().c_str());
    std::exit(1);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::shared_ptr<Window1> window = StartGeneratorWindow(argc, argv);
  RefuseMessageBoxes refuse;

  window->GBtn_Action(window->GBtn());
  RunMode(*window, "Gaussian");
  window->UBtn_Action(window->UBtn());
  window->LowFld()->SetText("0");
  window->HighFld()->SetText("1000000");
  RunMode(*window, "uniform");

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory: %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);

  return EndProgram(window);
}
