// The Qt application object of the program: an exception that escapes an
// event handler goes to the program object, which reports it, and the
// event is dropped instead of ending the program.
#pragma once

#include <QApplication>

namespace penmoor {

class GuardedQtApplication : public QApplication {
 public:
  GuardedQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace penmoor
