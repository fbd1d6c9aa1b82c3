// The one way in for foreign files: Windows and enhanced metafiles,
// EPS and Illustrator, DXF and bitmaps, each tried as its step of one
// dispatcher, installed as g_importFile (model/document/import_hook.h)
// so that ImportFile(path, mode, target) reaches it.
#pragma once

#include <string>

namespace penmoor {

class CPicObj;

// Mode 0 only tells whether the extension names a format that can be
// read (no file is opened); mode 1 imports with the reader the extension
// names; mode 2 tries every reader in turn whatever the extension. True
// when the file was recognised (mode 0) or imported under target.
bool ImportForeignFile(const std::string& path, int mode, CPicObj* target);

// Installs ImportForeignFile as g_importFile.
void InstallFileImport();

}  // namespace penmoor
