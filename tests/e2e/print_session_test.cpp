// Printing as a person does it, on a print server of the test's own whose
// default queue is a PostScript printer: a drawing of two filled squares,
// Ctrl+P and Return, and the job the queue printed shows the fills when
// Ghostscript draws it. The Print dialog and Page Setup go to
// print_dialog.png and page_setup.png.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <memory>

#include "render/interchange/metafile_writer.h"
#include "tests/e2e/editor_fixture.h"
#include "tests/render/interchange/square_drawings.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/rendered_pages.h"

namespace penmoor {
namespace {

constexpr const char* kQueue = "postscript";

bool IsRedPixel(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; }
bool RedShown(const QImage& screen) {
  int red = 0;
  for (int y = 0; y < screen.height(); y += 2)
    for (int x = 0; x < screen.width(); x += 2) red += IsRedPixel(screen.pixel(x, y));
  return red > 300;
}
int Count(const RgbPicture& page, uint32_t colour) {
  int count = 0;
  for (uint32_t pixel : page.pixels) count += pixel == colour ? 1 : 0;
  return count;
}

using PrintSession = EditorFixture;

TEST_F(PrintSession, CtrlPPrintsTheFillsOnThePostScriptQueue) {
  PrivateCupsd cupsd;
  ASSERT_TRUE(cupsd.Running());
  ASSERT_TRUE(cupsd.AddQueue(kQueue, kPostScriptPpd));
  ASSERT_TRUE(cupsd.SetDefault(kQueue));
  // RGB, so that Ghostscript's colours are the drawing's.
  x.SeedProfile("[Penmoor]\nFirst%20time=0\nUse%20CMYK=0\n");
  const std::string emf = folder.File("squares.emf");
  {
    std::unique_ptr<CPicShape> drawing(RedAndBlueSquares());
    ASSERT_TRUE(WriteEnhMetaFile(emf, *drawing, "Penmoor"));
  }
  x.StartEditor(PENMOOR_EDITOR, {QString::fromStdString(emf)});
  ASSERT_TRUE(x.WaitForScreen(RedShown)) << x.EditorOutput();

  Keys("ctrl+p");
  ASSERT_TRUE(x.Do({"sleep", "2"}));
  x.Screen().save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/print_dialog.png"));
  Keys("Return");
  for (int i = 0; i < 200 && cupsd.Printed(kQueue) == 0; ++i) x.Do({"sleep", "0.1"});
  ASSERT_EQ(cupsd.Printed(kQueue), 1) << x.EditorOutput();
  const std::filesystem::path job = folder.File("job.ps");
  std::filesystem::copy_file(cupsd.Output(kQueue), job);
  const std::vector<RgbPicture> pages = RenderPostScriptPages(job, folder.Path(), 72);
  ASSERT_EQ(pages.size(), 1u);
  // An inch of red and half an inch of blue at 72 dpi, less their outlines.
  EXPECT_GT(Count(pages[0], 0xFF0000), 60 * 60);
  EXPECT_GT(Count(pages[0], 0x0000FF), 28 * 28);

  ClickAt(kMenuBarEmptyEnd);
  Keys("alt+f");
  Keys("u");
  ASSERT_TRUE(x.Do({"sleep", "1.5"}));
  x.Screen().save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/page_setup.png"));
  Keys("Escape");
  x.StopEditor();
}

}  // namespace
}  // namespace penmoor
