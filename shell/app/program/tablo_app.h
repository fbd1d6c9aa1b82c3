// CTabloApp: the editor's application object. It registers the texts,
// makes the drawing template and the main frame, opens the drawing the
// command line names (or a new one), and records at idle whether the
// active drawing window is maximised.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/document/page_application.h"
#include "platform/settings/profile.h"
#include "platform/ui/application.h"
#include "shell/frames/tb_child_frame.h"

namespace penmoor {

class CMainFrame;
class CTabloDocTemplate;

class CTabloApp : public Application, public ChildMaximizedState, public PageMessageBox {
 public:
  // files: the drawings to open at start; none opens a new drawing.
  explicit CTabloApp(std::vector<std::string> files = {});
  ~CTabloApp() override;

  bool InitInstance() override;
  int ExitInstance() override;
  bool OnIdle(long count) override;

  CTabloDocTemplate& DocTemplate() const { return *docTemplate_; }
  CMainFrame& MainFrame() const;
  Profile& GetProfile() { return profile_; }

  bool ChildrenMaximized() const override { return childrenMaximized_; }
  void SetChildrenMaximized(bool maximized) { childrenMaximized_ = maximized; }

  // PageMessageBox.
  void Show(PageMessage message, MessageIcon icon) override;

 private:
  std::vector<std::string> files_;
  Profile profile_;
  CTabloDocTemplate* docTemplate_ = nullptr;
  bool childrenMaximized_ = false;
};

}  // namespace penmoor
