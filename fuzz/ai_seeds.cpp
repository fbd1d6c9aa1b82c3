// Writes the seed corpus of the Illustrator fuzzer: our own export of a
// drawing with shapes, a group and text, a file with every operator the
// reader takes, and the same behind a DOS EPS header.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/seed_files.h"
#include "model/objects/pic_shape.h"
#include "model/planar/edges.h"
#include "model/text/pic_text.h"
#include "render/interchange/ai_export.h"

namespace penmoor {
namespace {

// Copies by iterator, so the zero bytes of a binary header are kept.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The root comes from new and passes to the caller, which must call Delete on it; OurExport does
// so once the export is written.
CPicShape* Drawing() {
  auto* root = new CPicShape();
  auto* shape = new CPicShape();
  root->InsertChild(shape, InsertWhere::kFrontmost);
  FillStyle fill{};
  fill.colour = 0xFF3366CC;
  LineStyle line{};
  line.kind = kLineDashed;
  line.colour = 0xFF000000;
  line.width = 40;
  line.params[0] = 100;
  line.params[1] = 60;
  Path square;
  MakeRectPath(square, {0, 1440, 0, 1440});
  AddPathEdges(shape->map, square, FindOrAddLineStyle(shape->map, line), 0, FindOrAddFillStyle(shape->map, fill));
  Path curve;
  Path::AppendEntry(curve, {2000, 0}, false);
  Path::AppendEntry(curve, {3000, 1400}, true);
  Path::AppendEntry(curve, {4000, 0}, false);
  // The curve passes 0 where the square passes its fill index, so the export meets both a filled
  // and an unfilled path.
  AddPathEdges(shape->map, curve, FindOrAddLineStyle(shape->map, line), 0, 0);
  Rect oldArea, newArea;
  // Ends the edit once, after both paths are in the map.
  EndMapEdit(shape->map, oldArea, newArea);
  auto* text = new CPicText();
  root->InsertChild(text, InsertWhere::kFrontmost);
  // Parentheses and the backslash delimit or escape PostScript strings, so this text makes the
  // exporter deal with them.
  text->InsertString("Seed (text) \\ 88");
  return root;
}

std::string OurExport() {
  CPicShape* root = Drawing();
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* stream = open_memstream(&buffer, &size);
  ExportIllustratorFile(stream, *root);
  // The memory stream sets buffer and size for good only when it is flushed or closed, so the
  // close comes before they are read. The buffer is then ours to free.
  std::fclose(stream);
  std::string out(buffer, size);
  std::free(buffer);
  root->Delete();
  return out;
}

// The doubled backslashes leave PostScript escapes in the data: \( and \) for literal parentheses,
// octal \101 for A, and \t. Lines end in CR LF.
const char kEveryOperator[] =
    "%!PS-Adobe-2.0\r\n%%EndSetup\r\n"
    "u\r\n0.5 g\r\n1 0 0 0 K\r\n2 w\r\n[4 2]0 d\r\n0 0 m\r\n100 0 L\r\n100 100 l\r\n"
    "0 50 50 100 0 100 C\r\n10 10 20 20 c\r\n5 5 6 6 v\r\n7 7 8 8 V\r\n9 9 1 1 y\r\n2 2 3 3 Y\r\nh\r\nb\r\n"
    "0 0 m\r\n10 10 L\r\nB\r\n0 0 0 1 (Black) 0.5 x\r\n0 0 0 1 (Black) 0.5 X\r\n0 0 m\r\n9 0 L\r\n9 9 L\r\nf\r\n"
    "0 0 m\r\n9 9 L\r\ns\r\n0 0 m\r\n9 9 L\r\nS\r\nF\r\nN\r\nn\r\nq\r\nQ\r\n"
    "/_Times-Roman 12 14 0 1 z\r\n[1 0 0 1 10 20]e\r\n(Hello \\(1\\) \\101\\t)t\r\n(next)t\r\nT\r\n"
    "[0 0 0 0 1 2]r\r\n(r)t\r\n`\r\nskipped\r\n~\r\nU\r\nU\r\n0 D\r\n1 Tf\r\n%%Trailer\r\n";

std::string DosEps(const std::string& postscript) {
  std::string header;
  // Writes the low byte first whatever the host's byte order, so 0xC6D3D0C5 goes out as C5 D0 D3
  // C6, the mark of a DOS EPS file.
  const auto le32 = [&header](uint32_t v) {
    for (int i = 0; i < 4; ++i) header += static_cast<char>(v >> (8 * i));
  };
  le32(0xC6D3D0C5);
  // The PostScript starts at byte 30: seven 4-byte fields and the 2-byte checksum come before it.
  // A field added or dropped must change this offset and the one below.
  le32(30);
  le32(uint32_t(postscript.size()));
  le32(30 + uint32_t(postscript.size()));
  le32(4);
  le32(0);
  le32(0);
  // A checksum of FFFF means that none is given.
  header += "\xFF\xFF";
  return header + postscript + "\x01\x00\x09\x00";
}

std::vector<std::vector<uint8_t>> Seeds() {
  return {Bytes(OurExport()), Bytes(kEveryOperator), Bytes(DosEps(kEveryOperator))};
}

}  // namespace
}  // namespace penmoor

int main(int argc, char** argv) { return penmoor::WriteSeedFiles(argc, argv, penmoor::Seeds()); }
