// Illustrator files in the real editor: one that Ghostscript's converter
// made is imported through the File menu, and the drawing exported as
// .ai, which Ghostscript then draws through the operators' procedure set
// (red and blue where they were). The screen after the import goes to
// import_ai.png.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/editor_fixture.h"
#include "tests/support/illustrator_procset.h"

namespace penmoor {
namespace {

// Takes two coloured shapes from PostScript to an Illustrator file, into the editor, out again
// through its export and back to pixels. The picture is judged by counts of red and blue pixels,
// on the screen through PictureShown and then on the image Ghostscript renders. The steps pass
// files through the fixture's folder, so each depends on the one before.
bool PictureShown(const QImage& screen) { return CountSampled(screen, IsRed) > 400 && CountSampled(screen, IsBlue) > 200; }

using IllustratorSession = EditorFixture;

TEST_F(IllustratorSession, ImportsAConvertedFileAndExportsAnIllustratorFileGhostscriptDraws) {
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before the shell command reads it.
  std::ofstream(folder.File("shapes.ps")) << "%!PS\n1 0 0 setrgbcolor 20 500 150 120 rectfill\n"
                                             "0 0 1 setrgbcolor newpath 260 560 55 0 360 arc fill\nshowpage\n";
  ASSERT_EQ(std::system(("cd '" + folder.File("") +
                         "' && gs -q -dNODISPLAY -dNOSAFER -dBATCH $(ls /usr/share/ghostscript/*/lib/ps2ai.ps | head -n 1)"
                         " shapes.ps > shapes.ai 2>/dev/null")
                            .c_str()),
            0);

  ASSERT_FALSE(StartOnDrawing().isEmpty());
  Keys("alt+f");
  Keys("i");
  ASSERT_TRUE(x.Do({"sleep", "1.5", "type", "--delay", "20", QString::fromStdString(folder.File("shapes.ai"))}));
  Keys("Return");
  QImage shown;
  ASSERT_TRUE(x.WaitForScreen(PictureShown, &shown)) << x.EditorOutput();
  shown.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/import_ai.png"));
  ClickAt(kMenuBarEmptyEnd);

  const std::string ai = folder.File("exported.ai");
  Keys("alt+f");
  Keys("e");
  ASSERT_TRUE(x.Do({"sleep", "1.5", "type", "--delay", "20", QString::fromStdString(ai)}));
  Keys("Return");
  // Polls for about ten seconds, 100 turns of 0.1 s. Existence shows only that writing has begun,
  // so a further half second passes before the file is read.
  for (int i = 0; i < 100 && !std::filesystem::exists(ai); ++i) x.Do({"sleep", "0.1"});
  x.Do({"sleep", "0.5"});
  ASSERT_TRUE(std::filesystem::exists(ai)) << x.EditorOutput();
  std::stringstream file;
  file << std::ifstream(ai, std::ios::binary).rdbuf();
  EXPECT_EQ(file.str().rfind("%!PS-Adobe-2.0\r\n", 0), 0u) << file.str().substr(0, 300);
  EXPECT_NE(file.str().find("%%EOF\r\n"), std::string::npos);

  std::ofstream(folder.File("procset.ps")) << kIllustratorProcSet;
  const std::string png = folder.File("exported.png");
  // The procedure set comes before the drawing because the drawing uses the operators it defines.
  // At 36 dots per inch one pixel covers two points, so the counts expected below are lower than
  // on the screen.
  ASSERT_EQ(std::system(("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=png16m -r36 -dUseFastColor -sOutputFile='" + png +
                         "' '" + folder.File("procset.ps") + "' '" + ai + "' -c showpage").c_str()),
            0);
  const QImage drawn(QString::fromStdString(png));
  EXPECT_GT(CountSampled(drawn, IsRed), 20);
  EXPECT_GT(CountSampled(drawn, IsBlue), 10);
  x.StopEditor();
}

}  // namespace
}  // namespace penmoor
