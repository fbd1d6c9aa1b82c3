// The Illustrator export as whole files: the comments, the setup with its
// fonts, the art, and the trailer, byte for byte where it matters.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "tests/render/interchange/ai_drawings.h"
#include "render/postscript/font_map.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// The file's lines, CR LF line ends checked and taken off.
std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < file.size();) {
    const size_t end = file.find("\r\n", start);
    // EXPECT only records the failure, so the break below is still needed: npos + 2 wraps round to
    // 1, and the loop would start over near the front and never end.
    EXPECT_NE(end, std::string::npos) << "the last line lacks CR LF";
    if (end == std::string::npos) break;
    lines.push_back(file.substr(start, end - start));
    EXPECT_EQ(lines.back().find('\n'), std::string::npos) << lines.back();
    start = end + 2;
  }
  return lines;
}

// Puts LF alone behind each line, so a test can search across line ends without spelling out CR
// LF. An empty line is an entry of its own and comes out as a bare LF.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// A shape of one black box without line: clockwise on the screen, its
// inside on the right.
CPicShape* BlackBox(int32_t width, int32_t height) {
  auto* shape = new CPicShape();
  const uint16_t fill = SolidFill(shape->map, 0xFF000000);
  const std::string w = std::to_string(width), h = std::to_string(height);
  // The fifth point repeats the first and closes the outline. The first two style numbers are 0,
  // for no line and nothing on the left; the last puts the fill on the right.
  EXPECT_EQ(AddStroke(shape->map, "0,0 " + w + ",0 " + w + "," + h + " 0," + h + " 0,0", {0, 0, fill}), 0);
  CommitEdit(shape->map);
  return shape;
}

// With no text there is neither a %%DocumentFonts line nor an encoding block, only the blank line
// before %%EndSetup that would end the block. The single u and U belong to the root itself.
TEST(AiExport, AnEmptyDrawingIsOneInchWithoutFontsButWithTheEncodingPartsEmptyLine) {
  CPicShape* root = new CPicShape();
  EXPECT_EQ(Exported(*root),
            "%!PS-Adobe-2.0\r\n"
            "%%Creator: Adobe Illustrator Format exported from Penmoor 1.0\r\n"
            "%%Title:\r\n"
            "%%CreationDate:\r\n"
            "%%DocumentProcessColors: Cyan Magenta Yellow Black\r\n"
            "%%DocumentProcSets: Adobe_packedarray 1.0 0\r\n"
            "%%DocumentProcSets: Adobe_cmykcolor 1.1 0\r\n"
            "%%DocumentProcSets: Adobe_cshow 1.1 0\r\n"
            "%%DocumentProcSets: Adobe_Illustrator88 1.19 0\r\n"
            "%%BoundingBox: 0 0 72 72\r\n"
            "%%ColorUsage: Color\r\n"
            "%%TemplateBox: 0 0 0 0\r\n"
            "%%TileBox: 0 0 0 0\r\n"
            "%%DocumentPreview: None\r\n"
            "%%EndComments\r\n"
            "%%EndProlog\r\n"
            "%%BeginSetup\r\n"
            "Adobe_cshow /initialize get exec\r\n"
            "Adobe_Illustrator88 /initialize get exec\r\n"
            "\r\n"
            "%%EndSetup\r\n"
            "u\r\n"
            "U\r\n"
            "%%PageTrailer\r\n"
            "%%Trailer\r\n"
            "Adobe_Illustrator88 /terminate get exec\r\n"
            "Adobe_cshow /terminate get exec\r\n"
            "Adobe_packedarray /terminate get exec\r\n"
            "%%EOF\r\n");
  root->Delete();
}

TEST(AiExport, ABlackBoxWritesItsFillAndAFractionalSizeRoundsTheBoundingBoxUp) {
  CPicShape* root = new CPicShape();
  // Twenty drawing units make a point, so the box is 72.5 by 36.5 points. The bounding box takes
  // whole points and becomes 73 by 37, while the art keeps the halves.
  root->InsertChild(BlackBox(1450, 730), InsertWhere::kFrontmost);
  const std::string art = Joined(Lines(Exported(*root)));
  EXPECT_NE(art.find("%%BoundingBox: 0 0 73 37\n"), std::string::npos) << art;
  EXPECT_EQ(art.find("%%DocumentFonts:"), std::string::npos);
  EXPECT_EQ(art.find("%%BeginEncoding"), std::string::npos);
  // 11 is the length of the marker with its LF, so the cut begins at the first u.
  const size_t start = art.find("%%EndSetup\n") + 11;
  // The outer u and U are the root's, the inner pair the box's. In the file y grows upward: the
  // outline starts at the bottom right corner and goes up first, against the direction of the
  // stroke in BlackBox.
  EXPECT_EQ(art.substr(start, art.find("%%PageTrailer") - start),
            "u\nu\n0 g\n72.5 0.0 m\n72.5 36.5 L\n0.0 36.5 L\n0.0 0.0 L\n72.5 0.0 L\nF\nU\nU\n");
  root->Delete();
}

TEST(AiExport, TextListsItsFontAndGivesItAnEncodingBlock) {
  CPicShape* root = new CPicShape();
  auto* text = new CPicText();
  root->InsertChild(text, InsertWhere::kFrontmost);
  text->SetText("(Hi)");
  const std::vector<std::string> lines = Lines(Exported(*root));
  const std::string file = Joined(lines);
  std::string name;
  TextStyle style;
  // The expected name comes from the text's own style through the font map, so the test holds
  // whatever the default font is.
  text->GetCharStyle(0, style);
  MapFontToPostScript(style, name, nullptr);
  EXPECT_NE(file.find("%%DocumentFonts: " + name + " \n"), std::string::npos) << file;
  // The block must stand between the initialize lines and the blank line before %%EndSetup, with
  // the re-encoded font named by a leading underscore; the art below selects it by that name.
  EXPECT_NE(file.find("Adobe_Illustrator88 /initialize get exec\n%%BeginEncoding: _" + name + " " + name + "\n[\n]/_" +
                      name + "/" + name + " 0 Z\n%%EndEncoding\n\n%%EndSetup\n"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("/_" + name + " 12 12 0 0 z\n"), std::string::npos) << file;
  EXPECT_NE(file.find("(\\(Hi\\))t\nT\n"), std::string::npos) << file;
  root->Delete();
}

}  // namespace
}  // namespace penmoor
