// The formats of the Import and Export commands: the file dialogs'
// filter lists, the known import extensions, and how a typed export name
// and the chosen filter decide the format and the final name.
#pragma once

#include <cstdint>
#include <string>

namespace penmoor {

// Export format numbers: the save dialog's filter index and the value
// kept under "Export Format". Any other number writes an EMF.
enum ExportFormatNumber : int32_t {
  kExportAsEmf = 1,
  kExportAsWmf = 2,
  kExportAsEps = 3,
  kExportAsIllustrator = 4,
  kExportAsDxf = 5,
  kExportAsBitmap = 6,
};

// The import filter of the last unknown extension.
inline constexpr int32_t kImportFilterOther = 8;

// Qt's filter lists (";;" between filters). The import list ends with an
// "Other" filter for customExtension when there is one.
std::string ImportFilterList(const std::string& customExtension);
std::string ExportFilterList();

// The extension (lower-cased, no full stop) is one of the import
// filters' own, or a literal asterisk.
bool IsKnownImportExtension(const std::string& extension);

struct ExportTarget {
  std::string path;  // the name to write, extension included
  int32_t format;    // ExportFormatNumber
};

// A typed extension that names a format decides it; any other keeps the
// filter's format and the name as typed; a name without extension gets
// the filter's.
ExportTarget ResolveExportTarget(const std::string& typedPath, int32_t filterIndex);

}  // namespace penmoor
