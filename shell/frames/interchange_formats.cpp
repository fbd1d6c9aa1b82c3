/*
 * Ties export format numbers, file extensions and dialog filters together through constant tables.
 * The filter lists are joined from these tables, and the same numbers serve as filter index and
 * stored format, so a change to one table has to be matched in the others.
 */
#include "shell/frames/interchange_formats.h"

#include <algorithm>
#include <array>

#include "render/interchange/file_extension.h"

namespace penmoor {
namespace {

struct NamedFormat {
  const char* extension;
  int32_t format;
};

// In the order typed extensions are looked up.
constexpr std::array<NamedFormat, 6> kExportExtensions{{{"ai", kExportAsIllustrator},
                                                        {"dxf", kExportAsDxf},
                                                        {"wmf", kExportAsWmf},
                                                        {"eps", kExportAsEps},
                                                        {"bmp", kExportAsBitmap},
                                                        {"emf", kExportAsEmf}}};

// The asterisk counts as known, so it is never stored as the custom extension.
constexpr std::array<const char*, 8> kKnownImportExtensions{"eps", "ai", "dxf", "emf", "wmf", "bmp", "dib", "*"};

// Qt takes a filter's patterns from the parentheses, separated by
// spaces.
constexpr const char* kImportFilters[] = {
    "All Formats (*.emf *.wmf *.eps *.ai *.dxf *.bmp *.dib)",
    "Enhanced Metafile (*.emf)",
    "Windows Metafile (*.wmf)",
    "Adobe Illustrator 88 EPS (*.eps *.ai)",
    "AutoCAD DXF (*.dxf)",
    "Bitmap (*.bmp *.dib)",
    "All Files (*)",
};

// The order must follow ExportFormatNumber, counted from 1: the fifth filter is DXF because
// kExportAsDxf is 5.
constexpr const char* kExportFilters[] = {
    "Enhanced Metafile (*.emf)", "Windows Metafile (*.wmf)", "EPS 3.0 (*.eps)",
    "Adobe Illustrator 88 (*.ai)", "AutoCAD DXF (*.dxf)",    "Bitmap (*.bmp)",
};

std::string Joined(const auto& filters) {
  std::string list;
  for (const char* filter : filters) list += (list.empty() ? "" : ";;") + std::string(filter);
  return list;
}

// A number outside the table gets emf, in step with the rule that any other number writes an EMF.
const char* ExtensionOfFormat(int32_t format) {
  for (const NamedFormat& named : kExportExtensions)
    if (named.format == format) return named.extension;
  return "emf";
}

}  // namespace

std::string ImportFilterList(const std::string& customExtension) {
  std::string list = Joined(kImportFilters);
  if (!customExtension.empty()) list += ";;Other (*." + customExtension + ")";
  return list;
}

std::string ExportFilterList() { return Joined(kExportFilters); }

bool IsKnownImportExtension(const std::string& extension) {
  return std::find(kKnownImportExtensions.begin(), kKnownImportExtensions.end(), extension) !=
         kKnownImportExtensions.end();
}

ExportTarget ResolveExportTarget(const std::string& typedPath, int32_t filterIndex) {
  const std::string extension = LowerExtension(typedPath);
  // With no extension, plan under filter 5 becomes plan.dxf in format 5.
  if (extension.empty()) return {typedPath + "." + ExtensionOfFormat(filterIndex), filterIndex};
  // A known extension outranks the filter: plan.BMP under filter 1 is written as format 6, and the
  // name keeps its capitals because only the lower-cased copy is compared.
  for (const NamedFormat& named : kExportExtensions)
    if (extension == named.extension) return {typedPath, named.format};
  // An unknown extension stays in the name: plan.v2 under filter 2 is a WMF called plan.v2.
  return {typedPath, filterIndex};
}

}  // namespace penmoor
