// Bitmap export: the dialog offscreen, the settings it keeps, every format
// as netpbm and ImageMagick read the written file, the resolution stored,
// the size limits and a file that cannot be written.
#include "shell/frames/export_bitmap_dialog.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "model/objects/pic_bitmap.h"
#include "model/objects/pic_shape.h"
#include "shell/app/settings_keys.h"
#include "shell/frames/editor_strings.h"
#include "tests/platform/settings/profile_home.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/support/pnm_tools.h"

namespace penmoor {
namespace {

// Controls carry their numeric id as decimal text in the object name, so id 1005 would be looked
// up as "1005". The result is null when no child has both that name and type T, so callers check
// it before use.
template <typename T>
T* Control(QWidget& dialog, int32_t id) {
  return dialog.findChild<T*>(QString::number(id));
}

TEST(ExportBitmapDialog, ListsItsChoicesAndKeepsTypedText) {
  CExportBitmapDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "Export Bitmap");
  auto* format = Control<QComboBox>(dialog, kIdExportFormat);
  auto* resolution = Control<QComboBox>(dialog, kIdExportResolution);
  auto* smooth = Control<QCheckBox>(dialog, kIdExportSmooth);
  ASSERT_TRUE(format && resolution && smooth && Control<QPushButton>(dialog, kIdExportHelp));
  QStringList formats, resolutions;
  for (int i = 0; i < format->count(); ++i) formats << format->itemText(i);
  for (int i = 0; i < resolution->count(); ++i) resolutions << resolution->itemText(i);
  EXPECT_EQ(formats, (QStringList{"8 bit grayscale", "8 bit color", "24 bit color", "32 bit color  w/ alpha"}));
  EXPECT_EQ(resolutions, (QStringList{"Screen", "72", "150", "300"}));
  EXPECT_EQ(smooth->text(), "&Smooth");
  // Before SetChoices nothing is selected: index -1, empty text and an unticked box. The starting
  // values come from the caller, not the dialog.
  const BitmapExportChoices fresh = dialog.Choices();
  EXPECT_EQ(fresh.format, -1);
  EXPECT_EQ(fresh.resolution, "");
  EXPECT_EQ(fresh.smooth, 0);

  // Smooth is a check state rather than a bool: 2 is ticked and 0 is not. "150" is the third entry
  // of the list, hence index 2.
  dialog.SetChoices({1, "150", 2});
  EXPECT_EQ(format->currentIndex(), 1);
  EXPECT_EQ(resolution->currentIndex(), 2);
  EXPECT_TRUE(smooth->isChecked());
  // 600 is not in the list, so Choices has to read the edit text and not the selected entry. The
  // count of 4 below shows that typing adds no entry.
  resolution->lineEdit()->setText("600");
  const BitmapExportChoices typed = dialog.Choices();
  EXPECT_EQ(typed.resolution, "600");
  EXPECT_EQ(resolution->count(), 4);
  dialog.SetChoices({3, "450", 0});
  EXPECT_EQ(dialog.Choices().resolution, "450");
}

// Answers the dialog with fixed choices, or cancels.
class FixedChoices final : public ExportBitmapPrompt {
 public:
  // The constructor installs this object as the prompt and the destructor clears it to null
  // instead of putting back an earlier one. Two of these must therefore not overlap in one scope.
  explicit FixedChoices(std::optional<BitmapExportChoices> answer) : answer_(std::move(answer)) {
    SetExportBitmapPrompt(this);
  }
  ~FixedChoices() { SetExportBitmapPrompt(nullptr); }
  // Records what the export offered before answering, so a test can check the starting values even
  // when the answer is an empty optional, which stands for Cancel.
  std::optional<BitmapExportChoices> Ask(const BitmapExportChoices& shown) override {
    asked.push_back(shown);
    return answer_;
  }
  std::vector<BitmapExportChoices> asked;

 private:
  std::optional<BitmapExportChoices> answer_;
};

// A group holding one 4 x 2 picture of four colours, an inch by half an inch.
struct PictureGroup {
  PictureGroup() {
    auto* bitmap = new CPicBitmap();
    bitmap->image.Create(4, 2, kImage32Bit);
    const uint32_t colours[8] = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF, 0x808080, 0xFFFF00, 0x00FFFF};
    // Four 32-bit pixels fill a row of 16 bytes with no padding, so one running index covers both
    // rows: 0 to 3 are the first and 4 to 7 the second.
    for (int i = 0; i < 8; ++i) reinterpret_cast<uint32_t*>(bitmap->image.bits)[i] = colours[i];
    // The order is xmin, xmax, ymin, ymax in twips, 1440 to the inch.
    bitmap->image.frame = {0, 1440, 0, 720};
    root.InsertChild(bitmap, InsertWhere::kFrontmost);
  }
  CPicShape root;
};

class ExportBitmapTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    // The message checks compare against EditorStringText, so the strings must be registered
    // before a test body runs.
    RegisterEditorStrings();
  }
  ScratchFolder folder{"penmoor-export"};
  ScriptedPrompts prompts;
  PictureGroup group;
};

TEST_F(ExportBitmapTest, SettingsAreShownAndStoredOnOkOnly) {
  Profile profile;
  const std::string path = folder.File("out.bmp");
  {
    // The inner scopes matter: cancel has to be gone before ok installs itself, or its destructor
    // would clear the newer prompt.
    FixedChoices cancel(std::nullopt);
    EXPECT_FALSE(ExportBitmapFile(path, group.root, profile));
    ASSERT_EQ(cancel.asked.size(), 1u);
    // With nothing stored yet, the dialog is offered 24 bit colour, screen resolution and
    // smoothing.
    EXPECT_EQ(cancel.asked[0].format, 2);
    EXPECT_EQ(cancel.asked[0].resolution, "Screen");
    EXPECT_EQ(cancel.asked[0].smooth, 2);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  // The fallback "unset" comes back only if cancelling wrote no entry.
  EXPECT_EQ(profile.GetProfileString(kBitmapSection, "Res", "unset"), "unset");
  {
    FixedChoices ok(BitmapExportChoices{0, "72", 0});
    EXPECT_TRUE(ExportBitmapFile(path, group.root, profile));
  }
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(profile.GetProfileInt(kBitmapSection, "Format", -1), 0);
  EXPECT_EQ(profile.GetProfileString(kBitmapSection, "Res"), "72");
  EXPECT_EQ(profile.GetProfileInt(kBitmapSection, "Smooth", -1), 0);
  // A third run, cancelled again, shows that the stored 72 is what the next dialog starts from.
  FixedChoices again(std::nullopt);
  ExportBitmapFile(path, group.root, profile);
  EXPECT_EQ(again.asked[0].resolution, "72");
  EXPECT_TRUE(prompts.messages.empty());
}

// Gives a pixel as 0xRRGGBB. Eight bit rows hold indexes into the image's colour table; the deeper
// ones hold blue, green, red in that order, so at 24 bits pixel 5 takes bytes 15, 16 and 17. Any
// fourth byte is ignored.
uint32_t ExportedColour(const ExportImage& image, int32_t x, int32_t y) {
  const uint8_t* row = image.pixels.data() + int64_t{y} * image.stride;
  if (image.bitCount == 8) return image.colors[row[x]];
  const int32_t n = image.bitCount / 8;
  return uint32_t{row[n * x + 2]} << 16 | uint32_t{row[n * x + 1]} << 8 | row[n * x];
}

TEST_F(ExportBitmapTest, EveryFormatReadsBackAsRendered) {
  const std::string path = folder.File("out.bmp"), ppm = folder.File("out.ppm");
  for (int32_t format = 0; format <= 3; ++format) {
    for (int32_t smooth : {0, 2}) {
      ExportImage image;
      ASSERT_EQ(RenderBitmapExport(group.root, {format, "72", smooth}, {96, 96}, image), ExportResult::kWritten);
      // 1440 twips and 40 for both margins make 1480, and 1480 * 72 / 1440 = 74.
      EXPECT_EQ(image.width, 74);  // an inch and the two margins at 72 dpi
      ASSERT_TRUE(WriteBitmapExportFile(path, image));
      // Two independent decoders must agree with the rendered pixels. ppmtoppm turns a grey result
      // of bmptopnm into PPM too, and "-alpha off" leaves only colour to compare for the 32 bit
      // file.
      for (const std::string& decode : {"bmptopnm " + path + " | ppmtoppm > " + ppm,
                                        "convert " + path + " -alpha off -depth 8 ppm:" + ppm}) {
        ASSERT_TRUE(RunTool(decode)) << decode;
        const RgbPicture read = ReadPpm(ppm);
        // A size mismatch must stop the test here, since the loops below index the decoded picture
        // by the rendered size.
        ASSERT_EQ(read.width, image.width) << decode;
        ASSERT_EQ(read.height, image.height);
        // Mismatches are summed so that a broken format gives one failure and not one for each
        // pixel.
        int bad = 0;
        for (int32_t y = 0; y < image.height; ++y)
          for (int32_t x = 0; x < image.width; ++x) bad += read.At(x, y) != ExportedColour(image, x, y);
        EXPECT_EQ(bad, 0) << decode << " format " << format << " smooth " << smooth;
      }
      // The picture's red corner and the white margin come through.
      const uint32_t red = ExportedColour(image, 5, 5), margin = ExportedColour(image, 0, 0);
      if (format == kExportGrey8) {
        EXPECT_EQ(red >> 16, red & 0xFF);
      } else {
        EXPECT_EQ(red, 0xFF0000u) << format;
      }
      EXPECT_EQ(margin, 0xFFFFFFu) << format;
    }
  }
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Reads a little-endian number; the caller must make sure that four bytes exist from the offset.
// The top byte is widened before its shift so that a value of 128 or more does not run into an
// int's sign bit.
uint32_t U32At(const std::vector<uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}

TEST_F(ExportBitmapTest, HeaderCarriesResolutionDepthAndPalette) {
  const std::string path = folder.File("out.bmp");
  struct Case {
    // Format 9 is outside the list and is expected to come out like format 1, as 8 bit colour.
    int32_t format;
    uint32_t bitCount, colours;
  } cases[] = {{0, 8, 16}, {1, 8, 226}, {2, 24, 226}, {3, 32, 226}, {9, 8, 226}};
  for (const Case& c : cases) {
    ExportImage image;
    ASSERT_EQ(RenderBitmapExport(group.root, {c.format, "72", 0}, {96, 96}, image), ExportResult::kWritten);
    ASSERT_TRUE(WriteBitmapExportFile(path, image));
    const std::vector<uint8_t> b = FileBytes(path);
    EXPECT_EQ(U32At(b, 2), b.size());
    // The pixels start after 14 bytes of file header, 40 of info header and 4 for each colour: 118
    // for 16 colours and 958 for 226. The 24 and 32 bit files carry the table as well.
    EXPECT_EQ(U32At(b, 10), 54 + 4 * c.colours);
    EXPECT_EQ(U32At(b, 22), 38u);  // positive height: bottom-up rows
    EXPECT_EQ(b[28], c.bitCount) << c.format;
    // 72 dpi is 2834.6 pixels a metre, and the stored number drops the fraction.
    EXPECT_EQ(U32At(b, 38), 2834u);
    EXPECT_EQ(U32At(b, 42), 2834u);
    EXPECT_EQ(U32At(b, 46), c.colours);
  }
  const LogPalette palette = BuildExportPalette();
  // The checks below sit on both sides of the seam between entries 15 and 16 and on the last
  // entry, so a shifted or shortened table shows up.
  ASSERT_EQ(palette.entries.size(), 226u);
  EXPECT_EQ(palette.entries[15], (PaletteEntry{255, 255, 255, kPaletteNoCollapse}));
  EXPECT_EQ(palette.entries[16], (PaletteEntry{44, 0, 0, kPaletteNoCollapse}));
  EXPECT_EQ(palette.entries[225], (PaletteEntry{192, 255, 255, kPaletteNoCollapse}));
}

TEST_F(ExportBitmapTest, SizesOutsideTheLimitsAreRefusedWithAMessage) {
  Profile profile;
  const std::string path = folder.File("out.bmp");
  CPicShape empty;  // one inch and the margins
  // 1480 twips across: 1 pixel at 1 dpi, 2 at 2 dpi, 8001 at 7785 dpi.
  struct Case {
    // The same result, kTooLarge, also answers a picture of only one pixel across. "Screen" and
    // "-5x" are not usable numbers, yet both still render.
    const char* resolution;
    ExportResult result;
  } cases[] = {{"1", ExportResult::kTooLarge},     {"2", ExportResult::kWritten},
               {"7785", ExportResult::kTooLarge},  {"40000", ExportResult::kTooLarge},
               {"1e40", ExportResult::kTooLarge},  {"Screen", ExportResult::kWritten},
               {"-5x", ExportResult::kWritten}};
  for (const Case& c : cases) {
    ExportImage image;
    EXPECT_EQ(RenderBitmapExport(empty, {2, c.resolution, 0}, {96, 96}, image), c.result) << c.resolution;
  }
  ExportImage screen;
  RenderBitmapExport(empty, {2, "Screen", 0}, {96, 96}, screen);
  // 1480 * 96 / 1440 is 98.67, and the part pixel is dropped.
  EXPECT_EQ(screen.width, 98);  // 3780 pixels a metre
  EXPECT_EQ(screen.pixelsPerMetreX, 3780);
  // 8000 dpi would make 8222 pixels, past the limit that 8001 already breaks.
  FixedChoices answer(BitmapExportChoices{2, "8000", 0});
  EXPECT_FALSE(ExportBitmapFile(path, empty, profile));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], EditorStringText(kStrBitmapTooLarge));
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Caps the size a file of this process may grow to for its scope; a
// write past it fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // The signal is ignored before the limit drops; otherwise a write past it would end the test
    // process.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = saved_;
    // Only the soft limit changes. The hard one stays as it was, which lets the destructor raise
    // the limit again without privileges.
    capped.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &capped);
  }
  // Undoes the constructor in reverse, so the signal stays ignored until the old limit is back.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST_F(ExportBitmapTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  Profile profile;
  const std::string path = folder.File("old.bmp");
  // The temporary stream closes at the end of the statement, so the five bytes are on disk before
  // the export starts.
  std::ofstream(path) << "older";
  FixedChoices answer(BitmapExportChoices{2, "72", 0});
  {
    // Files may grow to 64 bytes only: the new file's writing fails part
    // way, as on a full disk.
    const FileSizeLimit limit(64);
    EXPECT_FALSE(ExportBitmapFile(path, group.root, profile));
  }
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], EditorStringText(kStrOperationFailed));
  EXPECT_EQ(FileBytes(path), (std::vector<uint8_t>{'o', 'l', 'd', 'e', 'r'}));
  // The folder may hold the old file alone, which also rules out a leftover temporary file.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
    EXPECT_EQ(entry.path(), std::filesystem::path(path)) << "nothing of the new file is left";
  }
  // Here the folder itself does not exist, so the export fails without any size limit.
  EXPECT_FALSE(ExportBitmapFile(folder.File("missing/out.bmp"), group.root, profile));
}

}  // namespace
}  // namespace penmoor
