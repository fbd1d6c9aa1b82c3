// The editor's menus and accelerator tables, by resource number:
//   2  the main frame without documents
//   3  drawing windows
//   4  a drawing edited in place inside another program
//   5  an embedded drawing opened in its own window
//   6  the container's menus while an embedded object is edited in place
#pragma once

#include "platform/ui/menu_resource.h"

namespace penmoor {

enum EditorResource : int {
  kResourceMainFrame = 2,
  kResourceDrawing = 3,
  kResourceServerInPlace = 4,
  kResourceServerEmbedded = 5,
  kResourceContainerInPlace = 6,
};

// An empty resource for other numbers.
const MenuResource& EditorMenu(int resource);
const AcceleratorTable& EditorAccelerators(int resource);
// The drawing view's right-button menus (ContextMenuNumber); null for
// other numbers.
const MenuResource* EditorContextMenu(int resource);

}  // namespace penmoor
