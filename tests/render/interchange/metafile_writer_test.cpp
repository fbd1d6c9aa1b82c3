// The Export command's metafile writers: the enhanced header's frame and
// mapping, the placeable header's bytes and its divisor for large
// drawings, an empty drawing, the old format without paths, the object
// table through saved states, and files written beside and renamed.
#include "render/interchange/metafile_writer.h"

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "model/geometry/fixed.h"
#include "platform/metafile/emf_format.h"
#include "tests/render/interchange/metafile_fixtures.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

// A screen whose millimetres per pixel are not a whole hundredth: 508 mm
// over 1920 pixels is 26.46 hundredths, which a truncating ratio makes 26.
constexpr ReferenceDevice kWideScreen{1920, 1080, 508, 286, 96, 96};

// Passes false to GetBounds. The tests below derive the sizes they expect in the written headers
// from these bounds.
Rect BoundsOf(const CPicObj& group) {
  Rect bounds;
  Rect::SetEmpty(bounds);
  group.GetBounds(bounds, false);
  return bounds;
}

// Throws because the fatal ASSERT macros need a function returning void. GoogleTest reports the
// exception as a failure of the calling test, so callers can use the result unchecked.
EnhMetaFile Parse(std::vector<uint8_t> bytes) {
  std::optional<EnhMetaFile> metafile = EnhMetaFile::FromBytes(std::move(bytes));
  if (!metafile) throw std::runtime_error("the enhanced metafile does not read back");
  return *std::move(metafile);
}

TEST(EnhMetaFileWriter, MapsHundredthsOfAMillimetreExactlyOntoTheReferenceDevice) {
  std::unique_ptr<CPicShape> group(RedAndBlueSquares());
  const Rect bounds = BoundsOf(*group);
  const EnhMetaFile emf = Parse(EnhMetaFileBytes(*group, EnhMetaFileDescription("Penmoor", "Plan"), kWideScreen));
  const EmfHeader& h = emf.Header();
  // The frame is wider and higher than the drawing by 40 twips, a margin of 20 on each side.
  const int32_t width = bounds.xmax - bounds.xmin + 40, height = bounds.ymax - bounds.ymin + 40;
  // 115598 is 2540 / 1440 in 16.16 fixed point, the hundredths of a millimetre in a twip. A length
  // of 1440 twips thus gives about 2540, one inch.
  EXPECT_EQ(h.rclFrame, (RECTL32{0, 0, FixMul(115598, width, 16), FixMul(115598, height, 16)}));
  EXPECT_EQ(h.szlDevice, (SIZEL32{1920, 1080}));
  EXPECT_EQ(h.szlMillimeters, (SIZEL32{508, 286}));
  // offDescription counts bytes from the start of the metafile, and nDescription counts UTF-16
  // units, not bytes.
  const auto* text = reinterpret_cast<const char16_t*>(emf.Bytes().data() + h.offDescription);
  // The explicit length is needed because the text contains nulls: 7 letters and a null, 4 letters
  // and a null, then the closing null make 14.
  EXPECT_EQ(std::u16string(text, h.nDescription), std::u16string(u"Penmoor\0Plan\0\0", 14));

  std::map<uint32_t, std::vector<int32_t>> mapping;
  // Parameters begin at byte 8, after the type and size. The map mode record is 12 bytes long and
  // has one parameter, so its second value is filled with 0. A later record of the same type
  // replaces an earlier one.
  for (const EmfRecord& r : emf.Records())
    if (r.type == EMR_SETWINDOWEXTEX || r.type == EMR_SETVIEWPORTEXTEX || r.type == EMR_SETMAPMODE)
      mapping[r.type] = {GetI32(r.bytes, 8), r.Size() >= 16 ? GetI32(r.bytes, 12) : 0};
  EXPECT_EQ(mapping[EMR_SETMAPMODE][0], MM_ANISOTROPIC);
  // The window is the whole device in hundredths of a millimetre, 508 * 100 by 286 * 100, and the
  // viewport is the same area in pixels. Keeping both as whole numbers leaves the ratio of 26.46
  // unrounded.
  EXPECT_EQ(mapping[EMR_SETWINDOWEXTEX], (std::vector<int32_t>{50800, 28600}));
  EXPECT_EQ(mapping[EMR_SETVIEWPORTEXTEX], (std::vector<int32_t>{1920, 1080}));

  // The drawing lies inside its frame: its device bounds in hundredths of
  // a millimetre end within the frame, and fill most of it.
  const double hundredthsPerPixel = 50800.0 / 1920;
  // The added pixel allows for device bounds being whole pixels, about 26.46 hundredths of a
  // millimetre each.
  EXPECT_LE(h.rclBounds.right * hundredthsPerPixel, h.rclFrame.right + hundredthsPerPixel);
  EXPECT_GE(h.rclBounds.right * hundredthsPerPixel, h.rclFrame.right * 0.97);
  EXPECT_GE(h.rclBounds.left, 0);

  const std::map<uint32_t, int> counts = EmfRecordCounts(emf);
  // The map is const, so operator[] is not available and a missing type has to be turned into 0 by
  // hand. The two squares need two fills.
  EXPECT_GE(counts.count(EMR_FILLPATH) ? counts.at(EMR_FILLPATH) : 0, 2);
  EXPECT_GE(counts.count(EMR_STROKEPATH) ? counts.at(EMR_STROKEPATH) : 0, 1);
}

// The calls leave the first pen held by a saved state while others replace it. Deleting it on
// replacement would make the later restore select a dead object.
TEST(EnhMetaFileWriter, KeepsEveryObjectAliveWhileASavedStateHoldsIt) {
  RecordingDeviceContext dc(MetafileKind::kEnhanced, kWideScreen);
  dc.SelectPen({PenStyle::Solid, 1, 0x0000FF});
  dc.SaveDC();
  dc.SelectPen({PenStyle::Solid, 2, 0x00FF00});
  // The second pen is in no saved state, so its slot may be freed here, whereas the first pen's
  // may not.
  dc.SelectPen({PenStyle::Solid, 3, 0xFF0000});
  dc.SaveDC();
  dc.SelectBrush({BrushKind::Solid, 0x123456});
  // A positive argument names a saved level, not a number of steps: level 1 drops both saves and
  // brings back the first pen.
  dc.RestoreDC(1);
  dc.SelectPen({PenStyle::Solid, 4, 0x000000});
  const POINT square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  dc.Polygon(square, 4);
  const EnhMetaFile emf = Parse(dc.Finish(RECT{0, 0, 100, 100}, u""));

  // Replays the object table: a created slot is free, a selected or
  // deleted one is live, and no deleted object is selected now or in a
  // saved state.
  std::set<uint32_t> live;
  // A select record carries just a slot, so the kind is remembered from creation. Selecting a pen
  // then replaces the pen in a state and leaves its brush alone.
  std::map<uint32_t, uint32_t> kindOf;
  // The last element is the current state and those before it are the saved ones, so the list
  // starts with one and must not become empty.
  std::vector<std::map<uint32_t, uint32_t>> states(1);
  for (const EmfRecord& r : emf.Records()) {
    // The first parameter, which is the slot for create, select and delete records and the signed
    // level for a restore. Shorter records, such as a save, have none.
    const uint32_t slot = r.Size() >= 12 ? GetU32(r.bytes, 8) : 0;
    switch (r.type) {
      case EMR_CREATEPEN:
      case EMR_CREATEBRUSHINDIRECT:
        EXPECT_FALSE(live.count(slot)) << "slot " << slot << " created twice";
        live.insert(slot);
        kindOf[slot] = r.type;
        break;
      case EMR_SELECTOBJECT:
        EXPECT_TRUE(live.count(slot)) << "slot " << slot << " selected dead";
        states.back()[kindOf[slot]] = slot;
        break;
      case EMR_DELETEOBJECT:
        EXPECT_TRUE(live.count(slot));
        // Looks through the saved states as well as the current one, since a restore would select
        // the object again.
        for (const auto& state : states)
          for (const auto& [kind, selected] : state) EXPECT_NE(selected, slot) << "slot " << slot << " still held";
        // The number is free again, so a later create record may reuse the slot.
        live.erase(slot);
        break;
      case EMR_SAVEDC: states.push_back(states.back()); break;
      case EMR_RESTOREDC: {
        const int32_t relative = static_cast<int32_t>(slot);
        // The record holds a relative level, below zero. Both checks are fatal because the resize
        // would otherwise drop the current state or wrap around.
        ASSERT_LT(relative, 0);
        ASSERT_LE(-relative, static_cast<int32_t>(states.size()) - 1);
        // After two saves there are 3 states, and a relative level of -2 leaves 1. The negative
        // value is converted to unsigned, and the sum wraps to the right count.
        states.resize(states.size() + relative);
        break;
      }
      default: break;
    }
  }
  EXPECT_EQ(states.size(), 1u);
  // Four pens and one brush are selected above, and the header's count also includes the reserved
  // handle 0.
  EXPECT_LE(emf.Header().nHandles, 10);
}

TEST(RecordingDeviceContext, WritesTextRunsAndRefusesWhatTheOldFormatLacks) {
  const FontSpec font{"Liberation Sans", 200, 0, 0, true, false, 0, 0};
  const int32_t spacings[3] = {100, 120, 90};
  const POINT corner[3] = {{0, 0}, {50, 50}, {0, 50}};

  RecordingDeviceContext enhanced(MetafileKind::kEnhanced, kWideScreen);
  enhanced.SelectFont(font);
  EXPECT_TRUE(enhanced.ExtTextOut(10, 20, "Ab\xE9", 3, spacings));
  const EnhMetaFile emf = Parse(enhanced.Finish(RECT{0, 0, 100, 100}, u""));
  bool sawText = false;
  for (const EmfRecord& r : emf.Records()) {
    if (r.type == EMR_EXTCREATEFONTINDIRECTW) {
      // The LOGFONT starts at byte 12, after the handle. Its height is negative to mean the
      // character height rather than the cell height; the weight follows at 28 and the face name
      // at 40.
      EXPECT_EQ(GetI32(r.bytes, 12), -200);
      EXPECT_EQ(GetU32(r.bytes, 28), 700u);
      EXPECT_EQ(GetU16(r.bytes, 40), 'L');
    }
    if (r.type != EMR_EXTTEXTOUTW) continue;
    sawText = true;
    const size_t text = kEmrExtTextOutTextOffset;
    EXPECT_EQ(GetI32(r.bytes, text), 10);
    EXPECT_EQ(GetI32(r.bytes, text + 4), 20);
    ASSERT_EQ(GetU32(r.bytes, text + 8), 3u);
    // Both offsets count from the start of the record, not from the text structure that holds
    // them.
    const uint32_t chars = GetU32(r.bytes, text + 12), dx = GetU32(r.bytes, text + 36);
    // Three UTF-16 units take 6 bytes and three 32-bit spacings take 12. The check is fatal so
    // that the reads below stay inside the record.
    ASSERT_TRUE(r.Holds(chars, 6) && r.Holds(dx, 12));
    EXPECT_EQ(GetU16(r.bytes, chars), u'A');
    EXPECT_EQ(GetU16(r.bytes, chars + 4), u'\u00E9');  // the Western code page's e acute
    EXPECT_EQ(GetI32(r.bytes, dx + 4), 120);
  }
  EXPECT_TRUE(sawText);

  RecordingDeviceContext old(MetafileKind::kWindows, kWideScreen);
  // The old format has no world transforms, so the call returns 0, the Windows value for failure,
  // and the transform after it is refused too.
  EXPECT_EQ(old.SetGraphicsMode(GraphicsMode::Advanced), 0);
  EXPECT_FALSE(old.ModifyWorldTransform(XFORM{2, 0, 0, 2, 0, 0}, WorldTransformMode::RightMultiply));
  old.BeginPath();
  old.MoveTo({0, 0});
  old.PolylineTo(corner, 3);
  old.EndPath();
  old.FillPath();
  old.SelectFont(font);
  old.ExtTextOut(10, 20, "Ab", 2, spacings);
  const std::vector<uint8_t> wmf = old.Finish(RECT{0, 0, 100, 100}, u"");
  std::map<uint16_t, int> counts;
  // The walk starts at 0 because Finish writes no placeable header; that is added for whole files.
  for (const WmfRecord& r : WmfRecords(wmf, 0)) {
    ++counts[r.function];
    if (r.function == META_EXTTEXTOUT) {
      // The old format stores y before x, then the count and the options. The text starts at byte
      // 8, its two letters fill up to 10, and the second spacing is therefore at 12.
      EXPECT_EQ(GetI16(r.params, 0), 20);
      EXPECT_EQ(GetI16(r.params, 2), 10);
      EXPECT_EQ(GetI16(r.params, 4), 2);
      EXPECT_EQ(r.params[8], 'A');
      EXPECT_EQ(GetI16(r.params, 12), 120);
    }
  }
  // The path bracket left nothing: the font, its selection, the text and
  // the end are all there is.
  EXPECT_EQ(counts.size(), 4u);
  // The size above counts kinds of records; these two checks make sure that the text and the font
  // were each written once.
  EXPECT_EQ(counts[META_EXTTEXTOUT], 1);
  EXPECT_EQ(counts[META_CREATEFONTINDIRECT], 1);
}

TEST(PlaceableMetaFileWriter, WritesTheHeaderInTwipsWithItsChecksum) {
  std::unique_ptr<CPicShape> group(RedAndBlueSquares());
  const Rect bounds = BoundsOf(*group);
  const std::vector<uint8_t> file = PlaceableMetaFileBytes(*group);
  ASSERT_GT(file.size(), kPlaceableHeaderSize + kWmfHeaderSize);
  const MetaBytes b(file);
  EXPECT_EQ(GetU32(b, 0), 0x9AC6CDD7u);
  EXPECT_EQ(GetU16(b, 4), 0);
  EXPECT_EQ(GetI16(b, 6), 0);
  EXPECT_EQ(GetI16(b, 8), 0);
  // The box starts at 0, 0, so its right and bottom edges are the width and height, in twips
  // because the header gives 1440 units per inch.
  EXPECT_EQ(GetI16(b, 10), bounds.xmax - bounds.xmin);
  EXPECT_EQ(GetI16(b, 12), bounds.ymax - bounds.ymin);
  EXPECT_EQ(GetU16(b, 14), 1440);
  EXPECT_EQ(GetU32(b, 16), 0u);
  uint16_t checksum = 0;
  // The checksum is the exclusive or of the ten 16-bit words before it, at bytes 0 to 18.
  for (size_t at = 0; at < 20; at += 2) checksum ^= GetU16(b, at);
  EXPECT_EQ(GetU16(b, 20), checksum);

  const std::vector<WmfRecord> records = WmfRecords(file, kPlaceableHeaderSize);
  std::map<uint16_t, int> counts;
  for (const WmfRecord& r : records) ++counts[r.function];
  // A fill may be written as either polygon record, so the two are added up before comparing with
  // the two squares.
  EXPECT_GE(counts[META_POLYGON] + counts[META_POLYPOLYGON], 2);
  EXPECT_GE(counts[META_POLYLINE], 1);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().function, META_EOF);
  for (const WmfRecord& r : records) {
    if (r.function == META_SETWINDOWEXT) {
      // The window extent also stores its parameters in reverse, height first.
      EXPECT_EQ(GetI16(r.params, 0), bounds.ymax - bounds.ymin);
      EXPECT_EQ(GetI16(r.params, 2), bounds.xmax - bounds.xmin);
    }
  }
}

// The header's box has signed 16-bit fields, at most 32767. Dividing by a divisor of 1440 keeps
// the units per inch a whole number.
TEST(PlaceableMetaFileWriter, DividesLargeDrawingsByTheSmallestDivisorOf1440ThatFits) {
  struct Case {
    int32_t size;  // twips, square side
    int16_t units;
    uint16_t unitsPerInch;
  };
  // The outline adds 10 twips on each side.
  const Case cases[] = {{32000, 32020, 1440}, {32760, 16390, 720}, {90000, 30007, 480}, {100000, 25005, 360}};
  // With the outline, 32020 fits undivided, while 32780 does not and is halved to 16390. For
  // 90020, half is 45010, still too large, and a third rounds to 30007. For 100020, a third is
  // 33340, so a quarter, 25005, is used with 1440 / 4 = 360.
  for (const Case& c : cases) {
    std::unique_ptr<CPicShape> group(SquaresShape({{0, 0, c.size, kStyleRed}}));
    const std::vector<uint8_t> file = PlaceableMetaFileBytes(*group);
    ASSERT_GT(file.size(), kPlaceableHeaderSize) << c.size;
    const MetaBytes b(file);
    EXPECT_EQ(GetI16(b, 10), c.units) << c.size;
    EXPECT_EQ(GetI16(b, 12), c.units) << c.size;
    EXPECT_EQ(GetU16(b, 14), c.unitsPerInch) << c.size;
  }
}

TEST(MetafileWriters, WriteAnEmptyDrawingAsOneInchAtTheOrigin) {
  const CPicShape empty;
  const std::vector<uint8_t> wmf = PlaceableMetaFileBytes(empty);
  ASSERT_GT(wmf.size(), kPlaceableHeaderSize);
  EXPECT_EQ(GetI16(MetaBytes(wmf), 10), 1440);
  EXPECT_EQ(GetI16(MetaBytes(wmf), 12), 1440);
  const EnhMetaFile emf = Parse(EnhMetaFileBytes(empty, "", kWideScreen));
  // One inch of 1440 twips plus the 20 twip margin on both sides gives 1480.
  EXPECT_EQ(emf.Header().rclFrame, (RECTL32{0, 0, FixMul(115598, 1480, 16), FixMul(115598, 1480, 16)}));
}

TEST(MetafileWriters, ReplaceAFileOnlyWhenTheNewOneIsWhole) {
  const TestFolder scratch("metafile-writer-");
  const std::filesystem::path& folder = scratch.Path();
  std::unique_ptr<CPicShape> group(RedAndBlueSquares());
  const std::string emf = (folder / "plan.emf").string();
  ASSERT_TRUE(WriteEnhMetaFile(emf, *group, "Penmoor"));
  EXPECT_TRUE(EnhMetaFile::Load(emf).has_value());
  ASSERT_TRUE(WritePlaceableMetaFile((folder / "plan.wmf").string(), *group));

  // A folder in the way cannot be replaced; one that is missing cannot
  // be written into. Neither leaves anything behind.
  std::filesystem::create_directory(folder / "taken.emf");
  // The new file cannot be renamed over a folder, so the call must fail and leave the folder as it
  // was.
  EXPECT_FALSE(WriteEnhMetaFile((folder / "taken.emf").string(), *group, "Penmoor"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.emf"));
  EXPECT_FALSE(WritePlaceableMetaFile((folder / "missing" / "plan.wmf").string(), *group));
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  // The three entries are plan.emf, plan.wmf and the folder taken.emf. A leftover temporary file,
  // or a "missing" folder made on the way, would raise the count.
  EXPECT_EQ(files, 3u);
}

}  // namespace
}  // namespace penmoor
