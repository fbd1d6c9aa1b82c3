// The right button's menu: chosen by what is selected, its items enabled
// by their update handlers with the view as the target, its commands sent
// to the view.
#include <QMenu>

#include "editing/view/tablo_view.h"
#include "editing/view/view_context_menus.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_ops.h"
#include "model/text/pic_text.h"
#include "platform/ui/menu_builder.h"

namespace penmoor {

namespace {

// What kinds of things are selected, one bit each.
enum SelectedClass : uint32_t {
  kSelectedParts = 0x1,  // lines and fills of the edited drawing, or floating parts
  kSelectedText = 0x2,
  kSelectedShape = 0x4,  // shapes and groups
  kSelectedOther = 0x8,  // embedded objects, bitmaps
};

uint32_t ClassOf(const CPicObj& child) {
  if ((child.flags & kObjFloating) != 0) return kSelectedParts;
  if (dynamic_cast<const CPicText*>(&child) != nullptr) return kSelectedText;
  if (dynamic_cast<const CPicShape*>(&child) != nullptr) return kSelectedShape;
  return kSelectedOther;
}

}  // namespace

int CTabloView::ContextMenuResource() const {
  if (EditedText() != nullptr) return kContextMenuTextActive;
  const CPicShape* group = EditedShape();
  if (group == nullptr) return kContextMenuDefault;
  uint32_t classes = MapHasSelection(group->map) ? uint32_t{kSelectedParts} : 0;
  for (const CPicObj* child = group->frontmost; child != nullptr; child = child->back) {
    if ((child->flags & kObjSelected) != 0) classes |= ClassOf(*child);
  }
  switch (classes) {
    case kSelectedParts: return kContextMenuShape;
    case kSelectedText: return kContextMenuText;
    case kSelectedShape: return kContextMenuGroup;
    default: return kContextMenuDefault;
  }
}

std::unique_ptr<QMenu> CTabloView::CreateContextMenu() {
  const MenuResource* resource = FindContextMenu(ContextMenuResource());
  if (resource == nullptr || resource->empty()) return nullptr;
  auto menu = std::make_unique<QMenu>();
  BuildPopupMenu(*menu, resource->front(), *this);
  UpdateMenu(*menu, *this);
  return menu;
}

void CTabloView::OnRButtonUp(uint32_t, QPoint point) {
  if (std::unique_ptr<QMenu> menu = CreateContextMenu()) menu->exec(mapToGlobal(point));
}

}  // namespace penmoor
