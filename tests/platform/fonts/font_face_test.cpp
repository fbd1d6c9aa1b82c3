// The font layer against the Liberation faces installed with the build:
// their tables give the expected values (2048 units per em, so a face
// opened at height 2048 measures in font units).
#include "platform/fonts/font_face.h"

#include <gtest/gtest.h>

#include <string>

namespace penmoor {
namespace {

// A width of 0 leaves the face at its natural proportions. The result is null when no face can be
// opened, so callers check it before use.
std::unique_ptr<FontFace> OpenFace(const std::string& name, int32_t height, bool bold = false,
                                   bool italic = false, int32_t width = 0) {
  FontRequest request;
  request.faceName = name;
  request.height = height;
  request.bold = bold;
  request.italic = italic;
  request.width = width;
  return FontFace::Open(request);
}

TEST(FontFaceOpen, DocumentFaceNamesFindMetricCompatibleFaces) {
  struct Case {
    const char* name;
    bool bold;
    bool italic;
    const char* family;
    const char* style;
  } cases[] = {
      {"Arial", false, false, "Liberation Sans", "Regular"},
      {"Times New Roman", false, false, "Liberation Serif", "Regular"},
      {"Courier New", false, false, "Liberation Mono", "Regular"},
      {"Arial", true, false, "Liberation Sans", "Bold"},
      {"Times New Roman", false, true, "Liberation Serif", "Italic"},
      {"Times New Roman", true, true, "Liberation Serif", "Bold Italic"},
  };
  for (const Case& c : cases) {
    auto face = OpenFace(c.name, 240, c.bold, c.italic);
    ASSERT_NE(face, nullptr) << c.name;
    EXPECT_EQ(face->FamilyName(), c.family) << c.name;
    EXPECT_EQ(face->StyleName(), c.style) << c.name;
  }
}

// Which face is chosen depends on what is installed, so the test checks a property instead of a
// name: only in a fixed-pitch face should a narrow i and a wide W advance equally.
TEST(FontFaceOpen, UnknownNameFallsBackOnThePitchAndFamily) {
  FontRequest request;
  request.faceName = "No Such Face Anywhere";
  request.height = 240;
  request.pitchAndFamily = 0x30 | 0x2;  // modern, fixed pitch
  auto face = FontFace::Open(request);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->Advance('i'), face->Advance('W')) << face->FamilyName() << " is not monospaced";
}

// In a Windows logical font a negative height asks for a character height. Here it is refused just
// like zero, so callers must pass a positive value.
TEST(FontFaceOpen, HeightBelowOneOpensNothing) {
  EXPECT_EQ(OpenFace("Arial", 0), nullptr);
  EXPECT_EQ(OpenFace("Arial", -240), nullptr);
}

// Height means the em, not ascent plus descent: at 2048 Arial's two add up to 2288. Scaled values
// round to the nearest integer, so 1825 * 240 / 2048 = 213.9 gives 214 where truncation would give
// 213.
TEST(FontFaceMetrics, WinAscentDescentAndAverageWidthScaleWithTheHeight) {
  struct Case {
    const char* name;
    int32_t height;
    int32_t ascent, descent, avgCharWidth;
  } cases[] = {
      {"Arial", 2048, 1854, 434, 1187},
      {"Arial", 240, 217, 51, 139},  // 217.3, 50.9, 139.1
      {"Times New Roman", 2048, 1825, 443, 1124},
      {"Times New Roman", 240, 214, 52, 132},  // 213.9, 51.9, 131.7
  };
  for (const Case& c : cases) {
    auto face = OpenFace(c.name, c.height);
    ASSERT_NE(face, nullptr);
    const FontMetrics m = face->Metrics();
    EXPECT_EQ(m.ascent, c.ascent) << c.name << " at " << c.height;
    EXPECT_EQ(m.descent, c.descent) << c.name << " at " << c.height;
    EXPECT_EQ(m.avgCharWidth, c.avgCharWidth) << c.name << " at " << c.height;
    EXPECT_TRUE(m.hasOutlines);
  }
}

TEST(FontFaceAdvance, ByteCodesMeasureThroughTheCodePage) {
  auto face = OpenFace("Arial", 2048);
  ASSERT_NE(face, nullptr);
  int32_t widths[256];
  // Fills one entry for each byte code, so the array must have room for all 256.
  face->ByteAdvances(widths);
  EXPECT_EQ(widths['A'], 1366);
  EXPECT_EQ(widths['o'], 1139);
  EXPECT_EQ(widths[' '], 569);
  EXPECT_EQ(widths[0x80], 1139) << "0x80 is the euro sign in Windows-1252";
  // The single lookup and the table must agree, or text measured by one would not match text
  // measured by the other.
  EXPECT_EQ(face->Advance('A'), widths['A']);
}

TEST(FontFaceAdvance, HugeHeightsAndStretchedWidthsStayExact) {
  auto huge = OpenFace("Arial", 60000);
  ASSERT_NE(huge, nullptr);
  // The result is also above 32767, so it would not fit a signed 16-bit value.
  EXPECT_EQ(huge->Advance('W'), 56631) << "1933 * 60000 / 2048 = 56630.9 needs more than 16 bits";

  // Asking for twice the average width doubles every horizontal value.
  auto wide = OpenFace("Arial", 2048, false, false, 2 * 1187);
  ASSERT_NE(wide, nullptr);
  // The stretch is the requested width over the natural average, 2374 / 1187 = 2. It applies to
  // advances and kerning, while the ascent keeps its value.
  EXPECT_EQ(wide->Metrics().avgCharWidth, 2 * 1187);
  EXPECT_EQ(wide->Metrics().ascent, 1854);
  EXPECT_EQ(wide->Advance('A'), 2 * 1366);
  EXPECT_EQ(wide->Kerning('A', 'V'), 2 * -152);
}

// Negative amounts round to the nearest integer as well: -152 * 240 / 2048 = -17.8 gives -18. A
// pair without kerning, such as two o's, yields 0.
TEST(FontFaceKerning, KnownPairsComeFromTheKernTable) {
  struct Case {
    const char* name;
    int32_t height;
    char first, second;
    int32_t amount;
  } cases[] = {
      {"Arial", 2048, 'A', 'V', -152},
      {"Arial", 2048, 'T', 'o', -227},
      {"Arial", 240, 'A', 'V', -18},  // -17.8
      {"Times New Roman", 2048, 'A', 'V', -264},
      {"Times New Roman", 2048, 'T', 'o', -143},
      {"Arial", 2048, 'o', 'o', 0},
  };
  for (const Case& c : cases) {
    auto face = OpenFace(c.name, c.height);
    ASSERT_NE(face, nullptr);
    // The casts matter where char is signed: a code above 0x7F would otherwise turn negative
    // before it reached the lookup.
    EXPECT_EQ(face->Kerning(static_cast<uint8_t>(c.first), static_cast<uint8_t>(c.second)), c.amount)
        << c.name << " " << c.first << c.second << " at " << c.height;
  }
}

// The order is strict, by first code and then by second, so it also rules out duplicate pairs.
TEST(FontFaceKerning, PairsAreSortedNonZeroAndInByteCodes) {
  auto face = OpenFace("Arial", 240);
  ASSERT_NE(face, nullptr);
  const std::vector<KerningPair>& pairs = face->KerningPairs();
  ASSERT_GT(pairs.size(), 100u);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // Scaling can wipe out a small amount: 4 font units at height 240 come to 0.47, which rounds
    // to 0. Such a pair must not be in the list.
    EXPECT_NE(pairs[i].amount, 0);
    EXPECT_LT(pairs[i].first, 256);
    EXPECT_LT(pairs[i].second, 256);
    if (i > 0) {
      EXPECT_TRUE(pairs[i - 1].first < pairs[i].first ||
                  (pairs[i - 1].first == pairs[i].first && pairs[i - 1].second < pairs[i].second))
          << "pairs " << i - 1 << " and " << i << " out of order";
    }
  }
}

TEST(FontFaceTables, NameTableHoldsThePostScriptName) {
  auto face = OpenFace("Arial", 240);
  ASSERT_NE(face, nullptr);
  const std::vector<uint8_t> name = face->NameTable();
  // The table starts with six bytes: a format, the record count and the offset of the string
  // storage, each a big-endian 16-bit number.
  ASSERT_GE(name.size(), 6u);
  // The PostScript name (name id 6) in the Mac Roman record is plain bytes.
  const int count = name[2] << 8 | name[3];
  const int strings = name[4] << 8 | name[5];
  std::string found;
  for (int i = 0; i < count; ++i) {
    // Records are 12 bytes each and follow the six-byte header, so record 2 starts at byte 30.
    const uint8_t* r = name.data() + 6 + 12 * i;
    const int platform = r[0] << 8 | r[1], nameId = r[6] << 8 | r[7];
    // A string's offset counts from the string storage, not from the table's start, which is why
    // both offsets are added below.
    const int length = r[8] << 8 | r[9], offset = r[10] << 8 | r[11];
    // Platform 1 is Macintosh. The Windows records hold UTF-16, whose bytes would not compare
    // equal to the plain name.
    if (platform == 1 && nameId == 6) {
      found.assign(reinterpret_cast<const char*>(name.data()) + strings + offset, length);
    }
  }
  EXPECT_EQ(found, "LiberationSans");
  // A table that the font lacks comes back as an empty vector.
  EXPECT_TRUE(face->TableData(FontTag("zzzz")).empty());
}

}  // namespace
}  // namespace penmoor
