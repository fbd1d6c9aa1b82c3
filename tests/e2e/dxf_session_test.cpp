// DXF through the File menu as a person uses it: a drawing ezdxf made
// (wide red and blue polylines, one inside a block's insert) is imported
// through the Import dialog, shown (the screen goes to dxf_import.png),
// and exported again as a DXF file that ezdxf audits clean.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/editor_fixture.h"

namespace penmoor {
namespace {

bool DrawingShown(const QImage& screen) { return CountSampled(screen, IsRed) > 100 && CountSampled(screen, IsBlue) > 100; }

constexpr const char* kMakeDrawing = R"(
import sys, ezdxf
doc = ezdxf.new("R2000")
msp = doc.modelspace()
msp.dxf.extmin = (0, 0, 0)
msp.dxf.extmax = (100, 100, 0)
msp.add_polyline2d([(10, 10), (90, 10), (90, 60), (10, 60)], close=True,
                   dxfattribs={"color": 1, "default_start_width": 3, "default_end_width": 3})
bar = doc.blocks.new("BAR")
bar.add_polyline2d([(0, 0), (40, 0)], dxfattribs={"color": 5, "default_start_width": 3, "default_end_width": 3})
msp.add_blockref("BAR", (30, 35), dxfattribs={"rotation": 10})
doc.saveas(sys.argv[1])
)";

constexpr const char* kCheckDrawing = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
polylines = doc.modelspace().query("POLYLINE")
print(len(auditor.errors), len(auditor.fixes), len(polylines), sorted({p.dxf.color for p in polylines}))
)";

std::string Python(const TestFolder& folder, const char* script, const std::string& file) {
  const std::string path = folder.File("script.py");
  std::ofstream(path) << script;
  const std::string output = folder.File("script.out");
  if (std::system(("/usr/bin/python3 '" + path + "' '" + file + "' >'" + output + "' 2>&1").c_str()) != 0) return "failed";
  std::ifstream in(output);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using DxfSession = EditorFixture;

TEST_F(DxfSession, ImportsAnEzdxfDrawingAndExportsADxfEzdxfAudits) {
  const std::string made = folder.File("made.dxf");
  ASSERT_EQ(Python(folder, kMakeDrawing, made), "");

  ASSERT_FALSE(StartOnDrawing().isEmpty());
  Keys("alt+f");
  Keys("i");
  ASSERT_TRUE(x.Do({"sleep", "1.5", "type", "--delay", "20", QString::fromStdString(made)}));
  Keys("Return");
  QImage shown;
  ASSERT_TRUE(x.WaitForScreen(DrawingShown, &shown)) << x.EditorOutput();
  shown.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/dxf_import.png"));
  ClickAt(kMenuBarEmptyEnd);

  const std::string exported = folder.File("exported.dxf");
  Keys("alt+f");
  Keys("e");
  ASSERT_TRUE(x.Do({"sleep", "1.5", "type", "--delay", "20", QString::fromStdString(exported)}));
  Keys("Return");
  for (int i = 0; i < 100 && !std::filesystem::exists(exported); ++i) x.Do({"sleep", "0.1"});
  ASSERT_TRUE(std::filesystem::exists(exported)) << x.EditorOutput();
  // No audit errors or fixes; the red outline and the blue bar (the
  // nearest indices of their colours) come back as polylines.
  const std::string checked = Python(folder, kCheckDrawing, exported);
  EXPECT_EQ(checked.substr(0, 4), "0 0 ") << checked;
  EXPECT_NE(checked.find("[1, 5]"), std::string::npos) << checked;
  x.StopEditor();
}

}  // namespace
}  // namespace penmoor
