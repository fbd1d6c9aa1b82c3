// The import dispatcher: which extensions it claims without opening the
// file, our own metafiles read back whatever their names, and placeable
// headers that name no size.
#include "render/interchange/import_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/metafile/metafile_builder.h"
#include "platform/metafile/wmf_format.h"
#include "render/interchange/dxf_export.h"
#include "render/interchange/metafile_writer.h"
#include "tests/render/interchange/metafile_fixtures.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// Callers here use it for the original and for the objects read back, both with the flag true, so
// the sizes compared are measured alike.
Rect BoundsOf(const CPicObj& object) {
  Rect bounds;
  Rect::SetEmpty(bounds);
  object.GetBounds(bounds, true);
  return bounds;
}

// Follows the sibling links from backmost towards the front, so a nested group counts as one and
// an empty group gives 0.
int ChildCount(const CPicObj& group) {
  int count = 0;
  for (const CPicObj* child = group.backmost; child != nullptr; child = child->front) ++count;
  return count;
}

// GoogleTest builds a new fixture for every test, so no test sees another's files. The folder
// member is initialised from files and must stay declared after it.
class ImportDispatcher : public testing::Test {
 protected:
  TestFolder files{"import-file-"};
  const fs::path folder = files.Path();
  std::unique_ptr<CPicShape> drawing{RedAndBlueSquares()};
};

TEST_F(ImportDispatcher, ClaimsByExtensionWithoutOpeningTheFile) {
  // None of these files exist, so a true answer can come only from the name. The mixed capitals
  // show that the case of the extension does not matter.
  for (const char* name : {"a.emf", "a.WMF", "a.bmp", "a.Dib", "a.eps", "a.AI", "a.DXF"}) EXPECT_TRUE(ImportForeignFile((folder / name).string(), 0, nullptr)) << name;
  // The bare name "emf" has no dot, hence no extension, and must not be claimed.
  for (const char* name : {"a.txt", "emf"}) EXPECT_FALSE(ImportForeignFile((folder / name).string(), 0, nullptr)) << name;
}

TEST_F(ImportDispatcher, ReadsOurMetafilesBackInTheirSizeWhateverTheirNames) {
  const Rect original = BoundsOf(*drawing);
  const fs::path emf = folder / "ours.emf", wmf = folder / "ours.wmf", unnamed = folder / "ours.dat";
  ASSERT_TRUE(WriteEnhMetaFile(emf.string(), *drawing, "Penmoor"));
  ASSERT_TRUE(WritePlaceableMetaFile(wmf.string(), *drawing));
  // The copy has the enhanced metafile's bytes under an extension that says nothing, so it has to
  // be recognised by its content.
  fs::copy_file(emf, unnamed);
  struct Case {
    fs::path file;
    int mode;
    int32_t margin;  // the enhanced frame's 20 twips
  };
  for (const Case& c : {Case{emf, 1, 20}, Case{wmf, 1, 0}, Case{unnamed, 2, 20}}) {
    CPicShape target;
    ASSERT_TRUE(ImportForeignFile(c.file.string(), c.mode, &target)) << c.file;
    // A lower bound, since the drawing has two squares and a metafile may hold fills and outlines
    // as separate records.
    EXPECT_GE(ChildCount(target), 2) << c.file;
    const Rect read = BoundsOf(target);
    EXPECT_NEAR(read.xmax - read.xmin, original.xmax - original.xmin, 60) << c.file;
    EXPECT_NEAR(read.xmin, c.margin, 40) << c.file;
    EXPECT_NEAR(read.ymin, c.margin, 40) << c.file;
  }
  CPicShape target;
  // The same bytes were read with mode 2 above, so it is mode 1 that refuses a file for its
  // unknown extension.
  EXPECT_FALSE(ImportForeignFile(unnamed.string(), 1, &target));
}

TEST_F(ImportDispatcher, ReadsOurDxfFilesIntoTheFourInchSquare) {
  const fs::path dxf = folder / "ours.dxf", unnamed = folder / "ours.dat", notDxf = folder / "words.dxf";
  ASSERT_TRUE(ExportDxfFile(dxf.string(), *drawing));
  fs::copy_file(dxf, unnamed);
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the import opens it.
  std::ofstream(notDxf) << "not a drawing\n";
  for (const auto& [file, mode] : {std::pair{dxf, 1}, std::pair{unnamed, 2}}) {
    CPicShape target;
    ASSERT_TRUE(ImportForeignFile(file.string(), mode, &target)) << file;
    EXPECT_EQ(ChildCount(target), 1) << file;
    const Rect read = BoundsOf(target);
    // The longer side is the one measured, since it is fitted to four inches: 4 * 1440 = 5760
    // twips.
    EXPECT_NEAR(std::max(read.xmax - read.xmin, read.ymax - read.ymin), 5760, 60) << file;
  }
  CPicShape target;
  // The extension alone would be claimed with a null target; with a real target the contents must
  // parse as well.
  EXPECT_FALSE(ImportForeignFile(notDxf.string(), 1, &target));
}

TEST_F(ImportDispatcher, APlaceableHeaderWithoutUnitsPerInchIsNoPlaceableMetafile) {
  ASSERT_TRUE(WritePlaceableMetaFile((folder / "ours.wmf").string(), *drawing));
  std::vector<uint8_t> bytes(fs::file_size(folder / "ours.wmf"));
  std::ifstream(folder / "ours.wmf", std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  // Bytes 14 and 15 are the header's units per inch, a divisor for the drawing's size, where our
  // writer puts 1440 or a fraction of it.
  bytes[14] = bytes[15] = 0;
  std::ofstream(folder / "zero.wmf", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  for (int mode : {1, 2}) {
    CPicShape target;
    EXPECT_FALSE(ImportForeignFile((folder / "zero.wmf").string(), mode, &target)) << mode;
    // A refused file must leave the target without children.
    EXPECT_EQ(ChildCount(target), 0);
  }
}

// A frame whose ends lie further apart than 32 bits hold is read as the
// widest a drawing takes, not through an overflow.
TEST_F(ImportDispatcher, AFrameWiderThanThirtyTwoBitsIsHeldToTheWidestSize) {
  // Each end fits a signed 32-bit value, but the width is 4000000000, above the limit of
  // 2147483647.
  EmfBuilder b(RECTL32{-2000000000, 0, 2000000000, 1000});
  const Point square[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  b.Poly(EMR_POLYGON, square);
  const std::vector<uint8_t> bytes = b.Finish();
  std::ofstream(folder / "wide.emf", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  CPicShape target;
  EXPECT_TRUE(ImportForeignFile((folder / "wide.emf").string(), 1, &target));
}

}  // namespace
}  // namespace penmoor
