// Windows bitmap files (".bmp") and bare packed bitmaps (".dib") as
// bitmap objects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace penmoor {

class CPicObj;

// Adds the file's picture, selected, as the frontmost child of target;
// without a target only tells whether the file's headers are acceptable.
// Every failure is false, never an exception or a message.
bool ImportBitmapFile(const std::string& path, CPicObj* target);
// The same for the bytes of a whole file.
bool ImportBitmapBytes(const std::vector<uint8_t>& file, CPicObj* target);

// The import entry for ".bmp" and ".dib" files (g_importFile's shape).
bool ImportBitmapByName(const std::string& path, int mode, CPicObj* target);
// Installs ImportBitmapByName as g_importFile.
void InstallBitmapImport();

}  // namespace penmoor
