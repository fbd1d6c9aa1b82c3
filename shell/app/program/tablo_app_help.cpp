// The Help menu: the program's own pages, beside it in "Help", opened in
// the desktop's browser.
#include <QDesktopServices>
#include <QUrl>
#include <filesystem>

#include "platform/ui/string_table.h"
#include "platform/ui/user_prompts.h"
#include "shell/app/program/tablo_app.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/editor_strings.h"

namespace penmoor {
namespace {

struct HelpPage {
  uint32_t command;
  const char* file;
};

// The contents, then the pages of contexts 1 (learning), 3 (technical
// support) and 7 (office compatibility).
constexpr HelpPage kHelpPages[] = {
    {kCmdHelpTopics, "index.html"},
    {kCmdLearning, "learning.html"},
    {kCmdTechnicalSupport, "support.html"},
    {kCmdOfficeCompatible, "office.html"},
};

std::string HelpPagePath(const std::string& programFolder, const std::string& file) {
  return programFolder + "/Help/" + file;
}

}  // namespace

void CTabloApp::AddHelpCommands() {
  for (const HelpPage& page : kHelpPages) {
    MessageMap().On(page.command, [this, file = page.file] {
      const std::string path = HelpPagePath(options_.programFolder, file);
      std::error_code error;
      if (!std::filesystem::is_regular_file(path, error) ||
          !QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)))) {
        ShowMessageText(FormatString1(kStrHelpPageMissing, path), MessageBoxIcon::kExclamation);
      }
    });
  }
}

}  // namespace penmoor
