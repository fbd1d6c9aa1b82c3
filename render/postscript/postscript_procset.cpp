/*
 * Builds the PostScript text that drawing output relies on: short names for operators, font
 * encodings and the reading of image data. Fixed parts are string constants, while those made from
 * the Mac OS Roman glyph names or from other parts are assembled on each call. The short names
 * have to agree with what the renderer writes, such as M, l and c for paths or TL and CT for
 * matrices.
 */
#include "render/postscript/postscript_procset.h"

#include <algorithm>
#include <iterator>

#include "render/postscript/mac_roman.h"

namespace penmoor {
namespace {

constexpr int kGlyphNamesPerLine = 8;
// Codes the Illustrator vector leaves undefined.
constexpr int kIllustratorUndefined[] = {161, 173, 176, 177, 178, 179, 181, 182, 183, 184,
                                         185, 186, 189, 195, 197, 198, 202, 214, 215, 240};

}  // namespace

const char kPostScriptNotice[] = "% Penmoor PostScript procedures, Copyright Larkspire\n";

// Without setcmykcolor, K turns CMYK into RGB, each _K computing 1 - ink - black, but at least 0:
// 0 0.5 1 0.2 becomes 0.8 0.3 0. l and c take offsets from the current point.
const char kProcedureSet[] =
    "/bd {bind def} bind def\n"
    "/ld {load def} bd\n"
    "/xd {exch def} bd\n"
    "/G /setgray ld\n"
    "/R /setrgbcolor ld\n"
    "/_K {3 index add neg dup 0 lt {pop 0} if 3 1 roll} bd\n"
    "/K /setcmykcolor where {/setcmykcolor get} {{1 sub 4 1 roll _K _K _K setrgbcolor pop} bind} ifelse def\n"
    "/c /rcurveto ld\n"
    "/l /rlineto ld\n"
    "/M /moveto ld\n"
    "/CP /closepath ld\n"
    "/F {fill} bd\n"
    "/S {setlinewidth stroke} bd\n"
    "/IP {[] 0 setdash 1 setlinecap 1 setlinejoin} bd\n"
    "/TL /translate ld\n"
    "/CT /concat ld\n"
    "/GS /gsave ld\n"
    "/GR /grestore ld\n";

std::string EncodingBlock() {
  std::string block =
      "/PMEncoding StandardEncoding 256 array copy def\n"
      "PMEncoding 39/quotesingle put\n"
      "PMEncoding 96/grave put\n";
  // Leaves the names on the operand stack, from which astore below takes exactly 128 into the
  // codes 128 to 255.
  for (int i = 0; i < 128; ++i) {
    block += '/';
    block += kMacRomanGlyphNames[i];
    block += (i + 1) % kGlyphNamesPerLine == 0 ? '\n' : ' ';
  }
  block +=
      "PMEncoding 128 128 getinterval astore pop\n"
      "/En {findfont dup length dict begin {1 index /FID ne {def} {pop pop} ifelse } forall "
      "/Encoding PMEncoding def currentdict end definefont } bd\n"
      "/EN {1 index exch En def}bd\n"
      "/SF /setfont ld\n"
      "/FF /findfont ld\n"
      "/MFD {makefont def} bd\n"
      "/MFS {makefont setfont} bd\n";
  return block;
}

std::string IllustratorEncodingVector() {
  std::string vector = "39/quotesingle 96/grave 128";
  for (int i = 0; i < 128; ++i) {
    const bool undefined = std::find(std::begin(kIllustratorUndefined), std::end(kIllustratorUndefined), 128 + i) !=
                           std::end(kIllustratorUndefined);
    vector += '/';
    // .notdef holds the place of an undefined code; without it each later name would move down by
    // one.
    vector += undefined ? ".notdef" : kMacRomanGlyphNames[i];
    if ((i + 1) % kGlyphNamesPerLine == 0 && i + 1 < 128) vector += '\n';
  }
  return vector;
}

// XT takes a string and an array of advances, and moves on by those instead of the font's widths.
const char kTextBlock[] =
    "/XT {/dis xd /str xd 0 1 str length 1 sub {/i xd currentpoint str i 1 getinterval show exch dis i get add "
    "exch moveto } for } bd\n"
    "/T /show ld\n";

// Needs pmw, pmh and pmncmp defined, and ends with two procedures waiting for ifelse. The first
// reads past the pmh grey rows before painting in colour; the second paints the grey and reads
// past the colour data.
const char kColorImageBlock[] =
    "/picstr pmw string def\n"
    "/colorimage where {\n"
    "pop\n"
    "1 1 pmh {pop currentfile picstr readhexstring pop pop} for\n"
    "pmw pmh 8 [pmw 0 0 pmh 0 0]\n"
    "{currentfile picstr readhexstring pop}\n"
    "false pmncmp colorimage\n"
    "} {\n"
    "pmw pmh 8 [pmw 0 0 pmh 0 0]\n"
    "{currentfile picstr readhexstring pop} image\n"
    "1 1 pmh pmncmp mul {pop currentfile picstr readhexstring pop pop} for\n"
    "}\n";

// Both branches leave the dictionary open, so the one end after ifelse closes it either way.
std::string PrinterProlog() {
  std::string prolog = kPostScriptNotice;
  prolog +=
      "userdict /LkPenmoorDict known\n"
      "{LkPenmoorDict begin }\n"
      "{userdict begin /LkPenmoorDict dup 35 dict def load end begin\n";
  prolog += kProcedureSet;
  prolog += "}ifelse\nend\n";
  return prolog;
}

}  // namespace penmoor
