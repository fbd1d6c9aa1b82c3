// A saved drawing read by an independent compound-file reader (the
// olefile library of the system's Python): the streams must be there and
// "Contents" must decode, field by field, to what the document held.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "model/document/document_page.h"
#include "model/document/tablo_doc.h"
#include "tests/model/document/olefile_script.h"
#include "tests/support/shape_fixtures.h"

namespace penmoor {
namespace {

using Fields = OlefileFields;

// PENMOOR_OLEFILE_SCRIPT is a macro holding the script's path. The returned output mixes normal
// and error text, so a Python error shows up in the failure message.
ScriptRun RunContentsScript(const std::filesystem::path& file) {
  return RunOlefileScript(PENMOOR_OLEFILE_SCRIPT, file.string());
}

// Writes the numbers in the form the script prints lists, with a comma before each but the first:
// {0, 1, 2} becomes "0,1,2".
std::string Join(std::initializer_list<int32_t> values) {
  std::string text;
  for (int32_t v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
  return text;
}

// Gives each test its own temporary folder and removes it with its contents afterwards.
class OlefileReaderTest : public ::testing::Test {
 protected:
  OlefileReaderTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "olefile_reader_XXXXXX").string();
    // mkdtemp replaces the X characters inside the string it is given, which is why it gets the
    // writable buffer. On failure the folder stays empty, so the test can report it and the
    // destructor removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
  }
  ~OlefileReaderTest() override {
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
};

// page 1: two crossing strokes; page 2, current: a closed curve.
TEST_F(OlefileReaderTest, SavedDocumentDecodesFieldByField) {
  ASSERT_FALSE(folder.empty()) << "no temporary folder";
  CTabloDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  CDocumentPage* first = doc.firstPage;
  first->root->InsertChild(ShapeWithStrokes({"0,0 400,400", "0,400 400,0"}), InsertWhere::kFrontmost);
  auto* second = new CDocumentPage();
  // Init comes first because it gives the page its root, which the next line adds to.
  second->Init(doc);
  second->root->InsertChild(ShapeWithStrokes({"0,0 c 100,-80 200,0 200,200 0,0"}),
                            InsertWhere::kFrontmost);
  doc.InsertPageAfter(second, first);
  doc.SetCurrentPage(second);
  doc.gridFlags = kGridVertical | kGridHorizontal;
  doc.SetBounds(Rect{0, 10800, 0, 14400});
  // These bytes must come back in order as the hex text "444d0102ff", with the leading zeros of
  // 0x01 and 0x02 kept.
  doc.printSettings.devMode = {0x44, 0x4D, 0x01, 0x02, 0xFF};
  // The space in the name checks that the path reaches the script as one argument; the command
  // puts it in single quotes.
  const std::filesystem::path file = folder / "two pages.pmr";
  ASSERT_TRUE(doc.DoSave(file.string(), true)) << doc.LastError();

  // The status is what pclose returns, so it is 0 only if the interpreter started and the script
  // ended without an error.
  const ScriptRun run = RunContentsScript(file);
  ASSERT_EQ(run.status, 0) << kSystemPython << " could not read the file:\n" << run.output;

  const PrintSettings& ps = doc.printSettings;
  // The tags follow the archive's numbering of classes and objects from 1. 0xffff announces a
  // class not seen before, 0x8001 is the high bit plus class index 1, and 0x0000 ends a list. Page
  // 2 becomes index 3, which is why the current page is written as the bare reference 0x0003.
  // Storing another object ahead of the pages would shift these numbers.
  const Fields expected = {
      {"streams", "Contents,Page 1,Page 2"},
      {"version", "10"},
      {"items_end.tag", "0x0000"},
      {"page.1.tag", "0xffff"},
      {"page.1.schema", "1"},
      {"page.1.class", "CDocumentPage"},
      {"page.1.record_version", "1"},
      {"page.1.stream", first->streamName},
      {"page.1.display", first->displayName},
      // The class took index 1 and page 1 index 2.
      {"page.2.tag", "0x8001"},
      {"page.2.class", "CDocumentPage"},
      {"page.2.record_version", "1"},
      {"page.2.stream", second->streamName},
      {"page.2.display", second->displayName},
      {"pages_end.tag", "0x0000"},
      {"next_page_number", std::to_string(doc.nextPageNumber)},
      {"next_item_number", std::to_string(doc.nextItemNumber)},
      {"current_page.tag", "0x0003"},
      {"current_page.refers_to", "Page 2"},
      {"grid_flags", "3"},
      {"bounds", "0,10800,0,14400"},
      {"grid_spacing", std::to_string(doc.gridSpacing)},
      {"display_quality", std::to_string(doc.displayQuality)},
      {"rulers_shown", std::to_string(doc.rulersShown)},
      {"page_tabs_shown", std::to_string(doc.pageTabsShown)},
      {"margins", Join({ps.marginLeft, ps.marginRight, ps.marginTop, ps.marginBottom})},
      {"print_flags",
       Join({ps.centerHorizontally, ps.centerVertically, ps.fitOnOnePage, ps.noPostScript})},
      {"print_scale", std::to_string(ps.scale)},
      {"devmode", "444d0102ff"},
      {"devnames", ""},
      {"bytes_left", "0"},
      {"Page 1.version", "0"},
      {"Page 1.root.tag", "0xffff"},
      {"Page 1.root.schema", "1"},
      {"Page 1.root.class", "CPicShape"},
      {"Page 2.version", "0"},
      {"Page 2.root.tag", "0xffff"},
      {"Page 2.root.schema", "1"},
      {"Page 2.root.class", "CPicShape"},
  };
  // Whole maps are compared, so an extra field from the script fails the test just as a missing or
  // different one does.
  EXPECT_EQ(ParseOlefileFields(run.output), expected) << run.output;
}

}  // namespace
}  // namespace penmoor
