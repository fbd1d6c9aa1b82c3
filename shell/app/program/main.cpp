// The editor's entry point.
#include <string>

#include "platform/ui/guarded_qt_application.h"
#include "shell/app/program/tablo_app.h"

int main(int argc, char** argv) {
  penmoor::GuardedQtApplication qt(argc, argv);
  penmoor::StartOptions options;
  // Qt puts the program's own name first, so mid(1) drops it; arguments() needs the application
  // object above to exist already.
  for (const QString& argument : QCoreApplication::arguments().mid(1)) {
    options.arguments.push_back(argument.toStdString());
  }
  penmoor::CTabloApp app(std::move(options));
  return app.Run();
}
