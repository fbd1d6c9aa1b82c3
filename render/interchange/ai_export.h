// Writing a drawing as an Adobe Illustrator 88 document: an EPS text file
// that programs reading the format open as editable art.
#pragma once

#include <cstdio>
#include <string>

namespace penmoor {

class CPicObj;

// The group's art, its fonts and the format's comments. 0; a failed
// write throws FileException.
int ExportIllustratorFile(std::FILE* stream, const CPicObj& group);

// The same into a file created (or emptied) at path; a file that cannot
// be created or written throws FileException.
void WriteIllustratorFile(const std::string& path, const CPicObj& group);

}  // namespace penmoor
