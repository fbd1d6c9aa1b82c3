// Data from other programs is not trusted: damaged data of every kind a
// paste reads is refused with a message, leaves the drawing and its undo
// steps as they were, and no flat-archive page behind.
#include <algorithm>
#include <cstring>

#include "model/document/tablo_cntr_item.h"
#include "platform/clipboard/picture_codec.h"
#include "tests/editing/clipboard/clipboard_fixture.h"

namespace penmoor {
namespace {

// Makes good clipboard data with real Copy commands, damages it a few bytes at a time, and pastes
// each damaged version as a lone format. SetUp stores the good bytes in copied and runs; the
// helpers here take their vector by value, so those originals stay whole from case to case. The
// second test changes the frame of a good metafile instead and compares the pasted sizes.
std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t keep) {
  bytes.resize(std::min(keep, bytes.size()));
  return bytes;
}

// Overwrites in place, so the length stays the same. The caller must keep at + with.size() within
// bytes, since std::copy checks nothing.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, size_t at, const std::vector<uint8_t>& with) {
  std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

// Replaces the first match. Both names need the same length, as CPicShape and CTabloDoc have with
// nine letters, so that the bytes after them keep their places and the class name is the one thing
// wrong.
std::vector<uint8_t> Renamed(std::vector<uint8_t> bytes, const std::string& from, const std::string& to) {
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  EXPECT_NE(at, bytes.end()) << from;
  if (at != bytes.end()) std::copy(to.begin(), to.end(), at);
  return bytes;
}

class ClipboardDamageTest : public ClipboardTest {
 public:
  void SetUp() override {
    ClipboardTest::SetUp();
    AddFilledSquare();
    AddText("Hello");
    ASSERT_TRUE(Choose("&Edit", kCmdEditCopy));
    // Read before the second Copy, which replaces what the clipboard holds.
    copied = Held();
    CPicText* edited = AddText("runs");
    View().BeginTextEdit(edited);
    Change([&] { edited->SetSelection(0, 4); });
    ASSERT_TRUE(Choose("&Edit", kCmdEditCopy));
    runs = *Held().Get(kFormattedTextFormat);
    View().BeginTextEdit(nullptr);
    DeleteAll();
  }
  const std::vector<uint8_t>& Copied(const char* format) { return *copied.Get(format); }

  DataObject copied;
  std::vector<uint8_t> runs;
};

TEST_F(ClipboardDamageTest, DamagedDataIsRefused) {
  const std::vector<uint8_t> bmp = DecodeToBmpFile(Copied(kPngFormat));
  // BMP fields are little-endian: FF FF FF 7F at offset 18 makes the width 2147483647, and FF FF
  // 00 00 at offset 14 makes the header size 65535.
  const struct {
    const char* name;
    const char* format;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty picture", kPictureFormat, {}},
      {"picture of the flag alone", kPictureFormat, {0}},
      {"picture cut short", kPictureFormat, Truncated(Copied(kPictureFormat), Copied(kPictureFormat).size() / 2)},
      {"picture of an unknown class", kPictureFormat, Renamed(Copied(kPictureFormat), "CPicShape", "CPicXhape")},
      {"picture of a class no object is", kPictureFormat, Renamed(Copied(kPictureFormat), "CPicShape", "CTabloDoc")},
      {"picture referring to nothing read", kPictureFormat, {0, 0x01, 0x00}},
      {"runs cut inside a run", kFormattedTextFormat, {0x05, 0x00}},
      {"runs without their end", kFormattedTextFormat, Truncated(runs, runs.size() - 2)},
      {"metafile of junk", kEmfFormat, Bytes("not a metafile at all, just words")},
      {"metafile cut short", kEmfFormat, Truncated(Copied(kEmfFormat), 120)},
      {"Windows metafile without its key", kWmfFormat, Patched(Copied(kWmfFormat), 0, {0, 0, 0, 0})},
      {"bitmap of junk", kBmpFormat, Bytes("BM and nothing a bitmap needs")},
      {"bitmap wider than its pixels", kBmpFormat, Patched(bmp, 18, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"bitmap header longer than the data", kBmpFormat, Patched(bmp, 14, {0xFF, 0xFF, 0, 0})},
      {"PNG of junk", kPngFormat, Bytes("\x89PNG but no more")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteAll();
    prompts.messages.clear();
    // Taken after DeleteAll, whose own change may add an undo step.
    const UndoRecord* newest = Page().undoList;
    // Holds the damaged format alone, so no intact format can be pasted in its place.
    DataObject data;
    data.Set(c.format, c.bytes);
    EXPECT_FALSE(PasteData(View(), data));
    EXPECT_TRUE(Children().empty());
    EXPECT_EQ(Page().undoList, newest);
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(g_flatArchivePage, nullptr);
  }
}

TEST_F(ClipboardDamageTest, AMetafileFramePast578MillimetresKeepsItsScale) {
  // The frame maps onto its own size in twips, so the objects keep their
  // size whatever the frame, as long as its conversion does not
  // overflow: 600 mm times 37154 passes 32 bits.
  const auto pastedSize = [this](const std::vector<uint8_t>& emf) {
    DeleteAll();
    DataObject data;
    data.Set(kEmfFormat, emf);
    EXPECT_TRUE(PasteData(View(), data));
    EXPECT_EQ(Children().size(), 1u);
    return Children().empty() ? Point{} : SizeOf(*Children().front());
  };
  std::vector<uint8_t> emf = Copied(kEmfFormat);
  const Point size = pastedSize(emf);
  // The EMF header keeps its frame at byte 24 as left, top, right, bottom in hundredths of a
  // millimetre.
  int32_t frame[4];
  std::memcpy(frame, emf.data() + 24, sizeof frame);
  // The height grows by the same factor as the width, so the frame keeps its proportions.
  const double grow = 60000.0 / (frame[2] - frame[0]);
  frame[2] = frame[0] + 60000;
  frame[3] = frame[1] + static_cast<int32_t>((frame[3] - frame[1]) * grow);
  std::memcpy(emf.data() + 24, frame, sizeof frame);
  const Point large = pastedSize(emf);
  // Allows 2 percent for rounding: a width of 1440 twips may differ by 28.
  EXPECT_NEAR(large.x, size.x, size.x / 50);
  EXPECT_NEAR(large.y, size.y, size.y / 50);
}

}  // namespace
}  // namespace penmoor
