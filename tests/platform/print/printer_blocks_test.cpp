// The printer blocks documents store: choices survive the round trip,
// names are cut to their fields, and damaged blocks read as none.
#include "platform/print/printer_blocks.h"

#include <gtest/gtest.h>

namespace penmoor {
namespace {

// The paper's size is in tenths of a millimetre, 210 by 297 mm, and stays the same whatever paper
// code a test passes.
PrinterChoice Choice(std::string queue, int16_t orientation, int16_t paper, int16_t copies, int16_t source) {
  PrinterChoice c;
  c.queue = std::move(queue);
  c.orientation = orientation;
  c.paper = paper;
  c.paperWidth = 2100;
  c.paperLength = 2970;
  c.copies = copies;
  c.source = source;
  c.paperName = "A4";
  return c;
}

TEST(PrinterBlocksTest, ChoicesComeBackAsWritten) {
  const PrinterChoice choices[] = {
      Choice("office", kOrientPortrait, 9, 1, 0),
      Choice("plotter-upstairs", kOrientLandscape, kPaperUser, 12, kSourceUser + 1),
      // Longer than the device-mode's name field: the names block keeps it.
      Choice(std::string(60, 'q'), kOrientPortrait, 1, 3, 0),
  };
  for (const PrinterChoice& choice : choices) {
    // Each choice is split over two blocks, and decoding needs both. The comparison covers the
    // whole choice, so a field lost in either one shows up.
    const auto back = DecodePrinterBlocks(EncodeDevMode(choice), EncodeDevNames(choice));
    ASSERT_TRUE(back) << choice.queue;
    EXPECT_EQ(*back, choice) << choice.queue;
  }
}

TEST(PrinterBlocksTest, AFormNameIsCutToItsField) {
  PrinterChoice choice = Choice("office", kOrientPortrait, kPaperUser, 1, 0);
  choice.paperName = std::string(40, 'n');
  const auto back = DecodePrinterBlocks(EncodeDevMode(choice), EncodeDevNames(choice));
  ASSERT_TRUE(back);
  // The field has 32 bytes and the last is the terminator, so 31 of the 40 letters remain.
  EXPECT_EQ(back->paperName, std::string(31, 'n'));
}

TEST(PrinterBlocksTest, DamagedBlocksReadAsNoPrinter) {
  const PrinterChoice choice = Choice("office", kOrientPortrait, 9, 1, 0);
  const std::vector<uint8_t> mode = EncodeDevMode(choice);
  const std::vector<uint8_t> names = EncodeDevNames(choice);
  std::vector<uint8_t> wildOffset = names;
  // The names block opens with four 16-bit offsets, low byte first, and bytes 2 and 3 hold the
  // device's. This makes it 0x7FFF, or 32767, far past the end.
  wildOffset[2] = 0xFF;
  wildOffset[3] = 0x7F;
  std::vector<uint8_t> headerOffset = names;
  // An offset of 2 lies inside the block but points into the 8 bytes of offsets, where no name can
  // begin.
  headerOffset[2] = 2;
  headerOffset[3] = 0;
  struct Case {
    const char* name;
    std::vector<uint8_t> mode;
    std::vector<uint8_t> names;
  };
  // Each case damages one block and leaves the other whole, apart from the first. 60 bytes of
  // device mode end before the form name at byte 70, and 6 bytes of names don't even hold the four
  // offsets.
  const Case cases[] = {
      {"both empty", {}, {}},
      {"no names", mode, {}},
      {"short mode", std::vector<uint8_t>(mode.begin(), mode.begin() + 60), names},
      {"short names", mode, std::vector<uint8_t>(names.begin(), names.begin() + 6)},
      {"device past the end", mode, wildOffset},
      {"device inside the header", mode, headerOffset},
  };
  for (const Case& c : cases) EXPECT_FALSE(DecodePrinterBlocks(c.mode, c.names)) << c.name;
}

TEST(PrinterBlocksTest, AFormNameFillingItsFieldReadsAsTheThirtyOneBytesKept) {
  const PrinterChoice choice = Choice("office", kOrientPortrait, kPaperUser, 1, 0);
  std::vector<uint8_t> mode = EncodeDevMode(choice);
  // Fills all 32 bytes of the form name, 70 to 101. The reader has to stop at the field's end by
  // itself and still gives 31 letters, as the writer would have kept.
  std::fill(mode.begin() + 70, mode.begin() + 102, 'f');  // no terminator
  const auto back = DecodePrinterBlocks(mode, EncodeDevNames(choice));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->paperName, std::string(31, 'f'));
}

TEST(PrinterBlocksTest, AnUnterminatedNameStopsAtTheBlocksEnd) {
  std::vector<uint8_t> names = EncodeDevNames(Choice("office", kOrientPortrait, 9, 1, 0));
  // Swapping the last byte keeps the block's size but lets the port's name run up to its very end.
  // Reading must stop there, and the queue's name, which has its own terminator, is unaffected.
  names.pop_back();  // the port's terminator
  names.push_back('x');
  const auto back = DecodePrinterBlocks(EncodeDevMode(Choice("office", kOrientPortrait, 9, 0, 0)), names);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->queue, "office");
  EXPECT_EQ(back->copies, 1);  // none is one copy
}

}  // namespace
}  // namespace penmoor
