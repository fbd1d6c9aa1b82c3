// The running editor with clip art opened from its Motifry menu: the
// menu's update and command as a person's choice runs them, and the
// clip-art windows the main window lists.
#pragma once

#include <QApplication>
#include <string>
#include <vector>

#include "platform/ui/command_target.h"
#include "platform/ui/command_ui.h"
#include "shell/frames/clip_frame.h"
#include "shell/frames/clip_view.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/menu_drawings.h"
#include "tests/shell/frames/running_editor_fixture.h"

namespace penmoor {

// What an update handler put into the menu.
class RecordedMenuItem : public CommandUI {
 public:
  using CommandUI::CommandUI;
  void Enable(bool enable) override { enabled = enable; }
  void SetCheck(int) override {}
  void SetText(const std::string& text) override { texts = {text}; }
  void ReplaceWithItems(const std::vector<std::string>& items) override { texts = items; }

  bool enabled = false;
  std::vector<std::string> texts;
};

class ClipArtEditorTest : public RunningEditorTest {
 protected:
  // The menu as it opens: the placeholder's update, then the list shown.
  std::vector<std::string> OpenMenu(uint32_t placeholder) {
    RecordedMenuItem item(placeholder);
    UpdateCommandUI(app->MainFrame(), item);
    EXPECT_TRUE(item.enabled);
    return item.texts;
  }

  // Opens the Motifry menu and chooses the drawing of that name.
  void ChooseMotifry(const std::string& name) {
    const std::vector<std::string> names = OpenMenu(kCmdMotifryFirst);
    const auto at = std::find(names.begin(), names.end(), name);
    ASSERT_NE(at, names.end()) << name;
    ExecuteCommand(app->MainFrame(), kCmdMotifryFirst + static_cast<uint32_t>(at - names.begin()));
    QApplication::processEvents();
  }

  std::vector<CClipFrame*> ClipFrames() const {
    std::vector<CClipFrame*> frames;
    // The frame has no meta-object of its own for findChildren to tell.
    for (QWidget* child : app->MainFrame().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      auto* frame = dynamic_cast<CClipFrame*>(child);
      if (frame != nullptr && frame->isVisible()) frames.push_back(frame);
    }
    return frames;
  }

  // The one clip-art window showing; fails the test when there is not one.
  CClipFrame& OnlyClipFrame() {
    const std::vector<CClipFrame*> frames = ClipFrames();
    EXPECT_EQ(frames.size(), 1u);
    return *frames.front();
  }
  CClipView& ClipViewOf(CClipFrame& frame) { return dynamic_cast<CClipView&>(*frame.GetActiveView()); }
};

}  // namespace penmoor
