// The editor's entry point.
#include <QApplication>
#include <string>
#include <vector>

#include "shell/app/program/tablo_app.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  std::vector<std::string> files;
  for (const QString& argument : QApplication::arguments().mid(1)) files.push_back(argument.toStdString());
  penmoor::CTabloApp app(std::move(files));
  return app.Run();
}
