// Text runs and the text's record: how characters are cut into runs,
// styled runs through a saved and reopened page, runs from another
// producer, and damaged runs refused without reading past anything.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/document/document_page.h"
#include "model/document/page_stream_store.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "platform/fonts/char_set.h"
#include "platform/storage/compound_file.h"
#include "tests/model/text/text_fixtures.h"
#include "tests/support/byte_writer.h"
#include "tests/support/memory_archive.h"
#include "tests/support/page_fakes.h"

namespace penmoor {
namespace {

// Writes texts as runs into a memory archive and reads them back into an empty text, where the
// character codes must match. A run is a two-byte count, a style record and that many bytes of
// text, and a count of zero ends the list. RunLengths walks this chain and needs the size of the
// style record to step over it, so it suits texts of one style. The page test takes the longer
// way: it stores a page in a compound file, closes it and loads it into a second page, which needs
// the same stream name.
TextStyle ShiftJis() {
  TextStyle s = StyleWith("Arial", 240);
  s.charSet = kShiftJisCharSet;
  return s;
}

Bytes StyleRecord(const TextStyle& style) {
  // The record contains the face name, so its length depends on the style and is found by writing
  // one.
  MemoryArchive archive;
  style.Write(archive);
  return archive.Bytes();
}

// The byte counts of the runs, all of which carry the style given.
std::vector<int> RunLengths(const Bytes& runs, const TextStyle& style) {
  const size_t record = StyleRecord(style).size();
  std::vector<int> lengths;
  size_t at = 0;
  for (;;) {
    // The count is stored low byte first: 0x00 0x02 is 512. Reading with at() makes a list without
    // its closing zero throw instead of running past the end.
    const int n = runs.at(at) | runs.at(at + 1) << 8;
    at += 2;
    if (n == 0) break;
    lengths.push_back(n);
    at += record + n;
  }
  // Nothing may follow the zero count.
  EXPECT_EQ(at, runs.size());
  return lengths;
}

Bytes WrittenRuns(const CPicText& text) {
  MemoryArchive archive;
  // Leaves out the final paragraph mark. The text that reads the runs already has one and would
  // otherwise end up with two.
  text.WriteRuns(archive, 0, text.CharCount() - 1);
  return archive.Bytes();
}

std::vector<uint16_t> Codes(const CPicText& text) {
  std::vector<uint16_t> codes;
  for (const TextChar& c : text.chars) codes.push_back(c.code);
  return codes;
}

TEST(TextRunsTest, RunsAreCutAfterFiveHundredTwelveBytes) {
  const TextStyle style = StyleWith("Arial", 240);
  auto text = MakeText(std::string(600, 'x'), style);
  EXPECT_EQ(RunLengths(WrittenRuns(*text), style), (std::vector<int>{512, 88}));
}

TEST(TextRunsTest, ADoubleByteCharacterCanTakeARunToFiveHundredThirteenBytes) {
  const TextStyle style = ShiftJis();
  // The cut is decided between characters: after 511 bytes the run is still short of 512, so it
  // takes both bytes of the next character and ends at 513. The "b" is a literal of its own
  // because "\xA0b" would be read as one hex escape.
  auto text = MakeText(std::string(511, 'a') + "\x82\xA0" + "b", style);
  // Lead and trail byte become one code, 0x82 << 8 | 0xA0, at a single index.
  ASSERT_EQ(text->chars[511].code, 0x82A0);
  const Bytes runs = WrittenRuns(*text);
  EXPECT_EQ(RunLengths(runs, style), (std::vector<int>{513, 1}));

  CPicText back;
  MemoryArchive archive(runs);
  back.ReadRuns(archive);
  EXPECT_EQ(Codes(back), Codes(*text));
}

// Another producer may write one long run; its pieces never split a
// double-byte character.
TEST(TextRunsTest, LongRunsFromAnotherProducerAreReadInPieces) {
  const TextStyle style = ShiftJis();
  std::string bytes;
  // Gives 250 single bytes and 250 pairs, 750 bytes in one run, well over the 512 at which
  // WriteRuns cuts.
  for (int i = 0; i < 500; ++i) bytes += i % 2 == 0 ? "a" : "\x82\xA0";
  ByteWriter w;
  w.U16(static_cast<uint16_t>(bytes.size())).Append(StyleRecord(style)).Text(bytes).U16(0);

  CPicText read;
  MemoryArchive archive(w.bytes);
  read.ReadRuns(archive);
  auto expected = MakeText(bytes, style);
  EXPECT_EQ(Codes(read), Codes(*expected));
  EXPECT_EQ(read.StyleOf(0).CompareMask(style), kStyleAll);
}

TEST(TextRunsTest, DamagedRunsAreRefused) {
  const TextStyle style = StyleWith("Arial", 240);
  auto text = MakeText("some text\rin two styles", style);
  TextStyle bold = style;
  bold.bold = 1;
  // Splits the text into three runs, "some ", "text\rin" and the rest, so the cuts below also fall
  // between runs and inside later style records.
  text->ApplyStyleToRange(bold, kStyleBold, 5, 12);
  const Bytes runs = WrittenRuns(*text);
  // Covers each length from empty to one byte short. A list cut just behind its last run is
  // refused too, since the zero count is missing.
  for (size_t cut = 0; cut < runs.size(); ++cut) {
    SCOPED_TRACE(cut);
    CPicText read;
    MemoryArchive archive(Bytes(runs.begin(), runs.begin() + cut));
    EXPECT_THROW(read.ReadRuns(archive), ArchiveFormatError);
  }

  // More characters than a text holds.
  ByteWriter w;
  // 140 runs of 500 make 70000 characters, each run well formed in itself, so only the total can
  // be the reason to refuse.
  for (int i = 0; i < 140; ++i) w.U16(500).Append(StyleRecord(style)).Text(std::string(500, 'z'));
  w.U16(0);
  CPicText tooLong;
  MemoryArchive archive(w.bytes);
  EXPECT_THROW(tooLong.ReadRuns(archive), ArchiveFormatError);
  // The limit holds after the exception too: the reader stops before the text grows past it.
  EXPECT_LE(tooLong.CharCount(), kMaxTextChars);
}

class TextRecordTest : public ::testing::Test {
 protected:
  // Runs even when an assertion ends the test early, so the file does not stay behind.
  ~TextRecordTest() override { std::remove(path.c_str()); }

  void Name(CDocumentPage& page) {
    page.document = &doc;
    std::snprintf(page.streamName, sizeof page.streamName, "%s", "Page 1");
  }

  FakeApplication app;
  FakePageDocument doc;
  // The test's name is part of the path, so tests of this fixture don't share a file.
  std::string path = ::testing::TempDir() +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".pmr";
};

TEST_F(TextRecordTest, StyledRunsSurviveASaveAndReopen) {
  CDocumentPage saved;
  Name(saved);
  saved.root = new CPicShape();
  // release() gives up ownership, so the pointer can go into the page's tree below and still serve
  // for the comparison at the end.
  auto* text = MakeText("Plain, bold and big.\rSecond paragraph", StyleWith("Times New Roman", 240), 2000)
                   .release();
  TextStyle changed = text->StyleOf(0);
  changed.bold = 1;
  text->ApplyStyleToRange(changed, kStyleBold, 7, 11);
  changed.size = 480;
  changed.colour = 0xFF0000FF;
  // The style still has bold set from the step before. The mask limits the change to size and
  // colour, so "big" does not turn bold.
  text->ApplyStyleToRange(changed, kStyleSize | kStyleColour, 16, 19);
  changed.alignment = kAlignRight;
  text->ApplyStyleToRange(changed, kStyleAlignment, 21, text->CharCount());
  Matrix::SetTranslation(300, -40, text->matrix);
  text->SetAutoWidth(true);
  saved.root->InsertChild(text, InsertWhere::kFrontmost);
  // Auto width changes the frame, so the layout is brought up to date before the frame is stored
  // and later compared.
  text->EnsureLayout();
  {
    // The block ends the writer's use of the file before it is opened again for reading.
    CompoundFile file = CompoundFile::Create(path);
    Storage root = file.Root();
    StoragePageStreamStore(root).StorePage(saved);
    file.Commit();
  }

  CDocumentPage reopened;
  Name(reopened);
  {
    CompoundFile file = CompoundFile::Open(path, Access::kRead);
    Storage root = file.Root();
    StoragePageStreamStore(root).LoadPage(reopened);
  }
  auto* read = dynamic_cast<CPicText*>(reopened.root->frontmost);
  ASSERT_NE(read, nullptr);
  read->EnsureLayout();
  TextSnapshot want = TextSnapshot::Of(*text);
  TextSnapshot got = TextSnapshot::Of(*read);
  // The selection is not under test, but SameAs compares it, so both ends are set to the reopened
  // text's start. This matches only if that text has an empty selection.
  want.selStart = want.selEnd = got.selStart;
  EXPECT_TRUE(got.SameAs(want));
  EXPECT_EQ(read->matrix, text->matrix);
  EXPECT_TRUE(read->autoWidth);
  EXPECT_EQ(LineTexts(*read), LineTexts(*text));
}

}  // namespace
}  // namespace penmoor
