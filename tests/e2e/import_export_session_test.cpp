// Import and Export as a person uses them: an EMF that LibreOffice made
// from an SVG is imported through the File menu's dialog, undone and
// redone with the keys, and the drawing exported as a WMF that libwmf
// reads. The screen after the import goes to import_emf.png.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/editor_fixture.h"

namespace penmoor {
namespace {

// Carries a red rectangle and a blue circle from SVG through EMF into the editor and out as WMF,
// using the screen's colour counts to tell when each step has taken effect. PictureShown and
// PictureGone leave a gap between their limits: with 200 red pixels neither holds, so a half-drawn
// screen keeps the wait going. The WMF is checked by converting it to SVG text.
bool PictureShown(const QImage& screen) { return Count(screen, IsRed) > 400 && Count(screen, IsBlue) > 200; }
bool PictureGone(const QImage& screen) { return Count(screen, IsRed) < 20 && Count(screen, IsBlue) < 20; }

using ImportExportSession = EditorFixture;

TEST_F(ImportExportSession, ImportsALibreOfficeEmfUndoesRedoesAndExportsAWmf) {
  const std::filesystem::path svg = folder.File("shapes.svg");
  std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='200'>"
                        "<rect x='10' y='10' width='150' height='120' fill='#ff0000'/>"
                        "<circle cx='230' cy='100' r='55' fill='#0000ff'/></svg>";
  // A profile of its own keeps this run apart from any LibreOffice already open under the user's
  // usual profile.
  const std::string profile = "file://" + folder.File("office-profile");
  ASSERT_EQ(std::system(("cd '" + folder.File("") + "' && soffice -env:UserInstallation=" + profile +
                         " --headless --convert-to emf shapes.svg >/dev/null 2>&1")
                            .c_str()),
            0);
  const std::string emf = folder.File("shapes.emf");
  ASSERT_TRUE(std::filesystem::exists(emf));

  ASSERT_FALSE(StartOnDrawing().isEmpty());
  Keys("alt+f");
  Keys("i");
  ASSERT_TRUE(x.Do({"sleep", "1.5", "type", "--delay", "20", QString::fromStdString(emf)}));
  Keys("Return");
  QImage shown;
  ASSERT_TRUE(x.WaitForScreen(PictureShown, &shown)) << x.EditorOutput();
  shown.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/import_emf.png"));
  // The closed dialog can leave no window with the keyboard focus; without this click the undo
  // keys might not reach the editor.
  ClickAt(kMenuBarEmptyEnd);

  // PictureGone needs both colours to vanish, so an undo that removed just one of the two shapes
  // would fail here.
  Keys("ctrl+z");
  EXPECT_TRUE(x.WaitForScreen(PictureGone)) << "one undo removes the whole import";
  Keys("ctrl+y");
  EXPECT_TRUE(x.WaitForScreen(PictureShown)) << "redo brings it back";

  const std::string wmf = folder.File("exported.wmf");
  Keys("alt+f");
  Keys("e");
  ASSERT_TRUE(x.Do({"sleep", "1.5", "type", "--delay", "20", QString::fromStdString(wmf)}));
  Keys("Return");
  for (int i = 0; i < 100 && !std::filesystem::exists(wmf); ++i) x.Do({"sleep", "0.1"});
  ASSERT_TRUE(std::filesystem::exists(wmf)) << x.EditorOutput();
  const std::string svgOut = folder.File("exported.svg");
  EXPECT_EQ(std::system(("wmf2svg -o '" + svgOut + "' '" + wmf + "' >/dev/null 2>&1").c_str()), 0);
  std::ifstream in(svgOut);
  std::stringstream text;
  text << in.rdbuf();
  // Only the red rectangle's fill is looked for; a failure prints the first 1500 characters of the
  // SVG.
  EXPECT_NE(text.str().find("fill:red"), std::string::npos) << text.str().substr(0, 1500);
  x.StopEditor();
}

}  // namespace
}  // namespace penmoor
