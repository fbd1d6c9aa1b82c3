// The drawing window's initial show state.
#include "shell/frames/tb_child_frame.h"

namespace penmoor {

ChildMaximizedState* g_childMaximizedState = nullptr;

void CTbChildFrame::ActivateFrame(int nCmdShow) {
  if (nCmdShow == kShowDefault && g_childMaximizedState != nullptr && g_childMaximizedState->ChildrenMaximized()) {
    nCmdShow = kShowMaximized;
  }
  MdiChildFrame::ActivateFrame(nCmdShow);
}

}  // namespace penmoor
