/*
 * Chooses the dialog host once, at construction: a scripted one without a QApplication, or one
 * that shows widgets.
 */
#include "platform/setupkit/tool_dialogs.h"

namespace penmoor {

ToolDialogs::ToolDialogs(int& argc, char** argv, std::string title) {
  const std::filesystem::path script = ScriptArgument(argc, argv);
  if (!script.empty()) {
    host_ = MakeScriptedHost(script);
    return;
  }
  // Qt needs the application object before the first widget.
  application_ = std::make_unique<QApplication>(argc, argv);
  host_ = MakeWidgetHost(std::move(title));
}

}  // namespace penmoor
