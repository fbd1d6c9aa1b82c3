// The colour file: the built-in colours as a golden file, a written file
// read back and checked by a reader made from the record layout alone,
// the files that give the built-in colours, and writes that fail without
// losing the file before them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/framework/archive.h"
#include "platform/framework/memory_stream.h"
#include "platform/storage/storage_error.h"
#include "shell/colours/color_file.h"
#include "tests/platform/settings/profile_home.h"

namespace penmoor {
namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// A path that cannot be opened gives an empty vector, not an error, because the iterator over a
// failed stream is at its end at once. A comparison of two missing files would therefore pass, so
// a caller that needs the file checks for emptiness first.
Bytes FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void PutFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes Written(CColorList& list) {
  MemoryStream stream;
  WriteColorList(list, stream);
  return stream.Bytes();
}

// Any one object as the file's only content.
Bytes WrittenObject(PersistentObject& object) {
  MemoryStream stream;
  Archive ar(stream, Archive::Mode::kStore);
  ar.WriteObject(&object);
  ar.Close();
  return stream.Bytes();
}

CColorList Defaults() {
  CColorList list;
  AddDefaultColors(list);
  return list;
}

// A solid colour, a colour without HLS, a gradient and a hatch.
CColorList Mixed() {
  // The values are picked to show a lost sign or a cut width in a round trip: an alpha of zero, a
  // negative render mode, negative matrix and parameter entries, and 32767, the top of a signed
  // 16-bit range.
  CColorList list;
  list.AddColor(0xFF123456, {1, 2, 3});
  list.AddColor(0x00ABCDEF, {});
  FillStyle gradient{};
  gradient.kind = kFillLinearGradient;
  gradient.flags = 0x21;
  gradient.colour = 0xFF0000FF;
  gradient.secondColour = 0xFFFF0000;
  gradient.renderMode = -3;
  gradient.matrix = {0x10000, -2, 3, 0x20000, -400, 500};
  gradient.params[0] = -7;
  gradient.params[3] = 32767;
  list.AddDef(std::make_unique<CColorDef>(gradient, ColorHls{10, 20, 30}));
  FillStyle hatch{};
  hatch.kind = kFillCrossHatchLines;
  hatch.colour = 0xFF00FF00;
  list.AddDef(std::make_unique<CColorDef>(hatch, ColorHls{40, 50, 60}));
  return list;
}

// The count is asserted first because the loop indexes both lists by the expected count. The
// assertion leaves this helper alone, so a caller carries on after a mismatch. Flags and render
// mode are compared separately, so the check does not rest on FillStylesEqual covering them.
void ExpectSameDefs(const CColorList& actual, const CColorList& expected) {
  ASSERT_EQ(actual.Count(), expected.Count());
  for (std::size_t i = 0; i < expected.Count(); ++i) {
    const CColorDef& a = *actual.GetDef(i);
    const CColorDef& e = *expected.GetDef(i);
    EXPECT_TRUE(FillStylesEqual(a.Fill(), e.Fill())) << i;
    EXPECT_EQ(a.Fill().flags, e.Fill().flags) << i;
    EXPECT_EQ(a.Fill().renderMode, e.Fill().renderMode) << i;
    EXPECT_EQ(a.Hls(), e.Hls()) << i;
  }
}

class ColourFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes that run at the same time from
    // sharing a colour file.
    folder_ = fs::temp_directory_path() / ("penmoor-colours-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    path_ = (folder_ / kColorFileName).string();
  }
  void TearDown() override {
    // The list is a global that outlives the fixture, so it is freed here to let the next test
    // start without one.
    FreeColorList();
    fs::remove_all(folder_);
  }

  // g_colorList as loading these bytes leaves it.
  void LoadBytes(const Bytes& bytes) {
    // Goes through a real file, so the load takes the same path as in the program. The assertion
    // on the global ends this helper only; the calling test goes on.
    PutFile(path_, bytes);
    LoadColorList(path_);
    ASSERT_NE(g_colorList, nullptr);
  }

  fs::path folder_;
  std::string path_;
};

TEST_F(ColourFileTest, TheBuiltInColoursWriteTheGoldenFile) {
  const Bytes golden = FileBytes(PENMOOR_COLOUR_GOLDEN);
  // FileBytes answers a missing golden file with no bytes, so this stops the test before it
  // compares against nothing.
  ASSERT_FALSE(golden.empty());
  LoadColorList(path_);  // no file: the built-in colours
  ASSERT_TRUE(SaveColorList(path_));
  EXPECT_EQ(FileBytes(path_), golden);
}

TEST_F(ColourFileTest, WriteReadWriteGivesTheSameBytes) {
  // Elements of an initializer list are const and Written takes a non-const reference, so the loop
  // variable is a copy.
  for (CColorList list : {Mixed(), Defaults()}) {
    const Bytes first = Written(list);
    MemoryStream stream(first);
    const std::unique_ptr<CColorList> read = ReadColorList(stream);
    ASSERT_NE(read, nullptr);
    ExpectSameDefs(*read, list);
    EXPECT_EQ(Written(*read), first);
  }
}

// Gives one definition in the text form that the layout reader's dump is compared with: four hex
// fields, then fourteen decimal ones. After its kind, the gradient of Mixed reads "21 ff0000ff
// ffff0000 -3". Fourteen ints with their spaces need at most 168 characters, so the 256-byte
// buffer holds the line.
std::string DumpLine(const CColorDef& def) {
  const FillStyle& f = def.Fill();
  const Matrix& m = f.matrix;
  char line[256];
  std::snprintf(line, sizeof line, "%02x %02x %08x %08x %d %d %d %d %d %d %d %d %d %d %d %d %d %d", f.kind,
                f.flags, f.colour, f.secondColour, f.renderMode, m.a, m.b, m.c, m.d, m.tx, m.ty, f.params[0],
                f.params[1], f.params[2], f.params[3], def.Hls().hue, def.Hls().saturation, def.Hls().lightness);
  return line;
}

// Failures are returned as text instead of being thrown, so they show up in the caller's string
// comparison. The path is put in single quotes for the shell and so must not contain one. The
// number appended is the raw wait status, in which an exit code of 1 reads as 256 on Linux.
std::string RunLayoutReader(const std::string& path) {
  const std::string command = std::string(PENMOOR_PYTHON) + " " + PENMOOR_COLOUR_LAYOUT + " dump '" + path + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return "cannot run " + command;
  std::string output;
  char chunk[512];
  while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, n);
  const int status = ::pclose(pipe);
  return status == 0 ? output : output + "exit status " + std::to_string(status);
}

TEST_F(ColourFileTest, AReaderMadeFromTheRecordLayoutReadsAWrittenFile) {
  g_colorList = new CColorList(Mixed());
  AddDefaultColors(*g_colorList);  // nothing: the list has colours
  for (int i = 0; i < 3; ++i) AddRgb(static_cast<uint8_t>(i * 100), 7, 255);
  ASSERT_TRUE(SaveColorList(path_));
  std::string expected;
  // The expected text comes from the list in memory, not from ReadColorList, so a mistake shared
  // by the writer and its own reader would still show.
  for (std::size_t i = 0; i < g_colorList->Count(); ++i) expected += DumpLine(*g_colorList->GetDef(i)) + "\n";
  EXPECT_EQ(RunLayoutReader(path_), expected);
}

// A list of one definition whose count says two, and a tag naming the
// definition read before as the second.
Bytes BackReferencingList() {
  // The archive numbers classes and objects in one sequence: the list's class is 1, the list 2,
  // the definition's class 3 and the definition 4. A tag of 4 therefore names an object already
  // read instead of starting a new one.
  CColorList one;
  one.AddColor(0xFF0000FF, {});
  Bytes bytes = Written(one);
  const std::size_t countAt = 2 + 2 + 2 + 10;  // new-class tag, schema, length, "CColorList"
  // The count is two bytes with the low one first, so changing this byte alone turns 1 into 2.
  bytes[countAt] = 2;
  bytes.insert(bytes.end() - 1, {4, 0});  // the definition's object index
  return bytes;
}

TEST_F(ColourFileTest, FilesWithoutAReadableListGiveTheBuiltInColours) {
  CColorList defaults = Defaults();
  const Bytes golden = Written(defaults);
  CColorList empty;
  struct Case {
    const char* what;
    Bytes bytes;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"foreign", {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n', 0xFF, 0xFF, 0, 0}},
      {"a null object", {0, 0}},
      {"a definition, not a list", WrittenObject(*Mixed().GetDef(0))},
      {"a list of another schema", {0xFF, 0xFF, 1, 0, 10, 0, 'C', 'C', 'o', 'l', 'o', 'r', 'L', 'i', 's', 't'}},
      {"a back reference", BackReferencingList()},
      {"a stored empty list", Written(empty)},
      {"a count past the entries", {0xFF, 0xFF, 0, 0, 10, 0, 'C', 'C', 'o', 'l', 'o', 'r', 'L', 'i', 's', 't',
                                    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  // The cuts fall in different parts of the file: 1 is inside the first tag, 20 is just after the
  // first definition's class tag (16 bytes of list header, 2 of count, 2 of tag), and 40 is inside
  // the first record, whose version byte is at 33. The last cut drops a single byte.
  for (std::size_t cut : {std::size_t{1}, std::size_t{20}, std::size_t{40}, golden.size() / 2, golden.size() - 1}) {
    cases.push_back({"truncated", Bytes(golden.begin(), golden.begin() + static_cast<std::ptrdiff_t>(cut))});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadBytes(c.bytes);
    ExpectSameDefs(*g_colorList, defaults);
    // The fixed number guards the comparison above, which would also pass if both lists were
    // empty.
    EXPECT_EQ(g_colorList->Count(), 44u) << c.what;
  }
  fs::remove(path_);
  LoadColorList(path_);
  ExpectSameDefs(*g_colorList, defaults);
}

TEST_F(ColourFileTest, OldRecordsAndTheLongCountLoad) {
  CColorList list;
  list.AddColor(0xFF00FF00, {1, 1, 1});
  list.AddColor(0xFFFFFFFF, {2, 2, 2});
  Bytes bytes = Written(list);
  const std::size_t countAt = 16;
  // Replaces the two-byte count with the long form: 0xFFFF as a marker, then the count 2 in four
  // bytes. The file grows by four bytes, so the offsets below add 6 for the count instead of 2.
  bytes.erase(bytes.begin() + countAt, bytes.begin() + countAt + 2);
  bytes.insert(bytes.begin() + countAt, {0xFF, 0xFF, 2, 0, 0, 0});
  // The first record's version byte follows the definition's class.
  const std::size_t versionAt = countAt + 6 + 2 + 2 + 2 + 9;
  // Confirms the computed offset, 16 + 6 + 2 + 2 + 2 + 9 = 37, before the bytes there are changed;
  // a shift in the layout stops the test here.
  ASSERT_EQ(bytes[versionAt], 1);
  bytes[versionAt] = 0;
  // A version 0 record carries no HLS, so its six bytes, 82 to 87, are cut out to match the
  // lowered version. The reader must then derive the HLS from the colour, which is why the first
  // definition is not expected to give back {1, 1, 1}. The second record stays at version 1 and
  // keeps its stored values.
  const std::size_t hlsAt = versionAt + 45;
  bytes.erase(bytes.begin() + hlsAt, bytes.begin() + hlsAt + 6);
  LoadBytes(bytes);
  ASSERT_EQ(g_colorList->Count(), 2u);
  EXPECT_EQ(g_colorList->GetDef(0)->Hls(), RgbToHls(0xFF00FF00));
  EXPECT_EQ(g_colorList->GetDef(1)->Hls(), (ColorHls{2, 2, 2}));
}

TEST_F(ColourFileTest, AFailedWriteKeepsTheFileBefore) {
  g_colorList = new CColorList(Mixed());
  ASSERT_TRUE(SaveColorList(path_));
  const Bytes before = FileBytes(path_);

  // More colours than the archive can number fail part way through.
  for (int i = 0; i < 40000; ++i) g_colorList->AddColor(0xFF000000 | static_cast<uint32_t>(i), {});
  EXPECT_FALSE(SaveColorList(path_));
  EXPECT_EQ(FileBytes(path_), before);

  // A disk that fills up after the first bytes.
  FreeColorList();
  g_colorList = new CColorList(Defaults());
  class FullDisk : public ByteSink {
   public:
    void Write(const uint8_t*, std::size_t) override { throw StorageError("colours", "disk full"); }
    void Finish() override {}
  };
  // The decorator drops the sink it is handed and puts one in its place whose Write throws.
  // SaveColorList has to turn that exception into a false result and leave the earlier file as it
  // was.
  const SinkDecorator full = [](std::unique_ptr<ByteSink>) -> std::unique_ptr<ByteSink> {
    return std::make_unique<FullDisk>();
  };
  EXPECT_FALSE(SaveColorList(path_, full));
  EXPECT_EQ(FileBytes(path_), before);
  // Counts the folder's entries; the one expected is the colour file itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << "no temporary is left";
}

TEST_F(ColourFileTest, NothingToWriteWithoutAList) {
  EXPECT_FALSE(SaveColorList(path_));
  EXPECT_FALSE(fs::exists(path_));
}

TEST(ColourFilePathTest, TheFileLivesBesideTheSettings) {
  const fs::path settings = Profile().FileName();
  // The file name is spelled out here, while the fixture above takes it from kColorFileName, so a
  // changed name is noticed.
  EXPECT_EQ(ColorFilePath(), (settings.parent_path() / "Tablo95.clr").string());
  EXPECT_EQ(settings.parent_path().filename(), "Larkspire Software");
}

}  // namespace
}  // namespace penmoor
