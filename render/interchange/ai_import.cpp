/*
 * Finds the PostScript section of a file and either tests its first line or lets IllustratorReader
 * build the art. When an origin is given, a new group receives the art and is moved last, because
 * its bounds are known only after parsing.
 */
#include "render/interchange/ai_import.h"

#include <cstring>

#include "model/objects/pic_shape.h"
#include "platform/ui/user_prompts.h"
#include "render/interchange/ai_reader.h"
#include "render/interchange/emf_import_objects.h"
#include "render/interchange/eps_section.h"
#include "render/interchange/text_line.h"

namespace penmoor {
namespace {

constexpr char kPostScriptStart[] = "%!PS-Adobe";

bool StartsAsPostScript(std::FILE* stream) {
  char line[255];
  return ReadTextLine(stream, line, sizeof line) &&
         std::strncmp(line, kPostScriptStart, sizeof kPostScriptStart - 1) == 0;
}

void MoveTopLeftTo(CPicObj& group, const Point& origin) {
  Rect bounds;
  Rect::SetEmpty(bounds);
  group.GetBounds(bounds, false);
  // Without any art there is no corner to move.
  if (Rect::IsEmpty(bounds)) return;
  Matrix move;
  Matrix::SetTranslation(origin.x - bounds.xmin, origin.y - bounds.ymin, move);
  group.Transform(move);
}

}  // namespace

int ImportIllustratorFile(std::FILE* file, CPicObj* target, const Point* origin) {
  const EpsSectionStream section(file);
  std::FILE* stream = section.Get();
  if (stream == nullptr) return -1;
  if (target == nullptr) return StartsAsPostScript(stream) ? 0 : -1;

  CPicObj* parent = target;
  if (origin != nullptr) {
    PendingObject<CPicShape> group(*target);
    parent = &*group;
    // The group must outlast this block, since parent goes on pointing to it.
    group.Keep();
  }
  IllustratorReader reader(stream, *parent);
  const int result = reader.Parse();
  if (origin != nullptr) MoveTopLeftTo(*parent, *origin);
  if (reader.NotUnderstood()) ShowMessageText(kIllustratorNotUnderstood, MessageBoxIcon::kExclamation);
  return result;
}

}  // namespace penmoor
