// DXF export: a group as a DXF text file of POLYLINE and TEXT entities in
// twips, the y axis pointing up.
#pragma once

#include <string>

namespace penmoor {

class CPicObj;

// The whole file's bytes, CR LF line ends.
std::string DxfFileText(const CPicObj& group);

// False when the file could not be written (nothing is left behind).
bool ExportDxfFile(const std::string& path, const CPicObj& group);

}  // namespace penmoor
