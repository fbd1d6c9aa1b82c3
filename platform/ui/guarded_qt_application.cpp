// Event delivery with escaped exceptions handed to the program object.
#include "platform/ui/guarded_qt_application.h"

#include <exception>

#include "platform/ui/application.h"

namespace penmoor {

bool GuardedQtApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& exception) {
    Application* app = Application::Get();
    if (app == nullptr) throw;
    app->ProcessWndProcException(exception);
    return false;
  }
}

}  // namespace penmoor
