/*
 * Keeps one installed pair of callbacks, replaced together. Until then both are empty, so a caller
 * must test a member before calling it.
 */
#include "editing/view/embedded_transfer.h"

#include <utility>

namespace penmoor {

namespace {

EmbeddedTransfer& Installed() {
  static EmbeddedTransfer transfer;
  return transfer;
}

}  // namespace

void SetEmbeddedTransfer(EmbeddedTransfer transfer) { Installed() = std::move(transfer); }

const EmbeddedTransfer& GetEmbeddedTransfer() { return Installed(); }

}  // namespace penmoor
