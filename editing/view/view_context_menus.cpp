/*
 * Keeps one lookup function for the whole program and passes menu requests to it, answering null
 * while none is installed.
 */
#include "editing/view/view_context_menus.h"

namespace penmoor {

namespace {

ContextMenuLookup g_contextMenuLookup = nullptr;

}  // namespace

void SetContextMenuLookup(ContextMenuLookup lookup) { g_contextMenuLookup = lookup; }

const MenuResource* FindContextMenu(int resource) {
  return g_contextMenuLookup != nullptr ? g_contextMenuLookup(resource) : nullptr;
}

}  // namespace penmoor
