/*
 * Keeps one borrowed pointer to the installed source, which must be replaced or cleared before
 * that source is destroyed.
 */
#include "editing/tools/snap_assistant.h"

namespace penmoor {
namespace {

const SnapAssistant* installedAssistant = nullptr;

}  // namespace

SnapAssistantValues CurrentSnapAssistant() {
  return installedAssistant != nullptr ? installedAssistant->Values() : SnapAssistantValues{};
}

void SetSnapAssistant(const SnapAssistant* source) { installedAssistant = source; }

}  // namespace penmoor
