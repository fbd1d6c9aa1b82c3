/*
 * Cuts the extension from a path and lower-cases it byte by byte.
 */
#include "render/interchange/file_extension.h"

#include <cctype>

namespace penmoor {

std::string LowerExtension(std::string_view path) {
  const size_t nameStart = path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1;
  const size_t dot = path.rfind('.');
  // In "a.b/file" the last dot lies before nameStart and belongs to a folder.
  if (dot == std::string_view::npos || dot < nameStart) return {};
  std::string extension(path.substr(dot + 1));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace penmoor
