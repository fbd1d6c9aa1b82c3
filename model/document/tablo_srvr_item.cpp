/*
 * Stays registered with its document from construction to destruction, so the document must
 * outlive it; until Advise supplies callbacks, both notifications are dropped.
 */
#include "model/document/tablo_srvr_item.h"

#include "model/document/tablo_doc.h"

namespace penmoor {

CTabloSrvrItem::CTabloSrvrItem(CTabloDoc& doc) : doc_(doc) { doc_.AddServerItem(*this); }

CTabloSrvrItem::~CTabloSrvrItem() { doc_.RemoveServerItem(*this); }

void CTabloSrvrItem::OnUpdate(ServerItemLink*, intptr_t, DrawAspect aspect) {
  if (aspect == kAspectContent && sink_.onChanged) sink_.onChanged();
}

void CTabloSrvrItem::OnShowWindow(bool shown) {
  if (sink_.onShowWindow) sink_.onShowWindow(shown);
}

}  // namespace penmoor
