// Break Apart of texts when a face has no outlines: the characters that
// cannot be converted are dropped, the user is told once however many
// texts it hit, and the whole step stays one undo step.
//
// A bitmap face is the way a face lacks outlines here, so this program
// gives fontconfig a configuration of its own, holding the system's
// fonts and a one-glyph bitmap face, before any font is opened.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "editing/commands/break_apart.h"
#include "editing/commands/editing_command_ids.h"
#include "model/document/trim_undo_list.h"
#include "platform/ui/command_ids.h"
#include "tests/editing/commands/editor_fixture.h"

namespace penmoor {
namespace {

constexpr const char* kBitmapFamily = "Penmoor Bitmap Probe";

// The glyph's sixteen rows, all ink.
std::string BitmapRows() {
  std::string rows;
  for (int i = 0; i < 16; ++i) rows += "FF\n";
  return rows;
}

class BitmapFaceEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    // Each test runs in a process of its own, side by side with the others.
    folder_ =
        std::filesystem::path(testing::TempDir()) / ("penmoor_bitmap_face-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "probe.bdf") << "STARTFONT 2.1\n"
                                           "FONT -penmoor-probe-medium-r-normal--16-160-75-75-c-80-iso10646-1\n"
                                           "SIZE 16 75 75\nFONTBOUNDINGBOX 8 16 0 -4\n"
                                           "STARTPROPERTIES 5\nFAMILY_NAME \""
                                        << kBitmapFamily
                                        << "\"\nFONT_ASCENT 12\nFONT_DESCENT 4\n"
                                           "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\n"
                                           "CHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\n"
                                           "BBX 8 16 0 -4\nBITMAP\n"
                                        << BitmapRows()
                                        << "ENDCHAR\nENDFONT\n";
    // The system's configuration rejects bitmap faces; this one is let in.
    std::ofstream(folder_ / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
           "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n<dir>"
        << folder_.string() << "</dir>\n<cachedir>" << (folder_ / "cache").string()
        << "</cachedir>\n<selectfont><acceptfont><pattern><patelt name=\"family\"><string>" << kBitmapFamily
        << "</string></patelt></pattern></acceptfont></selectfont>\n</fontconfig>\n";
    setenv("FONTCONFIG_FILE", (folder_ / "fonts.conf").c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

 private:
  std::filesystem::path folder_;
};

testing::Environment* const kBitmapFace = testing::AddGlobalTestEnvironment(new BitmapFaceEnvironment);

using BreakApartTextTest = EditorCommandsTest;

int TextsIn(CPicShape& group) {
  int n = 0;
  for (const CPicObj* child = group.frontmost; child != nullptr; child = child->back) {
    if (dynamic_cast<const CPicText*>(child) != nullptr) ++n;
  }
  return n;
}

TEST_F(BreakApartTextTest, OnlyTheFirstTextLackingOutlinesStillWarnsOnceAndUndoes) {
  AddText("Kept");  // an outline face, broken apart after the bitmap one
  CPicText* bitmap = MakeText("AAA", StyleWith(kBitmapFamily, 240)).release();
  Matrix::SetTranslation(720, 720, bitmap->matrix);
  Change([&] {
    Group().InsertChild(bitmap, InsertWhere::kFrontmost);
    bitmap->SetSelected(true);
  });
  TrimUndoList(Page().undoList, 0);

  ASSERT_TRUE(Choose("O&bject", kCmdBreakApart));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages.front(), kNoOutlineFontText);
  EXPECT_EQ(TextsIn(Group()), 0);
  int64_t edges = 0;
  for (const CPicObj* child = Group().frontmost; child != nullptr; child = child->back) {
    if (auto* shape = dynamic_cast<const CPicShape*>(child)) edges += shape->map.edgeCount;
  }
  EXPECT_GT(edges, 0) << "the outline text's letters were kept";
  EXPECT_EQ(UndoSteps(), 1);

  ASSERT_TRUE(Choose("&Edit", kCmdEditUndo));
  EXPECT_EQ(TextsIn(Group()), 2);
  EXPECT_EQ(prompts.messages.size(), 1u);
}

}  // namespace
}  // namespace penmoor
