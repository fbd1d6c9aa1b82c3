/*
 * Exports a drawing by drawing it twice. A measuring pass of the PostScript renderer gathers the
 * fonts, because the header and setup name them before any art; the Illustrator renderer then
 * draws the art itself. The version that takes a path runs this into a memory buffer and passes
 * the bytes on only when the export succeeded.
 */
#include "render/interchange/ai_export.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "model/geometry/units.h"
#include "model/objects/pic_obj.h"
#include "platform/framework/exceptions.h"
#include "render/interchange/ai_font_setup.h"
#include "render/interchange/ai_renderer.h"
#include "render/interchange/write_beside.h"
#include "render/postscript/postscript_renderer.h"

namespace penmoor {
namespace {

constexpr int32_t kTwipsPerPoint = 20;
// An empty drawing still has a page: one inch at the origin.
constexpr Rect kEmptyDrawingBounds{0, 1440, 0, 1440};

// Whole points that hold the span: a part point still needs room.
int32_t PointsUp(int32_t twips) { return static_cast<int32_t>((int64_t{twips} + kTwipsPerPoint - 1) / kTwipsPerPoint); }

void WriteLines(CIllustratorRenderer& out, std::initializer_list<const char*> lines) {
  for (const char* line : lines) out.WriteLine(line);
}

}  // namespace

int ExportIllustratorFile(std::FILE* stream, const CPicObj& group) {
  Rect bounds;
  Rect::SetEmpty(bounds);
  group.GetBounds(bounds, false);
  if (Rect::IsEmpty(bounds)) bounds = kEmptyDrawingBounds;

  CIllustratorRenderer out(stream);
  out.flagsA |= RenderFlagsA::FullDrawing;
  out.flagsC |= RenderFlagsC::MarkGroups;
  // Turns y upwards and puts the bounds' corner (xmin, ymax) at the origin: with y from 200 to
  // 1000, 1000 becomes 0 and 200 becomes 800.
  out.ConcatMatrix({kFixedOne, 0, 0, -kFixedOne, -bounds.xmin, bounds.ymax});
  out.SetClipRect(bounds);

  WriteLines(out, {"%!PS-Adobe-2.0", "%%Creator: Adobe Illustrator Format exported from Penmoor 1.0", "%%Title:",
                   "%%CreationDate:", "%%DocumentProcessColors: Cyan Magenta Yellow Black"});
  CPostScriptRenderer fonts;
  fonts.flagsA |= RenderFlagsA::FullDrawing;
  fonts.measuring = true;
  group.Draw(fonts);
  // Measuring covers the draw alone and is off again before WriteDocumentFonts has this same
  // renderer write the font names.
  fonts.measuring = false;

  WriteDocumentFonts(fonts, out);
  WriteLines(out, {"%%DocumentProcSets: Adobe_packedarray 1.0 0", "%%DocumentProcSets: Adobe_cmykcolor 1.1 0",
                   "%%DocumentProcSets: Adobe_cshow 1.1 0", "%%DocumentProcSets: Adobe_Illustrator88 1.19 0"});
  // The matrix moved the art to the origin, so the box starts at 0 0 and needs only the spans:
  // 1440 twips give 72 points, 1441 give (1441 + 19) / 20 = 73.
  out.WriteLine("%%BoundingBox: 0 0 " + std::to_string(PointsUp(bounds.xmax - bounds.xmin)) + " " +
                std::to_string(PointsUp(bounds.ymax - bounds.ymin)));
  WriteLines(out, {"%%ColorUsage: Color", "%%TemplateBox: 0 0 0 0", "%%TileBox: 0 0 0 0", "%%DocumentPreview: None",
                   "%%EndComments", "%%EndProlog", "%%BeginSetup", "Adobe_cshow /initialize get exec",
                   "Adobe_Illustrator88 /initialize get exec"});
  WriteFontEncodings(fonts, out);
  out.WriteLine("%%EndSetup");
  group.Draw(out);
  WriteLines(out, {"%%PageTrailer", "%%Trailer", "Adobe_Illustrator88 /terminate get exec",
                   "Adobe_cshow /terminate get exec", "Adobe_packedarray /terminate get exec", "%%EOF"});
  // Output is buffered, so a failed write may show only at the flush; ferror also catches one that
  // happened earlier.
  if (std::fflush(stream) != 0 || std::ferror(stream)) throw FileException(FileException::Cause::kGeneric, "");
  return 0;
}

bool WriteIllustratorFile(const std::string& path, const CPicObj& group) {
  // Written whole in memory first, so a failure never replaces an older file.
  char* data = nullptr;
  size_t size = 0;
  std::FILE* memory = open_memstream(&data, &size);
  if (memory == nullptr) return false;
  bool made = true;
  try {
    ExportIllustratorFile(memory, group);
  } catch (const FileException&) {
    made = false;
  }
  // data and size are dependable only after the stream is flushed or closed, so this comes before
  // they are read. The buffer is then ours to release with free.
  std::fclose(memory);
  const std::unique_ptr<char, void (*)(void*)> owned(data, std::free);
  return made && WriteFileBeside(path, std::vector<uint8_t>(data, data + size));
}

}  // namespace penmoor
