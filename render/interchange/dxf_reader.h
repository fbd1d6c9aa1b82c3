// Reading a DXF file's groups (a code line and a value line each) into a
// DxfDocument: the HEADER's extents, the BLOCKS and the ENTITIES; other
// sections are passed over.
#pragma once

#include <cstdio>

#include "render/interchange/dxf_document.h"

namespace penmoor {

// True when a code-0 group "SECTION" comes before the end or a group that
// cannot be read.
bool ProbeDxfFile(std::FILE* stream);

// Reads from the stream's start. A group that cannot be read (an unreadable
// code or value, a code outside 0..2000, a real that is not finite) ends
// the reading; what came before it is kept and the document says so.
DxfDocument ReadDxfFile(std::FILE* stream);

}  // namespace penmoor
