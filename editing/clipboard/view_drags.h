// The drags out of drawing views: the selection (the Arrow tool's move
// leaving the view) and chosen objects (clip-art windows), each carrying
// everything Copy would offer, made when the drag starts.
#pragma once

namespace penmoor {

// Installs both as the view's drag hooks; Uninstall takes them away.
void InstallClipboardDrags();
void UninstallClipboardDrags();

}  // namespace penmoor
