// The old-to-enhanced conversion: Windows-metafile records become the
// enhanced records that draw the same, in a frame the picture gives;
// pictures of no size and damaged metafiles are refused.
#include <gtest/gtest.h>

#include "platform/metafile/emf_records.h"
#include "platform/metafile/enh_metafile.h"
#include "platform/metafile/metafile_builder.h"
#include "platform/metafile/metafile_player.h"

namespace penmoor {
namespace {

// The extents are in hundredths of a millimetre, the unit of an enhanced metafile's frame, so they
// come back unchanged as the frame of the converted picture.
constexpr MetaFilePicture kPicture{MM_ANISOTROPIC, 2000, 1000};

// Each enhanced record as it plays, with the point it maps (0, 0) to.
struct PlayedRecord {
  uint32_t type;
  EmfRecord record;
  // A copy taken while the record plays, so later selections don't change what the test sees for
  // this record.
  DcState state;
};

class Recorder : public MetafileRecordHandler {
 public:
  void OnRecord(const EmfRecord& r, const MetafilePlayer& player) override {
    played.push_back({r.type, r, player.State()});
    // Pushed in step with played: the same index in both lists belongs to the same record, and the
    // transform check relies on that.
    toOutput.push_back(player.RecordToOutput());
  }
  std::vector<PlayedRecord> played;
  std::vector<Affine> toOutput;
};

// Gives the first record of the type, or null if none was played. The pointer goes into r.played,
// so it holds only while nothing more is recorded.
const PlayedRecord* Find(const Recorder& r, uint32_t type) {
  for (const PlayedRecord& p : r.played)
    if (p.type == type) return &p;
  return nullptr;
}

TEST(ConvertWindowsMetaFile, RecordsBecomeTheirEnhancedForms) {
  const Point tri[] = {{0, 0}, {100, 0}, {50, 50}};
  WmfBuilder w;
  w.Record(META_SETMAPMODE, {MM_ANISOTROPIC}).Record(META_SETWINDOWORG, {0, 0});
  w.Record(META_SETWINDOWEXT, {500, 1000});  // y, x
  // Objects get the lowest free slot in the order they are made: the pen 0, the brush 1, the font
  // 2. The selections below go by these numbers.
  w.CreatePen(PS_SOLID, 3, 0x0000FF).CreateBrush(BS_SOLID, 0x00FF00).CreateFont(-40, "Sans");
  w.Record(META_SELECTOBJECT, {0}).Record(META_SELECTOBJECT, {1}).Record(META_SELECTOBJECT, {2});
  // Deleting the green brush frees slot 1 while pen and font keep theirs. The new brush must land
  // there, and it has to be selected again to take effect; a converter that only counted upwards
  // would give it slot 3.
  w.Record(META_DELETEOBJECT, {1}).CreateBrush(BS_NULL, 0);  // takes slot 1 again
  w.Record(META_SELECTOBJECT, {1});
  w.Poly(META_POLYGON, tri).Record(META_RECTANGLE, {40, 30, 20, 10});  // bottom, right, top, left
  w.Record(META_ARC, {1, 2, 3, 4, 40, 30, 20, 10});  // end y, x, start y, x, then the box
  // The escape has no counterpart that the test looks for. It stands before the text to show that
  // the records after it still come through.
  w.Record(META_ESCAPE, {15, 0}).TextOut(7, 8, "abc");
  std::optional<EnhMetaFile> emf = ConvertWindowsMetaFile(w.Finish(), kPicture);
  ASSERT_TRUE(emf);
  EXPECT_EQ(emf->Header().rclFrame, (RECTL32{0, 0, 2000, 1000}));
  Recorder r;
  // The target has the size of the picture, so the transforms checked below contain the window's
  // scaling and nothing else.
  MetafilePlayer player(*emf, {0, 0, 2000, 1000});
  player.Play(r);

  const PlayedRecord* polygon = Find(r, EMR_POLYGON16);
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(*ReadPolyPoints(polygon->record), (std::vector<Point>{{0, 0}, {100, 0}, {50, 50}}));
  EXPECT_EQ(polygon->state.pen.width, 3);
  EXPECT_EQ(polygon->state.pen.color, 0x0000FFu);
  EXPECT_EQ(polygon->state.brush.style, BS_NULL) << "the brush made in the freed slot";
  EXPECT_EQ(polygon->state.font.height, -40);
  EXPECT_EQ(polygon->state.font.faceName, u"Sans");
  // The window of 1000 x 500 units fills the 2000 x 1000 picture.
  const Affine& m = r.toOutput[size_t(polygon - r.played.data())];
  // Both scales are 2: 1000 units across become 2000, and 500 down become 1000. Extents read in
  // the wrong order would give 4 and 1.
  EXPECT_NEAR(m.a * 1000, 2000, 1e-6);
  EXPECT_NEAR(m.d * 500, 1000, 1e-6);

  const PlayedRecord* box = Find(r, EMR_RECTANGLE);
  ASSERT_NE(box, nullptr);
  // The old record lists its parameters backwards, 40, 30, 20, 10, and the box must come out as
  // left 10, top 20, right 30, bottom 40.
  EXPECT_EQ(*ReadBox(box->record), (RECTL32{10, 20, 30, 40}));
  const PlayedRecord* arc = Find(r, EMR_ARC);
  ASSERT_NE(arc, nullptr);
  const ArcRecord a = *ReadArc(arc->record);
  EXPECT_EQ(a.box, (RECTL32{10, 20, 30, 40}));
  // Of 1, 2, 3, 4 the first pair is the end and the second the start, each with y before x, so the
  // start is (4, 3) and the end (2, 1).
  EXPECT_EQ(a.start, (Point{4, 3}));
  EXPECT_EQ(a.end, (Point{2, 1}));
  const PlayedRecord* text = Find(r, EMR_EXTTEXTOUTA);
  ASSERT_NE(text, nullptr);
  // Ahead of the reference point stand 8 bytes of type and size, 16 of bounds, 4 of graphics mode
  // and two scales of 4 bytes each, which makes 36. The point takes 8 bytes, and the character
  // count follows at 44.
  EXPECT_EQ(GetI32(text->record.bytes, 36), 7);
  EXPECT_EQ(GetI32(text->record.bytes, 40), 8);
  EXPECT_EQ(GetU32(text->record.bytes, 44), 3u);
}

TEST(ConvertWindowsMetaFile, RefusesPicturesOfNoSizeAndBadHeaders) {
  // A metafile that draws nothing still converts, so the refusals below come from the changed size
  // or header alone.
  const std::vector<uint8_t> wmf = WmfBuilder().Record(META_SAVEDC).Finish();
  EXPECT_TRUE(ConvertWindowsMetaFile(wmf, kPicture));
  for (MetaFilePicture bad : {MetaFilePicture{MM_ANISOTROPIC, 0, 1000}, MetaFilePicture{MM_ANISOTROPIC, 1000, -5},
                              MetaFilePicture{MM_ANISOTROPIC, 1000, 2'000'000'000}})
    EXPECT_FALSE(ConvertWindowsMetaFile(wmf, bad)) << bad.xExt << " x " << bad.yExt;
  std::vector<uint8_t> badHeader = wmf;
  SetU16(badHeader, 2, 4);  // header size in words
  EXPECT_FALSE(ConvertWindowsMetaFile(badHeader, kPicture));
  // Ten bytes end inside the header, which takes 18.
  EXPECT_FALSE(ConvertWindowsMetaFile(std::span(wmf).first(10), kPicture));
}

TEST(ConvertWindowsMetaFile, ADamagedRecordEndsThePicture) {
  const Point tri[] = {{0, 0}, {100, 0}, {50, 50}};
  std::vector<uint8_t> wmf = WmfBuilder().Poly(META_POLYGON, tri).Poly(META_POLYLINE, tri).Finish();
  // Record sizes count 16-bit words, so the first record's size is doubled to get the byte offset
  // of the second, the polyline.
  const size_t second = kWmfHeaderSize + 2 * GetU32(wmf, kWmfHeaderSize);
  SetU32(wmf, second, 0x7FFFFFFF);  // past the end
  std::optional<EnhMetaFile> emf = ConvertWindowsMetaFile(wmf, kPicture);
  // The damage doesn't fail the conversion: the polygon before it is kept, and the picture ends
  // there.
  ASSERT_TRUE(emf);
  Recorder r;
  MetafilePlayer(*emf, {0, 0, 10, 10}).Play(r);
  EXPECT_NE(Find(r, EMR_POLYGON16), nullptr);
  EXPECT_EQ(Find(r, EMR_POLYLINE16), nullptr);

  // A polygon claiming more points than its record holds is left out.
  std::vector<uint8_t> claims = WmfBuilder().Poly(META_POLYGON, tri).Finish();
  // The point count comes right after the record's size and function. The size stays correct here,
  // so only the count contradicts the three points present.
  SetU16(claims, kWmfHeaderSize + kWmfRecordPrefix, 500);
  emf = ConvertWindowsMetaFile(claims, kPicture);
  ASSERT_TRUE(emf);
  Recorder r2;
  MetafilePlayer(*emf, {0, 0, 10, 10}).Play(r2);
  EXPECT_EQ(Find(r2, EMR_POLYGON16), nullptr);
}

}  // namespace
}  // namespace penmoor
