// The application object the view benchmarks need before any widget: one
// per process, on the offscreen platform so no display is needed.
#pragma once

#include <QApplication>

namespace penmoor {

inline QApplication& BenchApplication() {
  static int argc = 1;
  static char name[] = "penmoor_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

}  // namespace penmoor
