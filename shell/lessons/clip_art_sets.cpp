/*
 * Keeps a fixed table of named motif lists and lays one of them out as a single-page drawing. A
 * caller fetches a set by number and hands it to the builder, which sizes the document, works out
 * a grid three columns wide and gives BuildDrawingPages one function that puts each motif at the
 * centre of its cell. The table is built once and shared read-only, so references to its sets stay
 * valid while the program runs.
 */
#include "shell/lessons/clip_art_sets.h"

#include <algorithm>
#include <stdexcept>

#include "shell/lessons/drawing_pages.h"
#include "shell/lessons/lesson_palette.h"

namespace penmoor {
namespace {

constexpr uint32_t kRed = Rgb(0xD9, 0x3B, 0x3B);
constexpr uint32_t kPink = Rgb(0xF2, 0x8C, 0xB8);
constexpr uint32_t kOrange = Rgb(0xF2, 0x8A, 0x2E);
constexpr uint32_t kYellow = Rgb(0xF5, 0xD0, 0x2A);
constexpr uint32_t kGreen = Rgb(0x3C, 0x9D, 0x4E);
constexpr uint32_t kTeal = Rgb(0x2A, 0xA1, 0x98);
constexpr uint32_t kBlue = Rgb(0x2B, 0x7B, 0xB9);
constexpr uint32_t kPurple = Rgb(0x7D, 0x4C, 0xB0);
constexpr uint32_t kCloudWhite = Rgb(0xEE, 0xF3, 0xF8);
constexpr uint32_t kGrey = Rgb(0x9A, 0xA4, 0xAE);

using K = MotifKind;

// Three inches high; square, or four inches wide.
constexpr int32_t kSquareSide = 4320;
constexpr int32_t kLandscapeWidth = 5760;
constexpr int kColumns = 3;

// A set's number is its position here plus one, so the order matters: the header's constants pick
// sets by number, 4 being Basic Shapes and 5 Fish. The number of rows must match kClipArtSetCount,
// which is the only bound checked. A trailing true makes the page landscape.
const std::vector<ClipArtSet>& AllSets() {
  static const std::vector<ClipArtSet> sets = {
      {"Balloons", {{K::kBalloon, kRed}, {K::kBalloon, kBlue}, {K::kBalloon, kYellow}, {K::kBalloon, kGreen}}},
      {"Birthday", {{K::kBalloon, kPink}, {K::kStar, kYellow}, {K::kHeart, kRed}, {K::kBall, kBlue}}, true},
      {"Clouds", {{K::kCloud, kCloudWhite}, {K::kCloud, kGrey}, {K::kBall, kYellow}}, true},
      {"Basic Shapes",
       {{K::kBall, kRed}, {K::kStar, kYellow}, {K::kHeart, kPink}, {K::kLeaf, kGreen}, {K::kCloud, kCloudWhite},
        {K::kFlower, kPurple}},
       true},
      {"Fish", {{K::kFish, kOrange}, {K::kFish, kBlue}, {K::kFish, kYellow}, {K::kFish, kTeal}}},
      {"Flowers", {{K::kFlower, kPink}, {K::kFlower, kPurple}, {K::kFlower, kRed}, {K::kLeaf, kGreen}}},
      {"Garden", {{K::kFlower, kYellow}, {K::kLeaf, kGreen}, {K::kLeaf, kTeal}, {K::kFlower, kRed}}, true},
      {"Hearts", {{K::kHeart, kRed}, {K::kHeart, kPink}, {K::kHeart, kPurple}}, true},
      {"Leaves", {{K::kLeaf, kGreen}, {K::kLeaf, kOrange}, {K::kLeaf, kYellow}, {K::kLeaf, kRed}}},
      {"Night Sky", {{K::kStar, kYellow}, {K::kBall, kCloudWhite}, {K::kStar, kOrange}, {K::kCloud, kGrey}}, true},
      {"Ocean", {{K::kFish, kBlue}, {K::kBall, kCloudWhite}, {K::kFish, kOrange}, {K::kLeaf, kTeal}}, true},
      {"Party", {{K::kBalloon, kPurple}, {K::kStar, kPink}, {K::kBalloon, kOrange}, {K::kHeart, kRed}}},
      {"Playground", {{K::kBall, kRed}, {K::kBall, kBlue}, {K::kBall, kGreen}, {K::kBall, kYellow}}},
      {"Seasons", {{K::kFlower, kPink}, {K::kBall, kYellow}, {K::kLeaf, kOrange}, {K::kCloud, kCloudWhite}}, true},
      {"Stars", {{K::kStar, kYellow}, {K::kStar, kOrange}, {K::kStar, kBlue}, {K::kStar, kPurple}}},
      {"Valentines", {{K::kHeart, kRed}, {K::kFlower, kPink}, {K::kHeart, kPurple}}},
  };
  return sets;
}

}  // namespace

const ClipArtSet& ClipArtSetNumber(int number) {
  // Checked before the cast below: number 0 would otherwise wrap round to a huge index.
  if (number < 1 || number > kClipArtSetCount) throw std::out_of_range("no clip-art set " + std::to_string(number));
  return AllSets()[static_cast<size_t>(number - 1)];
}

void BuildClipArtSet(CTabloDoc& doc, const ClipArtSet& set) {
  const int32_t width = set.landscape ? kLandscapeWidth : kSquareSide;
  // Rounds up, so a part-filled row counts: 4 motifs give (4 + 2) / 3 = 2 rows, 3 give 1. The set
  // needs at least one motif, since zero rows would make the rowHeight division divide by zero.
  const int rows = (static_cast<int>(set.motifs.size()) + kColumns - 1) / kColumns;
  const int32_t cell = width / kColumns;
  const int32_t height = kSquareSide;
  Rect bounds;
  Rect::FromCoords(0, 0, width, height, bounds);
  doc.SetBounds(bounds);
  const int32_t rowHeight = height / rows;
  // The lambda captures locals by reference; that holds because BuildDrawingPages runs it before
  // returning.
  BuildDrawingPages(doc, {{set.name, [&](CPicShape& root) {
                             for (size_t i = 0; i < set.motifs.size(); ++i) {
                               const int column = static_cast<int>(i) % kColumns;
                               const int row = static_cast<int>(i) / kColumns;
                               // On a square page with 4 motifs, cell is 1440 and rowHeight 2160,
                               // so the motif at index 3 falls in column 0, row 1, with its centre
                               // at (720, 3240).
                               const Point centre{cell * column + cell / 2, rowHeight * row + rowHeight / 2};
                               // Sized by the shorter side of the cell so it fits both ways: 1440
                               // * 4 / 10 = 576 on that page. Multiplying first matters, as 4 / 10
                               // alone is 0 in integers.
                               PlaceMotif(root, set.motifs[i], centre, std::min(cell, rowHeight) * 4 / 10);
                             }
                           }}});
}

}  // namespace penmoor
