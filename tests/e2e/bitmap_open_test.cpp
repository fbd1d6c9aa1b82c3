// A picture opened from the command line: `penmoor picture.bmp` shows the
// BMP (made by netpbm at test time) as an untitled drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <fstream>

#include "tests/e2e/editor_fixture.h"

namespace penmoor {
namespace {

bool IsMagenta(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) > 200; }
bool IsCyan(QRgb p) { return qRed(p) < 60 && qGreen(p) > 200 && qBlue(p) > 200; }

// The picture's two halves: enough of each colour on the screen.
bool PictureShown(const QImage& screen) {
  int magenta = 0, cyan = 0;
  for (int y = 0; y < screen.height(); y += 2)
    for (int x = 0; x < screen.width(); x += 2) {
      const QRgb p = screen.pixel(x, y);
      magenta += IsMagenta(p);
      cyan += IsCyan(p);
    }
  return magenta > 300 && cyan > 300;
}

using BitmapOpenTest = EditorFixture;

TEST_F(BitmapOpenTest, ABmpOnTheCommandLineOpensShowingThePicture) {
  const std::string ppm = folder.File("picture.ppm"), bmp = folder.File("picture.bmp");
  {
    std::ofstream out(ppm, std::ios::binary);
    out << "P6\n160 100\n255\n";
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 160; ++x) {
        const bool left = x < 80;  // magenta, then cyan
        out.put(left ? '\xFF' : '\0').put(left ? '\0' : '\xFF').put('\xFF');
      }
  }
  ASSERT_EQ(std::system(("ppmtobmp -bpp=24 " + ppm + " > " + bmp + " 2>/dev/null").c_str()), 0);
  x.StartEditor(PENMOOR_EDITOR, {QString::fromStdString(bmp)});
  QImage shown;
  ASSERT_TRUE(x.WaitForScreen(PictureShown, &shown)) << x.EditorOutput();
  shown.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/bitmap_open.png"));
  x.StopEditor();
}

}  // namespace
}  // namespace penmoor
