// How a typed export name and the chosen filter decide the format and
// the final name, and the import dialog's filter list.
#include "shell/frames/interchange_formats.h"

#include <gtest/gtest.h>

namespace penmoor {
namespace {

// The tests check, without a running editor, the rules that turn a typed export name and a filter
// number into a final path and format, and those that build the import dialog's filter list. A
// known extension wins over the filter and keeps its spelling, while a missing one is added from
// the filter. An unknown one stays in the name and leaves the format to the filter, so "/d/x.txt"
// with the WMF filter writes a WMF into x.txt.
TEST(ExportTarget, ATypedExtensionDecidesAndAMissingOneComesFromTheFilter) {
  struct Case {
    const char* typed;
    int32_t filter;
    const char* path;
    int32_t format;
  };
  const Case cases[] = {
      {"/d/x", kExportAsDxf, "/d/x.dxf", kExportAsDxf},
      {"/d/x.AI", kExportAsEmf, "/d/x.AI", kExportAsIllustrator},
      {"/d/x.txt", kExportAsWmf, "/d/x.txt", kExportAsWmf},
      {"/d/x.Wmf", kExportAsBitmap, "/d/x.Wmf", kExportAsWmf},
      {"/d/x.eps", kExportAsEmf, "/d/x.eps", kExportAsEps},
      {"/d/x.bmp", kExportAsEmf, "/d/x.bmp", kExportAsBitmap},
      {"/d/x.emf", kExportAsDxf, "/d/x.emf", kExportAsEmf},
      {"/d/x", kExportAsWmf, "/d/x.wmf", kExportAsWmf},
      {"/d/x", kExportAsEps, "/d/x.eps", kExportAsEps},
      {"/d/x", kExportAsIllustrator, "/d/x.ai", kExportAsIllustrator},
      {"/d/x", kExportAsBitmap, "/d/x.bmp", kExportAsBitmap},
      {"/d/x", 9, "/d/x.emf", 9},  // any other number writes an EMF
      {"/d.v2/x", kExportAsEmf, "/d.v2/x.emf", kExportAsEmf},  // a folder's full stop is no extension
  };
  for (const Case& c : cases) {
    const ExportTarget target = ResolveExportTarget(c.typed, c.filter);
    EXPECT_EQ(target.path, c.path) << c.typed << " with filter " << c.filter;
    EXPECT_EQ(target.format, c.format) << c.typed << " with filter " << c.filter;
  }
}

// An empty extension adds no "Other" entry, so the list ends at "All Files"; "xyz" appends one
// more.
TEST(ImportFilters, ListTheFormatsAndTheLastUnknownExtension) {
  EXPECT_EQ(ImportFilterList(""),
            "All Formats (*.emf *.wmf *.eps *.ai *.dxf *.bmp *.dib);;Enhanced Metafile (*.emf);;"
            "Windows Metafile (*.wmf);;Adobe Illustrator 88 EPS (*.eps *.ai);;AutoCAD DXF (*.dxf);;"
            "Bitmap (*.bmp *.dib);;All Files (*)");
  EXPECT_TRUE(ImportFilterList("xyz").ends_with(";;All Files (*);;Other (*.xyz)"));
  // The bare "*" counts as known, but the match is on the whole text: "**" and the empty string
  // are unknown.
  for (const char* known : {"eps", "ai", "dxf", "emf", "wmf", "bmp", "dib", "*"}) EXPECT_TRUE(IsKnownImportExtension(known));
  for (const char* unknown : {"", "png", "svg", "**"}) EXPECT_FALSE(IsKnownImportExtension(unknown)) << unknown;
}

}  // namespace
}  // namespace penmoor
