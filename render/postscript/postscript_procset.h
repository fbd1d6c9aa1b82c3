// The PostScript vocabulary the output is written in: the procedure set
// every output defines, the blocks EPS files add for re-encoded fonts and
// text, and the colour image fallback of bitmaps.
#pragma once

#include <string>

namespace penmoor {

// The comment line that opens each prolog.
extern const char kPostScriptNotice[];
extern const char kProcedureSet[];
// Defines PMEncoding (StandardEncoding with Mac OS Roman above 127) and
// the font procedures that use it.
std::string EncodingBlock();
extern const char kTextBlock[];
// The same upper half as an Illustrator encoding vector, the codes it
// leaves out as .notdef.
std::string IllustratorEncodingVector();
// Images with 3 or 4 components where colorimage exists; elsewhere the
// grey copy that comes first.
extern const char kColorImageBlock[];
// Defines the dictionary LkPenmoorDict once per printer session.
std::string PrinterProlog();

}  // namespace penmoor
