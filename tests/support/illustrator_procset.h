// The operators of our Illustrator files as PostScript, so Ghostscript
// can run the files: the tests compare what it draws, the benchmarks
// time it.
#pragma once

namespace penmoor {

// The Illustrator operators as PostScript: fill and stroke colours are
// kept apart, paths are painted as the operator says and text objects
// show their string under their matrix.
inline constexpr char kIllustratorProcSet[] = R"(%!PS
/_fc {0 setgray} def /_sc {0 setgray} def
/g {[exch /setgray load] cvx /_fc exch def} def
/G {[exch /setgray load] cvx /_sc exch def} def
/k {[5 1 roll /setcmykcolor load] cvx /_fc exch def} def
/K {[5 1 roll /setcmykcolor load] cvx /_sc exch def} def
/m /moveto load def /L /lineto load def /C /curveto load def
/d /setdash load def /j /setlinejoin load def /J /setlinecap load def /w /setlinewidth load def
/N {newpath} def
/F {gsave _fc fill grestore newpath} def
/S {gsave _sc stroke grestore newpath} def
/B {gsave _fc fill grestore gsave _sc stroke grestore newpath} def
/u {} def /U {} def
/Z {pop pop pop pop} def
/z {pop pop exch pop exch 64 string cvs dup length 1 sub 1 exch getinterval cvn findfont exch scalefont setfont} def
/e {/_tm exch def} def
/t {gsave _tm concat 0 0 moveto _fc show grestore} def
/T {} def
/Adobe_packedarray 2 dict def /Adobe_cshow 2 dict def /Adobe_Illustrator88 2 dict def
[Adobe_packedarray Adobe_cshow Adobe_Illustrator88] {dup /initialize {} put /terminate {} put} forall
)";

}  // namespace penmoor
