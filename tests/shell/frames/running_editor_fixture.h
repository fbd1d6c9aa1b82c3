// The editor program running in the test's own profile past its first
// start, with one new drawing whose view has the focus, as a user finds
// it; at the end it closes without saving.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "editing/view/tablo_view.h"
#include "platform/ui/mdi_child_frame.h"
#include "shell/app/program/tablo_app.h"
#include "shell/frames/main_frame.h"
#include "tests/platform/settings/profile_home.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/platform/ui/ui_fakes.h"

namespace penmoor {

class RunningEditorTest : public ProfileTest {
 public:
  void SetUp() override {
    ProfileTest::SetUp();
    SeedProfile("[Penmoor]\nFirst%20time=0\n");
    StartOptions options;
    options.programFolder = ProgramFolder();
    app = std::make_unique<CTabloApp>(std::move(options));
    ASSERT_TRUE(app->InitApplication() && app->InitInstance());
    ASSERT_EQ(app->MainFrame().ChildFrames().size(), 1u);
    QApplication::setActiveWindow(&app->MainFrame());
    View().setFocus();
  }
  void TearDown() override {
    prompts.answers.assign(4, MessageBoxResult::kNo);  // changed drawings are not saved
    EXPECT_TRUE(app->OnMainWindowClose());
    DeliverDeferredDeletes();
    app->ExitInstance();
  }

  // Where the editor finds its Lessons and Motifry folders.
  virtual std::string ProgramFolder() const { return PENMOOR_PROGRAM_FOLDER; }

  CTabloView& View() { return dynamic_cast<CTabloView&>(*app->MainFrame().ChildFrames().front()->GetActiveView()); }

  ScriptedPrompts prompts;
  std::unique_ptr<CTabloApp> app;
};

}  // namespace penmoor
