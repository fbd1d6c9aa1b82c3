// A palette on a virtual X screen with real pointer input, shown by a
// small program as the editor shows it, beside the window of another
// program: a column of cells under a test button, and the program's
// colour palette under a real colour button. Screenshots of each step go
// into the build folder.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <memory>
#include <string>

#include "tests/e2e/x_session.h"
#include "tests/support/x_test_client.h"

namespace penmoor {
namespace {

using namespace std::chrono_literals;

// Where the host program puts things: its green main window at the
// top-left of the screen, the button inside it, the palette under it.
constexpr QPoint kButton(36, 35);
constexpr QPoint kInPalette(34, 90);
constexpr QPoint kInMainWindow(300, 300);
constexpr XRect kOtherWindow{800, 100, 300, 300};
constexpr QPoint kInOtherWindow(950, 250);

bool IsGreen(QRgb pixel) { return qGreen(pixel) > 200 && qRed(pixel) < 60 && qBlue(pixel) < 60; }
bool PaletteShown(const QImage& screen) { return !IsGreen(screen.pixel(kInPalette)); }
bool PaletteGone(const QImage& screen) { return IsGreen(screen.pixel(kInPalette)); }

// The parameter is the host program's argument: "cells" or "colour".
class PaletteSessionTest : public testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { screen_ = new TemporaryXSession("penmoor-palette-session-"); }
  static void TearDownTestSuite() { delete screen_; }

  void SetUp() override {
    ASSERT_TRUE(X().Ready()) << "Xvfb did not start";
    other_ = std::make_unique<XTestClient>(X().Display().toStdString());
    ASSERT_TRUE(other_->Connected());
    otherWindow_ = other_->MapWindow(kOtherWindow, 0xFF0000);
    other_->Drain();
    X().StartEditor(PENMOOR_PALETTE_HOST, {GetParam()});
    ASSERT_TRUE(X().WaitForOutputLine("ready"));
    ASSERT_TRUE(X().WaitForScreen([](const QImage& s) { return PaletteGone(s); }));
  }
  void TearDown() override { X().StopEditor(); }

  void ClickAt(QPoint p, const char* button = "1") {
    ASSERT_TRUE(X().Do({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", button}));
  }
  // Clicks the button: the palette opens and takes the input.
  void OpenPalette(QString* read) {
    ClickAt(kButton);
    ASSERT_TRUE(X().WaitForOutputLine("hooked", read));
    QImage shown;
    ASSERT_TRUE(X().WaitForScreen(PaletteShown, &shown));
    Screenshot(shown, "open");
  }
  void Screenshot(const QImage& screen, const char* step) {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    name = name.substr(0, name.find('/'));
    screen.save(QString::fromStdString(std::string(PENMOOR_SCREENSHOT_DIR) + "/palette_" + GetParam() + "_" + name +
                                       "_" + step + ".png"));
  }
  void ExpectClosedOnScreen(const char* step) {
    QImage closed;
    EXPECT_TRUE(X().WaitForScreen(PaletteGone, &closed));
    Screenshot(closed, step);
  }

  static XSession& X() { return **screen_; }
  static inline TemporaryXSession* screen_ = nullptr;
  std::unique_ptr<XTestClient> other_;
  xcb_window_t otherWindow_ = 0;
};

TEST_P(PaletteSessionTest, APressInAnotherProgramClosesThePaletteAndStillReachesIt) {
  QString read;
  OpenPalette(&read);
  ClickAt(kInOtherWindow);
  EXPECT_TRUE(X().WaitForOutputLine("hidden", &read));
  EXPECT_TRUE(other_->WaitForPress(otherWindow_, 1, 5s));
  ExpectClosedOnScreen("closed");
  EXPECT_FALSE(read.contains("focus left")) << read.toStdString();
}

TEST_P(PaletteSessionTest, ARightPressInTheMainWindowKeepsThePaletteOpenUntilItsRelease) {
  QString read;
  OpenPalette(&read);
  ASSERT_TRUE(X().Do({"mousemove", QString::number(kInMainWindow.x()), QString::number(kInMainWindow.y()),
                      "mousedown", "3"}));
  QImage held;
  EXPECT_TRUE(X().WaitForScreen(PaletteShown, &held));
  Screenshot(held, "right_button_held");
  ASSERT_TRUE(X().Do({"mouseup", "3"}));
  EXPECT_TRUE(X().WaitForOutputLine("hidden", &read));
  ExpectClosedOnScreen("released");
  // A left press is the view's again, and the right one never was.
  ClickAt(kInMainWindow);
  EXPECT_TRUE(X().WaitForOutputLine("view press 1", &read));
  EXPECT_FALSE(read.contains("view press 3")) << read.toStdString();
}

TEST_P(PaletteSessionTest, APressOnTheOwnerButtonClosesThePaletteAndIsSwallowed) {
  QString read;
  OpenPalette(&read);
  read.clear();
  ClickAt(kButton);
  EXPECT_TRUE(X().WaitForOutputLine("hidden", &read));
  ExpectClosedOnScreen("closed");
  ClickAt(kInMainWindow);
  EXPECT_TRUE(X().WaitForOutputLine("view press 1", &read));
  EXPECT_TRUE(read.contains("closed 0")) << read.toStdString();
  EXPECT_FALSE(read.contains("button press")) << read.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteSessionTest, testing::Values("cells", "colour"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace penmoor
