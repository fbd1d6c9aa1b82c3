/*
 * Runs an import from stream to finished map, or only a probe when there is no target. The file is
 * read whole into a document, the receiving shape is created or taken over, and the drawing's
 * extents give the map into the square. One walk then feeds the entities to a drawer that fills
 * the shape's map, which is normalized afterwards. What the reader and the walk left out is
 * gathered into one text.
 */
#include "render/interchange/dxf_import.h"

#include <charconv>

#include "model/objects/pic_shape.h"
#include "model/planar/map_ops.h"
#include "render/interchange/dxf_draw.h"
#include "render/interchange/dxf_fit.h"
#include "render/interchange/dxf_reader.h"

namespace penmoor {
namespace {

// Both squares are in twips, 1440 to the inch: 4 * 1440 = 5760 and 12 * 1440 = 17280.
constexpr int32_t kOriginSquare = 5760;
constexpr int32_t kOwnMapSquare = 17280;
// The document's objects nest at most this deep.
constexpr int32_t kDocumentDepth = 256;

// Counts the parents above the object, so a root has depth 0.
int32_t DepthOf(const CPicObj& object) {
  int32_t depth = 0;
  for (const CPicObj* o = &object; o->parent != nullptr; o = o->parent) ++depth;
  return depth;
}

std::string Count(int64_t n) {
  char digits[24];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// A blank line parts the notes; the first goes in bare, so a message without notes stays empty.
void AddNote(std::string& message, const std::string& note) {
  if (!message.empty()) message += "\n\n";
  message += note;
}

std::string ImportMessage(const DxfDocument& doc, const DxfWalkReport& walk, bool failed) {
  std::string message;
  if (doc.malformed)
    AddNote(message, "Penmoor did not completely understand the DXF file. Part or all of the file may be missing.");
  if (!doc.skipped.empty()) {
    std::string kinds;
    for (const auto& [name, count] : doc.skipped) kinds += (kinds.empty() ? "" : ", ") + Count(count) + " " + name;
    AddNote(message, "Penmoor does not read these DXF entities, which were left out: " + kinds + ".");
  }
  if (walk.selfInserts > 0)
    AddNote(message, Count(walk.selfInserts) + " inserts of a block into itself were left out.");
  if (walk.tooDeep > 0) AddNote(message, Count(walk.tooDeep) + " inserts nested too deep were left out.");
  if (walk.unknownBlocks > 0)
    AddNote(message, Count(walk.unknownBlocks) + " inserts of blocks the file does not define were left out.");
  if (walk.overBudget)
    AddNote(message, "The drawing inserts more than " + Count(kDxfEntityBudget) +
                         " entities; the import stopped there.");
  if (failed) AddNote(message, "Penmoor ran out of room for part of the drawing.");
  return message;
}

}  // namespace

DxfImportResult ImportDxfFile(std::FILE* stream, CPicObj* target, const Point* origin) {
  if (target == nullptr) return {ProbeDxfFile(stream) ? 0 : -1, {}};
  DxfDocument doc = ReadDxfFile(stream);

  CPicShape* shape = nullptr;
  Rect square{0, kOwnMapSquare, 0, kOwnMapSquare};
  if (origin != nullptr) {
    shape = new CPicShape();
    // Inserted before DepthOf runs below, since the depth is counted through the parent links.
    target->InsertChild(shape, InsertWhere::kFrontmost);
    shape->SetSelected(true);
    square = {origin->x, origin->x + kOriginSquare, origin->y, origin->y + kOriginSquare};
  } else {
    shape = dynamic_cast<CPicShape*>(target);
    if (shape == nullptr) return {-1, {}};
  }
  // Inserts may nest only as far as the document has levels left below the shape: at depth 3 that
  // is 256 - 1 - 3 = 252. At the limit it is 0 and inserts are left out.
  const int32_t maxDepth = std::max(0, kDocumentDepth - 1 - DepthOf(*shape));

  std::optional<DxfExtents> extents = HeaderExtents(doc);
  // Measured with the same depth limit as the walk below, so inserts too deep to be drawn do not
  // widen the extents.
  if (!extents) extents = DrawnExtents(doc, maxDepth);
  DxfWalkReport walk;
  bool failed = false;
  // Without extents nothing is drawn, yet the status is still 0 and the reader's notes are still
  // reported.
  if (extents) {
    DxfDrawer drawer(*shape, shape->map, FitDxfExtents(*extents, square));
    walk = WalkDxfDrawing(doc, maxDepth, drawer);
    failed = drawer.failed() || NormalizePlanarMap(shape->map) != 0;
  }
  return {0, ImportMessage(doc, walk, failed)};
}

}  // namespace penmoor
