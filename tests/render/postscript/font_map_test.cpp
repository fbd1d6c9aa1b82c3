// The font map: map file lines, the PostScript names of installed fonts,
// and both lookups with their priorities.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/text/text_style.h"
#include "render/postscript/font_map.h"
#include "render/postscript/font_name_table.h"
#include "tests/render/postscript/name_table_builder.h"

namespace penmoor {
namespace {

// Fills a FontMap from map lines and from installed fonts, then searches it both ways: from a text
// style to a PostScript name and back. The helpers make styles and installed fonts with a name
// table of one record, and the lookup fixture mixes both sources so that their entries compete.
// The tables of cases hold each input beside its result, so most new rules need only a new row.
TextStyle StyleOf(const char* face, bool bold, bool italic) {
  TextStyle style;
  style.SetDefault();
  style.SetFaceName(face);
  style.bold = bold;
  style.italic = italic;
  return style;
}

// The second field joins the family with the style words: Arial in bold and italic becomes "Arial
// Bold Italic".
InstalledFontStyle Installed(const std::string& family, bool bold, bool italic) {
  return {family, family + (bold ? " Bold" : "") + (italic ? " Italic" : ""), bold, italic, "", 0};
}

// An installed font whose name table gives psName.
void AddInstalled(FontMap& map, const std::string& family, bool bold, bool italic, const std::string& psName) {
  // Platform 1, encoding 0, language 0 and name id 6 mark the Macintosh Roman English record of
  // the PostScript name, stored as one byte per character.
  map.AddInstalledFont(Installed(family, bold, italic), BuildNameTable({{1, 0, 0, 6, psName}}));
}

TEST(FontMapLines, WhatALineGivesAndWhatIsIgnored) {
  // 64 characters for the PostScript name and 32 for the face are refused; the rows with 63 and 31
  // show that one character fewer still passes.
  const std::string longName(64, 'N');
  const std::string longFace(32, 'f');
  const struct {
    std::string line;
    bool taken;
    // A null psName or face leaves that part of the row unchecked.
    const char* psName = nullptr;
    const char* face = nullptr;
    bool bold = false, italic = false;
    int8_t priority = 0;
  } cases[] = {
      {"Helvetica-Narrow=Arial/BI", true, "Helvetica-Narrow", "Arial", true, true, kMapLinePriority},
      {"Times-Roman=Times New Roman/D", true, "Times-Roman", "Times New Roman", false, false, kDefaultLinePriority},
      {"Courier=Courier New/", true, "Courier", "Courier New", false, false, kMapLinePriority},
      {"Odd=Face/xIyB", true, "Odd", "Face", true, true, kMapLinePriority},
      {"A=B=C/I", true, "A", "B=C", false, true, kMapLinePriority},
      {"; Helvetica=Arial/", false},
      {"Helvetica=Arial", false},
      {"Helvetica Arial/B", false},
      {"Helvetica/=Arial", false},
      {"=Arial/", false},
      {"Helvetica=/", false},
      {"Two Words=Arial/", false},
      {"Bad(Name=Arial/", false},
      {std::string(longName) + "=Arial/", false},
      {std::string(63, 'N') + "=Arial/", true, nullptr, "Arial", false, false, kMapLinePriority},
      {"Helvetica=" + longFace + "/", false},
      {"Helvetica=" + std::string(31, 'f') + "/", true, "Helvetica", nullptr, false, false, kMapLinePriority},
      {"H=A/" + std::string(260, 'x'), false},
      {std::string("Helvetica=Ar\0ial/", 17), false},
      {"Helvetica=Ar\tial/", false},
  };
  for (const auto& c : cases) {
    FontMapEntry entry{};
    ASSERT_EQ(ParseFontMapLine(c.line, entry), c.taken) << c.line;
    // For a refused line only the answer counts, not what entry holds.
    if (!c.taken) continue;
    if (c.psName) {
      EXPECT_EQ(entry.postScriptName, c.psName);
    }
    if (c.face) {
      EXPECT_EQ(entry.faceName, c.face);
    }
    EXPECT_EQ(entry.bold, c.bold) << c.line;
    EXPECT_EQ(entry.italic, c.italic) << c.line;
    EXPECT_EQ(entry.priority, c.priority) << c.line;
  }
}

TEST(FontMapLines, MapTextTakesCrLfLinesInOrder) {
  FontMap map;
  // The comment and the broken line add nothing, which leaves two entries in the order of the
  // text. The last line counts although no line end follows it.
  map.AddMapText("; fonts\r\nHelvetica=Arial/\r\nbroken line\r\nHelvetica-Bold=Arial/B");
  ASSERT_EQ(map.Entries().size(), 2u);
  EXPECT_EQ(map.Entries()[0].postScriptName, "Helvetica");
  EXPECT_EQ(map.Entries()[1].postScriptName, "Helvetica-Bold");
}

TEST(FontNames, NameTableRecordsAndTheMangledFallback) {
  const std::string tooLong(64, 'X');
  // The last usable record wins, and an unusable one after it does not displace it: First and Last
  // give Last, while Good and Has Blank give Good. Records with another name id, language or
  // Macintosh encoding are passed over. When none is left the face name is mangled, blanks to
  // underscores and parentheses to asterisks.
  const struct {
    std::vector<NameRecordFields> records;
    const char* expected;
  } cases[] = {
      {{{1, 0, 0, 6, "ArialMT"}}, "ArialMT"},
      {{{1, 0, 0, 6, "First"}, {1, 0, 0, 6, "Last"}}, "Last"},
      {{{1, 0, 0, 4, "Full Name"}, {1, 0, 1, 6, "French"}, {1, 1, 0, 6, "Japanese"}}, "My_Font_*Test*"},
      {{{0, 0, 0, 6, Utf16("UnicodeName")}}, "UnicodeName"},
      {{{3, 0, 0, 6, Utf16("SymbolName")}}, "SymbolName"},
      {{{1, 0, 0, 6, "Good"}, {1, 0, 0, 6, "Has Blank"}}, "Good"},
      {{{1, 0, 0, 6, tooLong}}, "My_Font_*Test*"},
      {{{1, 0, 0, 6, "Good"}, {1, 0, 0, 6, "Outside", 7, 4000}}, "Good"},
      {{{1, 0, 0, 6, "Cut", 200}}, "My_Font_*Test*"},
      {{{1, 0, 0, 6, "Br[ace"}}, "My_Font_*Test*"},
      {{}, "My_Font_*Test*"},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> table = BuildNameTable(c.records);
    EXPECT_EQ(GetPostScriptFontName(table.data(), table.size(), "My Font (Test)"), c.expected);
  }
  EXPECT_EQ(GetPostScriptFontName(nullptr, 0, "Plain"), "Plain");
  // The count says 200 records, yet the table stops after five bytes, inside its own six-byte
  // header. The fallback name has to come without any record being read.
  const std::vector<uint8_t> cut = {0, 0, 0, 200, 0};
  EXPECT_EQ(GetPostScriptFontName(cut.data(), cut.size(), "Short Table"), "Short_Table");
  // Mangling also cuts, so the fallback keeps to the length limit of a PostScript name.
  EXPECT_EQ(MangleFaceName(std::string(80, 'a')).size(), kMaxPostScriptName);
}

TEST(FontNames, ComparingPostScriptNames) {
  // 2 means equal names, where an underscore also matches a hyphen or a blank. 1 means that one
  // name is the start of the other, in either order, so an empty name gives 1 as well. 0 means
  // neither; case counts.
  const struct {
    const char *a, *b;
    int result;
  } cases[] = {
      {"Helvetica-Bold", "Helvetica-Bold", 2}, {"Helvetica_Bold", "Helvetica-Bold", 2},
      {"Helvetica Bold", "Helvetica_Bold", 2}, {"Times", "Times-Roman", 1},
      {"Times-Roman", "Times", 1},             {"", "Anything", 1},
      {"Times", "Tymes", 0},                   {"helvetica", "Helvetica", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ComparePostScriptNames(c.a, c.b), c.result) << c.a << " / " << c.b;
}

// Arial bold italic and plain Times New Roman come from both an installed font and a map line, so
// the lookups have to choose by priority.
class FontMapLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    AddInstalled(map, "Arial", false, false, "ArialMT");
    AddInstalled(map, "Arial", true, false, "Arial-BoldMT");
    AddInstalled(map, "Arial", true, true, "Arial-BoldItalicMT");
    AddInstalled(map, "Times New Roman", false, false, "TimesNewRomanPSMT");
    map.AddMapText(
        "Helvetica-Narrow=Arial/BI\n"
        "Times-Roman=Times New Roman/D\n"
        "Helvetica=Helvetica/\n"
        "Helvetica-BoldOblique=Helvetica/BI\n"
        "Helvetica-Bold=Helvetica/B\n");
  }
  FontMap map;
};

TEST_F(FontMapLookup, ExportPicksTheBestScoringEntry) {
  // An ordinary map line beats an installed font, and an installed font beats a line marked D. So
  // Arial bold italic exports as Helvetica-Narrow, but Times New Roman as TimesNewRomanPSMT and
  // not as Times-Roman. The face must match in case too; without a match the name is Courier and
  // the flags are 0.
  const struct {
    const char* face;
    bool bold, italic;
    const char* name;
    int16_t flags;
    bool matched;
  } cases[] = {
      {"Arial", true, true, "Helvetica-Narrow", kMapLinePriority, true},
      {"Arial", false, false, "ArialMT", kInstalledPriority, true},
      {"Arial", true, false, "Arial-BoldMT", kInstalledPriority, true},
      {"Times New Roman", false, false, "TimesNewRomanPSMT", kInstalledPriority, true},
      {"arial", false, false, "Courier", 0, false},
      {"Nothing Like It", false, false, "Courier", 0, false},
  };
  for (const auto& c : cases) {
    std::string name;
    // Starting from -1 shows that a failed lookup writes the 0 itself.
    int16_t flags = -1;
    EXPECT_EQ(map.MapFontToPostScript(StyleOf(c.face, c.bold, c.italic), name, &flags), c.matched) << c.face;
    EXPECT_EQ(name, c.name) << c.face << c.bold << c.italic;
    EXPECT_EQ(flags, c.flags) << c.face;
  }
  std::string name;
  // The flags are optional: a null pointer must be accepted.
  EXPECT_TRUE(map.MapFontToPostScript(StyleOf("Arial", false, false), name, nullptr));
}

TEST_F(FontMapLookup, ImportPrefersExactNamesThenPriority) {
  // Helvetica is also the start of Helvetica-Narrow, an earlier line of the same priority, so only
  // the preference for exact names leads to the face Helvetica. Times has no exact entry and
  // reaches Times-Roman by its start. Zapf matches nothing, yet the style is still filled in, with
  // Times New Roman.
  const struct {
    const char* psName;
    const char* face;
    bool bold, italic;
    bool matched;
  } cases[] = {
      {"Helvetica-Bold", "Helvetica", true, false, true},
      {"Helvetica_Bold", "Helvetica", true, false, true},
      {"Helvetica", "Helvetica", false, false, true},
      {"Times", "Times New Roman", false, false, true},
      {"ArialMT", "Arial", false, false, true},
      {"Zapf", "Times New Roman", false, false, false},
  };
  for (const auto& c : cases) {
    TextStyle style;
    EXPECT_EQ(map.MapPostScriptToFont(c.psName, style), c.matched) << c.psName;
    EXPECT_STREQ(style.faceName, c.face) << c.psName;
    EXPECT_EQ(style.bold != 0, c.bold) << c.psName;
    EXPECT_EQ(style.italic != 0, c.italic) << c.psName;
  }
}

TEST(FontMapInstalled, FontsWithoutATableRecordTakeFontconfigsNameBeforeTheMangledOne) {
  FontMap map;
  InstalledFontStyle type1 = Installed("Nimbus Sans", true, false);
  type1.postScriptName = "NimbusSans-Bold";
  map.AddInstalledFont(type1, {});
  InstalledFontStyle odd = Installed("Odd Face", false, false);
  // The blank makes this name unusable, so the family is mangled instead.
  odd.postScriptName = "Has Blank";
  map.AddInstalledFont(odd, {});
  InstalledFontStyle tabled = Installed("Tabled", false, false);
  tabled.postScriptName = "FromFontconfig";
  map.AddInstalledFont(tabled, BuildNameTable({{1, 0, 0, 6, "FromTable"}}));
  ASSERT_EQ(map.Entries().size(), 3u);
  EXPECT_EQ(map.Entries()[0].postScriptName, "NimbusSans-Bold");
  EXPECT_EQ(map.Entries()[1].postScriptName, "Odd_Face");
  EXPECT_EQ(map.Entries()[2].postScriptName, "FromTable");
}

TEST(FontMapInstalled, LongFamiliesAreLeftOut) {
  FontMap map;
  // A family of 32 characters drops the font whole; it is not cut to fit.
  map.AddInstalledFont(Installed(std::string(32, 'F'), false, false), {});
  map.AddInstalledFont(Installed("Short", false, false), {});
  ASSERT_EQ(map.Entries().size(), 1u);
  EXPECT_EQ(map.Entries()[0].postScriptName, "Short");
}

TEST(FontMapInstalled, TheSystemsFontsAreNamedFromTheirTables) {
  FontMap map;
  // These results depend on the machine: Liberation Sans has to be installed, while Nimbus Sans is
  // checked only if the lookup finds it.
  map.AddInstalledFonts(ScalableFontStyles());
  ASSERT_FALSE(map.Entries().empty());
  std::string name;
  ASSERT_TRUE(map.MapFontToPostScript(StyleOf("Liberation Sans", true, false), name, nullptr));
  EXPECT_EQ(name, "LiberationSans-Bold");
  // Type 1 faces have no tables; fontconfig names them.
  if (map.MapFontToPostScript(StyleOf("Nimbus Sans", true, false), name, nullptr)) {
    EXPECT_EQ(name, "NimbusSans-Bold");
  }
  for (const FontMapEntry& e : map.Entries()) EXPECT_TRUE(IsUsablePostScriptName(e.postScriptName)) << e.faceName;
}

}  // namespace
}  // namespace penmoor
