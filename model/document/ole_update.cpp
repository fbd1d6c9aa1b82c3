// The update timer and the flush of every drawing's embedded copies.
#include "model/document/ole_update.h"

#include "model/document/open_drawings.h"
#include "model/document/open_step.h"
#include "model/document/page_application.h"
#include "model/document/tablo_doc.h"

namespace penmoor {

MainWindowTimer* g_mainWindowTimer = nullptr;
uint32_t g_oleUpdateTimer = 0;

std::vector<CTabloDoc*>& OpenDrawings() {
  static std::vector<CTabloDoc*> drawings;
  return drawings;
}

void StartOleUpdateTimer() {
  // Stopping the running timer first makes each change start the 3000 ms anew: changes at 0 and 2
  // seconds give one flush at about 5.
  if (g_oleUpdateTimer != 0) {
    g_mainWindowTimer->KillTimer(g_oleUpdateTimer);
    g_oleUpdateTimer = 0;
  }
  if (g_mainWindowTimer != nullptr && g_mainWindowTimer->SetTimer(kOleUpdateTimerId, kOleUpdateDelayMs)) {
    g_oleUpdateTimer = kOleUpdateTimerId;
    return;
  }
  // Reached when no window timer is installed or SetTimer fails; g_oleUpdateTimer is 0 here, so
  // the flush does not touch g_mainWindowTimer, which may be null.
  FlushOleUpdates();
}

void FlushOleUpdates() {
  BeginWait();
  for (CTabloDoc* drawing : OpenDrawings()) drawing->FlushOleUpdate();
  EndWait();
  if (g_oleUpdateTimer != 0) {
    g_mainWindowTimer->KillTimer(g_oleUpdateTimer);
    g_oleUpdateTimer = 0;
  }
}

void OnOleUpdateTimer() {
  if (g_openRecord != nullptr) return;
  FlushOleUpdates();
}

}  // namespace penmoor
