// The editor's windows as a new user meets them on a real X screen: a
// main window stored above and left of the screen comes back on it,
// Window > Cascade leaves drawing windows a drawing can be seen in, and
// the Caps Lock indicator follows the key.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include "tests/e2e/editor_fixture.h"

namespace penmoor {
namespace {

class WindowSessionTest : public EditorFixture {
 protected:
  // The main window's client rectangle on the screen, as the X server has it.
  QRect MainWindow() {
    const std::optional<QString> found =
        x.Ask({"search", "--onlyvisible", "--name", "^Penmoor", "getwindowgeometry", "--shell"});
    if (!found.has_value()) return {};
    auto value = [&](const char* name) {
      const QRegularExpressionMatch match = QRegularExpression(QString("%1=(-?\\d+)").arg(name)).match(*found);
      return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
  }
};

// The status bar's lock indicators: the bottom right corner of the window.
QImage Indicators(const QImage& screen, const QRect& window) {
  return screen.copy(QRect(window.right() - 120, window.bottom() - 22, 120, 22));
}

TEST_F(WindowSessionTest, PlacementCascadeAndLockIndicatorsAsAUserSeesThem) {
  // A placement stored on a larger screen than this one, above and left.
  x.SeedProfile("[Penmoor]\nFirst%20time=0\nMaximize=0\nWindow=-400 -300 1000 620\n");
  const std::string second = folder.File("second.pmr");
  std::ofstream{second};
  x.StartEditor(PENMOOR_EDITOR, {QString::fromStdString(drawingPath), QString::fromStdString(second)});
  QImage started;
  const bool shown = x.WaitForScreen([](const QImage& s) { return IsWhite(s.pixel(kInsideDrawingWindow)); }, &started);
  started.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/window_session_placement.png"));
  ASSERT_TRUE(shown) << x.EditorOutput();
  const QRect window = MainWindow();
  EXPECT_EQ(window.topLeft(), QPoint(0, 0)) << "the window is not on the screen";
  EXPECT_EQ(window.size(), QSize(1400, 920).boundedTo(QSize(1280, 800)));

  Keys("alt+w");
  Keys("c");
  QImage cascaded;
  // Each drawing window still shows a page a drawing can be made on, not
  // a bare title bar.
  ASSERT_TRUE(x.WaitForScreen(
      [](const QImage& s) {
        const QRect page = PageAround(s, kInsideDrawingWindow);
        return IsWhite(s.pixel(kInsideDrawingWindow)) && page.width() >= 300 && page.height() >= 200;
      },
      &cascaded))
      << "the cascaded windows collapsed";
  cascaded.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/window_session_cascade.png"));

  const auto indicatorsNow = [&] { return Indicators(x.Screen(), window); };
  const QImage off = indicatorsNow();
  Keys("Caps_Lock");
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return Indicators(s, window) != off; }))
      << "Caps Lock on left the status bar as it was";
  Keys("Caps_Lock");
  EXPECT_TRUE(x.WaitForScreen([&](const QImage& s) { return Indicators(s, window) == off; }))
      << "Caps Lock off did not clear its indicator";
  Quit();
}

}  // namespace
}  // namespace penmoor
