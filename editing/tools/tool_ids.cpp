/*
 * Maps a tool number to its selection code by table position: 4 gives 1, while 10 lies past the
 * table and gives 0, the code tool 0 also has.
 */
#include "editing/tools/tool_ids.h"

#include <iterator>

namespace penmoor {

int32_t ToolButtonIndex(int32_t toolNumber) {
  constexpr int32_t kCodes[] = {0, 3, 5, 7, 1, 6, 4, 2, 9, 8};
  if (toolNumber < 0 || toolNumber >= static_cast<int32_t>(std::size(kCodes))) return 0;
  return kCodes[toolNumber];
}

}  // namespace penmoor
