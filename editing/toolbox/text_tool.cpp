#include "editing/toolbox/text_tool.h"

namespace penmoor {

// Until the view hit-tests, the pointer is over no text box.
bool CTextTool::OnSetCursor(CTabloView*, Point) {
  SetToolCursor(kCursorText);
  return true;
}

}  // namespace penmoor
