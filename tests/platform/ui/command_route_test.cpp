// Commands and update handlers along the route view, document, document
// window, main frame, application.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "platform/ui/command_ids.h"
#include "platform/ui/menu_builder.h"
#include "ui_fakes.h"

namespace penmoor {
namespace {

// No target handles this id until a test adds a handler, which the test of an unhandled command
// relies on.
constexpr uint32_t kCommand = 32900;

// The map of one target on the route of an app with one document window.
CommandMap& MapOf(NumberApp& app, const std::string& owner) {
  if (owner == "view") return app.ActiveView().MessageMap();
  if (owner == "frame") return app.Frame().MessageMap();
  return app.MessageMap();
}

// Each test starts with one new document open, so the route has an active view, document and
// window.
class CommandRouteTest : public testing::Test {
 protected:
  void SetUp() override { app.OnFileNew(); }
  // The call is qualified because the member of the same name hides the free function here.
  CommandMap& MapOf(const std::string& owner) { return penmoor::MapOf(app, owner); }

  NumberApp app;
};

TEST_F(CommandRouteTest, TheFirstTargetOnTheRouteRunsTheCommand) {
  struct Case {
    std::vector<std::string> owners;
    std::string runs;
  };
  const Case cases[] = {
      {{"app"}, "app"},
      {{"frame"}, "frame"},
      {{"view"}, "view"},
      {{"app", "frame"}, "frame"},
      {{"app", "frame", "view"}, "view"},
  };
  for (const Case& c : cases) {
    // Handlers stay in the maps they were added to, so each case needs an application of its own.
    NumberApp fresh;
    fresh.OnFileNew();
    std::string ran;
    for (const std::string& owner : c.owners) {
      // Each handler appends its owner's name, so a second one running would show: for "app" and
      // "frame", ran must be "frame" alone. The application's handler is added first there, so the
      // order of adding does not decide.
      penmoor::MapOf(fresh, owner).On(kCommand, [&ran, owner] { ran += owner; });
    }
    EXPECT_TRUE(ExecuteCommand(fresh.Frame(), kCommand));
    EXPECT_EQ(ran, c.runs) << c.owners.size() << " owners";
  }
}

TEST_F(CommandRouteTest, WithoutUpdateHandlerACommandIsEnabledExactlyWhenHandled) {
  CommandState unhandled(kCommand);
  UpdateCommandUI(app.Frame(), unhandled);
  EXPECT_FALSE(unhandled.enabled);
  EXPECT_FALSE(ExecuteCommand(app.Frame(), kCommand));

  MapOf("frame").On(kCommand, [] {});
  CommandState handled(kCommand);
  UpdateCommandUI(app.Frame(), handled);
  EXPECT_TRUE(handled.enabled);
}

TEST_F(CommandRouteTest, AnUpdateHandlerThatDisablesKeepsTheCommandFromRunning) {
  int runs = 0;
  bool allowed = false;
  MapOf("app").On(kCommand, [&] { ++runs; });
  // The view sets the state of a command that the application handles, so the two handlers need
  // not share a target. It captures allowed by reference, so changing that later changes what the
  // next ExecuteCommand finds.
  MapOf("view").OnUpdate(kCommand, [&](CommandUI& ui) {
    ui.Enable(allowed);
    ui.SetCheck(kChecked);
    ui.SetText("Counted");
  });
  CommandState state(kCommand);
  UpdateCommandUI(app.Frame(), state);
  EXPECT_FALSE(state.enabled);
  EXPECT_EQ(state.check, kChecked);
  EXPECT_EQ(state.text, "Counted");
  EXPECT_FALSE(ExecuteCommand(app.Frame(), kCommand));
  allowed = true;
  EXPECT_TRUE(ExecuteCommand(app.Frame(), kCommand));
  // The refused call did not reach the handler, or this would be 2.
  EXPECT_EQ(runs, 1);
}

TEST_F(CommandRouteTest, ARangeHandlerGetsTheIdItRunsFor) {
  std::vector<uint32_t> ids;
  MapOf("frame").OnRange(kCommand, kCommand + 3, [&](uint32_t id) { ids.push_back(id); });
  // The loop sends 32899 to 32904. The first and last lie just outside the range, whose two ends
  // both count, so four ids are recorded.
  for (uint32_t id = kCommand - 1; id <= kCommand + 4; ++id) ExecuteCommand(app.Frame(), id);
  EXPECT_EQ(ids, (std::vector<uint32_t>{kCommand, kCommand + 1, kCommand + 2, kCommand + 3}));
}

TEST_F(CommandRouteTest, DocumentCommandsExistOnlyWhileADocumentWindowIsActive) {
  CommandState save(kCmdFileSave);
  UpdateCommandUI(app.Frame(), save);
  EXPECT_TRUE(save.enabled);

  app.CloseAllDocuments();
  DeliverDeferredDeletes();
  CommandState saveWithoutDocument(kCmdFileSave);
  UpdateCommandUI(app.Frame(), saveWithoutDocument);
  EXPECT_FALSE(saveWithoutDocument.enabled);
  CommandState newFile(kCmdFileNew);
  UpdateCommandUI(app.Frame(), newFile);
  EXPECT_TRUE(newFile.enabled);
}

TEST_F(CommandRouteTest, TheIdlePassUpdatesActionsAfterInputOnly) {
  bool allowed = false;
  MapOf("view").OnUpdate(kCommand, [&](CommandUI& ui) { ui.Enable(allowed); });
  QAction* button = NewCommandAction(&app.Frame(), kCommand, app.Frame());
  app.Frame().AddIdleUpdatedAction(*button);
  // This first pass runs without any input sent by the test and takes the disabled state from the
  // view's handler.
  app.RunIdle();
  EXPECT_FALSE(button->isEnabled());

  // Nothing new happened: the pass does not run again.
  allowed = true;
  app.RunIdle();
  EXPECT_FALSE(button->isEnabled());

  // A key press on the frame counts as input, even Shift alone, so the next pass asks the handler
  // again.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
  QCoreApplication::sendEvent(&app.Frame(), &press);
  app.RunIdle();
  EXPECT_TRUE(button->isEnabled());
  app.Frame().RemoveIdleUpdatedAction(*button);
}

}  // namespace
}  // namespace penmoor
