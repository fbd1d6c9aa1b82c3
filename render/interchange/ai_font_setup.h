// The font part of an Illustrator file's header: the fonts a measuring
// pass of the PostScript renderer found, listed in the comments and given
// their encoding blocks in the setup.
#pragma once

namespace penmoor {

class CIllustratorRenderer;
class CPostScriptRenderer;

// "%%DocumentFonts: " and the names, when there are fonts.
void WriteDocumentFonts(CPostScriptRenderer& fonts, CIllustratorRenderer& out);
// One encoding block per font, newest first, then an empty line (also
// without fonts). Fonts whose flags ask for re-encoding carry the Mac OS
// Roman vector.
void WriteFontEncodings(const CPostScriptRenderer& fonts, CIllustratorRenderer& out);

}  // namespace penmoor
