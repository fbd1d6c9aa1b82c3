// The dialog host a setup tool's arguments ask for: answered from the
// script of "--script FILE", else widgets on a QApplication made here.
#pragma once

#include <QApplication>
#include <memory>
#include <string>

#include "platform/setupkit/dialog_host.h"

namespace penmoor {

class ToolDialogs {
 public:
  // A script that cannot be read throws ScriptMismatch.
  ToolDialogs(int& argc, char** argv, std::string title);
  DialogHost& operator*() const { return *host_; }
  DialogHost* operator->() const { return host_.get(); }

 private:
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<DialogHost> host_;
};

}  // namespace penmoor
