/*
 * Builds a DOS EPS file in memory and then writes it out. EpsFileBytes has PostScriptSection turn
 * the group into text, asks the metafile writer for a preview, and only then fills in the header,
 * since its offsets and lengths depend on both finished parts. Header, PostScript and preview
 * follow each other without gaps. ExportEpsFile hands the bytes to WriteFileBeside and reports a
 * missing preview as a kind of success.
 */
#include "render/interchange/eps_export.h"

#include <cstdio>

#include "model/objects/pic_obj.h"
#include "render/interchange/metafile_writer.h"
#include "render/interchange/write_beside.h"
#include "render/postscript/postscript_procset.h"
#include "render/postscript/postscript_renderer.h"

namespace penmoor {
namespace {

constexpr int32_t kTwipsPerPoint = 20;
// One twip as 1/20 point, y turned upward. 3277 / 65536 is written as
// 0.05, exactly a twip; 3276 (0.04998) would shrink the drawing toward
// the origin, off the box far from it.
constexpr int32_t kPageScale = 3277;

// Rounded up, so that no part of the drawing is cut.
int64_t CeilDiv(int64_t value, int64_t divisor) {
  // Division truncates toward zero, so only a positive value with a remainder needs the extra 1:
  // 1441 / 20 gives 73, while -30 / 20 is already -1. The divisor must be positive.
  const int64_t q = value / divisor;
  return q * divisor < value ? q + 1 : q;
}

void PutLong(std::vector<uint8_t>& out, std::size_t at, uint32_t v) {
  // Low byte first, over bytes that must already exist: 30 becomes 1E 00 00 00.
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

std::string CreationDate(std::time_t created) {
  std::tm local{};
  localtime_r(&created, &local);
  char text[64];
  std::snprintf(text, sizeof text, "(%02d/%02d/%02d) (%02d:%02d:%02d)", local.tm_mon + 1, local.tm_mday,
                local.tm_year % 100, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

// The PostScript section, its line ends CR LF.
std::string PostScriptSection(const CPicObj& group, const Rect& bounds, const EpsOptions& options) {
  std::string text;
  CPostScriptRenderer ps;
  // The CRs are added here, so the size of text is already the length the header must give. text
  // is declared before ps and so outlives this reference to it.
  ps.SetOutput([&text](std::string_view written) {
    for (char c : written) {
      if (c == '\n') text.push_back('\r');
      text.push_back(c);
    }
  });
  ps.flagsA |= RenderFlagsA::FullDrawing;
  ps.cmyk = options.cmyk;
  ps.SetClipRect(bounds);

  // The page's origin is a whole point left of and below the drawing;
  // the box reaches a whole point beyond its far sides.
  const int64_t tx = CeilDiv(-int64_t{bounds.xmin}, kTwipsPerPoint);
  const int64_t ty = CeilDiv(bounds.ymax, kTwipsPerPoint);
  // With x from -30 to 50, tx is 2 and the far side lies at (50 + 40) / 20 = 4.5 points, so w is
  // 5.
  const int64_t w = CeilDiv(bounds.xmax + kTwipsPerPoint * tx, kTwipsPerPoint);
  const int64_t h = CeilDiv(kTwipsPerPoint * ty - bounds.ymin, kTwipsPerPoint);
  ps.Write("%!PS-Adobe-3.0 EPSF-3.0\n%%Creator: Larkspire Penmoor 1.0\n%%Title: ");
  ps.Write(PostScriptString(options.title.data(), options.title.size()));
  ps.Write("\n%%CreationDate: " + CreationDate(options.created) + "\n%%DocumentData: Clean7Bit\n");
  if (options.cmyk) ps.Write("%%DocumentProcessColors: Cyan Magenta Yellow Black\n");
  // WriteFormat takes a printf format, so each literal % is doubled here but not in the Write
  // calls.
  ps.WriteFormat("%%%%BoundingBox: 0 0 %lld %lld\n", static_cast<long long>(w), static_cast<long long>(h));

  // The header comments name the fonts before the body is written, so a first pass with measuring
  // set collects them for BaseFonts.
  ps.measuring = true;
  group.Draw(ps);
  ps.measuring = false;
  if (!ps.BaseFonts().empty()) {
    ps.Write("%%DocumentFonts: ");
    ps.WriteFontNames();
    ps.Write("%%DocumentNeededFonts: ");
    ps.WriteFontNames();
  }
  ps.Write("%%EndComments\n%%BeginProlog\n");
  ps.Write(kPostScriptNotice);
  ps.Write(kProcedureSet);
  ps.Write(EncodingBlock());
  ps.Write(kTextBlock);
  ps.Write("%%EndProlog\n%%BeginSetup\n");
  ps.WriteIncludeFonts();
  ps.Write("%%EndSetup\n");
  const Matrix page{kPageScale, 0, 0, -kPageScale, static_cast<int32_t>(tx), static_cast<int32_t>(ty)};
  ps.WriteMatrix(page);
  ps.Write("IP\n");
  group.Draw(ps);
  ps.Write("%%EOF\n");
  return text;
}

}  // namespace

EpsFile EpsFileBytes(const CPicObj& group, const EpsOptions& options) {
  const Rect bounds = DrawingBounds(group);
  const std::string postScript = PostScriptSection(group, bounds, options);
  const WindowsMetaFile preview = WindowsMetaFileRecords(group);
  EpsFile file;
  file.hasPreview = !preview.records.empty();
  file.bytes.assign(kEpsHeaderSize, 0);
  PutLong(file.bytes, 0, kEpsMagic);
  PutLong(file.bytes, 4, kEpsHeaderSize);
  PutLong(file.bytes, 8, static_cast<uint32_t>(postScript.size()));
  // Without a preview both fields keep the zeros from assign. With 1000 bytes of PostScript the
  // preview starts at 1030.
  if (file.hasPreview) {
    PutLong(file.bytes, 12, static_cast<uint32_t>(kEpsHeaderSize + postScript.size()));
    PutLong(file.bytes, 16, static_cast<uint32_t>(preview.records.size()));
  }
  file.bytes[28] = 0xFF;  // no checksum
  file.bytes[29] = 0xFF;
  file.bytes.insert(file.bytes.end(), postScript.begin(), postScript.end());
  file.bytes.insert(file.bytes.end(), preview.records.begin(), preview.records.end());
  return file;
}

EpsResult ExportEpsFile(const std::string& path, const CPicObj& group, const EpsOptions& options) {
  const EpsFile file = EpsFileBytes(group, options);
  if (!WriteFileBeside(path, file.bytes)) return EpsResult::kFailed;
  return file.hasPreview ? EpsResult::kWritten : EpsResult::kWrittenWithoutPreview;
}

}  // namespace penmoor
