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

// The same into a file at path, written beside it and renamed over it:
// false when it could not be written, any older file left as it was.
bool WriteIllustratorFile(const std::string& path, const CPicObj& group);

}  // namespace penmoor
