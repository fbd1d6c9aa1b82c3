// The mouse filter on a virtual X screen, with windows of two other
// clients: an "editor" that owns the palette and its main window, and a
// second program. Presses come from xdotool, as from a real pointer.
#include "mousefilter/mouse_filter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/x_session.h"
#include "tests/support/x_test_client.h"

namespace penmoor {
namespace {

using namespace std::chrono_literals;

// Long enough for the filter's thread to have acted on a press that it
// wrongly took for a close.
constexpr auto kNoUnmapWait = 300ms;
// An upper bound for events that must come. The press travels through xdotool and the X server
// before the filter can act, so a loaded machine needs the slack.
constexpr auto kEventWait = 5s;

// The three windows leave gaps between them: the main window ends at x 600, the palette covers 650
// to 799 and the other window starts at 850. Each press point therefore belongs to one window,
// whatever the stacking order.
constexpr XRect kMainWindow{0, 0, 600, 500};
constexpr MouseFilterRect kKeep{0, 0, 600, 500};
constexpr XRect kPalette{650, 100, 150, 150};
constexpr XRect kOtherWindow{850, 300, 300, 300};

struct Press {
  const char* where;
  int x;
  int y;
  int button;
};
// Inside kOtherWindow, which covers x 850 to 1149 and y 300 to 599, and outside both the palette
// and kKeep.
constexpr Press kInOtherClient{"in another client", 1000, 450, 1};

class MouseFilterTest : public testing::Test {
 protected:
  // One X server serves the whole suite. InstallMouseFilter takes no display argument and finds
  // the server through DISPLAY, so the variable must be set before a test installs the filter.
  static void SetUpTestSuite() {
    session_ = new TemporaryXSession("penmoor-mousefilter-");
    if (X().Ready()) setenv("DISPLAY", X().Display().toUtf8().constData(), 1);
  }
  static void TearDownTestSuite() { delete session_; }

  // Each test gets two fresh connections, because the palette and the window pressed must belong
  // to different X clients. Both are drained last, so that events from the mapping are not
  // mistaken for results of a press.
  void SetUp() override {
    ASSERT_TRUE(X().Ready()) << "Xvfb did not start";
    editor_ = std::make_unique<XTestClient>(X().Display().toStdString());
    other_ = std::make_unique<XTestClient>(X().Display().toStdString());
    ASSERT_TRUE(editor_->Connected() && other_->Connected());
    editor_->MapWindow(kMainWindow, 0xC0C0C0);
    palette_ = editor_->MapWindow(kPalette, 0x808080, true);
    otherWindow_ = other_->MapWindow(kOtherWindow, 0x0000FF);
    editor_->Drain();
    other_->Drain();
  }
  // Runs after a failed assertion too, so no filter outlives its test. Tests that have already
  // deinstalled come through here again, so a second call must do no harm.
  void TearDown() override { DeinstallMouseFilter(); }

  // A failed assertion here returns from this helper only, and the calling test goes on to its own
  // checks.
  void Do(const Press& press) {
    ASSERT_TRUE(X().Do({"mousemove", QString::number(press.x), QString::number(press.y), "click",
                              QString::number(press.button)}))
        << press.where;
  }

  static XSession& X() { return **session_; }
  static inline TemporaryXSession* session_ = nullptr;
  std::unique_ptr<XTestClient> editor_;
  std::unique_ptr<XTestClient> other_;
  xcb_window_t palette_ = 0;
  xcb_window_t otherWindow_ = 0;
};

TEST_F(MouseFilterTest, ALeftPressInAnotherClientUnmapsThePaletteAndStillReachesThatClient) {
  InstallMouseFilter(palette_, kKeep);
  Do(kInOtherClient);
  EXPECT_TRUE(editor_->WaitForUnmap(palette_, kEventWait));
  EXPECT_TRUE(other_->WaitForPress(otherWindow_, 1, kEventWait));
}

// The third press hits the same point as kInOtherClient, so only its button can be what keeps the
// palette.
TEST_F(MouseFilterTest, PressesInTheKeepRectangleOrThePaletteAndRightPressesKeepThePalette) {
  const Press keeping[] = {
      {"in the keep rectangle", 300, 250, 1},
      {"in the palette", 700, 150, 1},
      {"a right press in another client", 1000, 450, 3},
  };
  InstallMouseFilter(palette_, kKeep);
  for (const Press& press : keeping) {
    Do(press);
    EXPECT_FALSE(editor_->WaitForUnmap(palette_, kNoUnmapWait)) << press.where;
    EXPECT_TRUE(editor_->IsMapped(palette_)) << press.where;
    // The filter is still there: a left press elsewhere closes.
    Do(kInOtherClient);
    EXPECT_TRUE(editor_->WaitForUnmap(palette_, kEventWait)) << "after a press " << press.where;
    // The filter was installed once, before the loop. Mapping the palette again lets the next
    // round show that the same installation still closes it.
    editor_->Map(palette_);
    editor_->Drain();
  }
}

// The server's button map with the first and third buttons swapped (the
// map must name every button the pointer has).
void SwapLeftAndRightButtons(xcb_connection_t* connection) {
  // The caller owns an xcb reply and must release it with free, hence the deleter.
  std::unique_ptr<xcb_get_pointer_mapping_reply_t, decltype(&std::free)> current(
      xcb_get_pointer_mapping_reply(connection, xcb_get_pointer_mapping(connection), nullptr), &std::free);
  ASSERT_TRUE(current && current->map_len >= 3);
  std::vector<uint8_t> map(xcb_get_pointer_mapping_map(current.get()),
                           xcb_get_pointer_mapping_map(current.get()) + current->map_len);
  // Entry i holds the logical number of physical button i + 1. Swapping is its own inverse, so a
  // second call restores the map.
  std::swap(map[0], map[2]);
  std::unique_ptr<xcb_set_pointer_mapping_reply_t, decltype(&std::free)> set(
      xcb_set_pointer_mapping_reply(connection, xcb_set_pointer_mapping(connection, map.size(), map.data()), nullptr),
      &std::free);
  ASSERT_TRUE(set && set->status == XCB_MAPPING_STATUS_SUCCESS);
}

TEST_F(MouseFilterTest, WithALeftHandedButtonMapTheLeftButtonIsTheOneThatCloses) {
  SwapLeftAndRightButtons(other_->Connection());
  InstallMouseFilter(palette_, kKeep);
  Do({"a press of the physical left button, now the right one", 1000, 450, 1});
  EXPECT_FALSE(editor_->WaitForUnmap(palette_, kNoUnmapWait));
  Do({"a press of the physical right button, now the left one", 1000, 450, 3});
  EXPECT_TRUE(editor_->WaitForUnmap(palette_, kEventWait));
  // The server is shared by the suite, so a map left swapped would reverse the buttons for later
  // tests.
  SwapLeftAndRightButtons(other_->Connection());
}

TEST_F(MouseFilterTest, AfterDeinstallingOrWithoutInstallingNothingIsClosed) {
  DeinstallMouseFilter();  // without an install: only forgets the window
  Do(kInOtherClient);
  EXPECT_FALSE(editor_->WaitForUnmap(palette_, kNoUnmapWait));

  InstallMouseFilter(palette_, kKeep);
  DeinstallMouseFilter();
  Do(kInOtherClient);
  EXPECT_FALSE(editor_->WaitForUnmap(palette_, kNoUnmapWait));
  EXPECT_TRUE(editor_->IsMapped(palette_));
}

TEST_F(MouseFilterTest, WithoutADisplayNothingIsInstalled) {
  // Copied into a string, because the pointer from getenv may not survive the unsetenv below.
  const std::string display = std::getenv("DISPLAY");
  unsetenv("DISPLAY");
  InstallMouseFilter(palette_, kKeep);
  setenv("DISPLAY", display.c_str(), 1);
  Do(kInOtherClient);
  EXPECT_FALSE(editor_->WaitForUnmap(palette_, kNoUnmapWait));
  DeinstallMouseFilter();
}

}  // namespace
}  // namespace penmoor
