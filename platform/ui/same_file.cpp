/*
 * Compares two paths as text, then on disk, then in resolved form, stopping at the first match.
 */
#include "platform/ui/same_file.h"

#include <filesystem>

namespace penmoor {

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error)) return true;
  return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

}  // namespace penmoor
