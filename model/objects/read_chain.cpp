// The read-objects chain. Its end is marked by a pointer that is not null,
// so that null can mean "not on the chain" even for the last object.
#include <cstdint>

#include "model/objects/pic_obj.h"

namespace penmoor {
namespace {

CPicObj* ReadChainEnd() { return reinterpret_cast<CPicObj*>(uintptr_t{1}); }

CPicObj*& ReadChainHead() {
  static CPicObj* head = ReadChainEnd();
  return head;
}

}  // namespace

void CPicObj::JoinReadChain() {
  if (OnReadChain()) return;
  readNext = ReadChainHead();
  ReadChainHead() = this;
}

void CPicObj::LeaveReadChain() {
  if (!OnReadChain()) return;
  CPicObj** at = &ReadChainHead();
  while (*at != this) at = &(*at)->readNext;
  *at = readNext;
  readNext = nullptr;
}

void CPicObj::ResetReadObjects(bool destroyThem) {
  CPicObj*& head = ReadChainHead();
  while (head != ReadChainEnd()) {
    CPicObj* first = head;
    if (destroyThem) {
      delete first;  // leaves the chain, and so do its children
    } else {
      head = first->readNext;
      first->readNext = nullptr;
    }
  }
}

bool CPicObj::ReadChainEmpty() { return ReadChainHead() == ReadChainEnd(); }

}  // namespace penmoor
