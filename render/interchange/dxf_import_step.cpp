/*
 * Opens the file, probes it, then imports from the same stream at (0, 0) and shows any notes.
 */
#include "render/interchange/dxf_import_step.h"

#include <cstdio>
#include <memory>

#include "platform/ui/user_prompts.h"
#include "render/interchange/dxf_import.h"

namespace penmoor {

bool ImportDxfStep(const std::string& path, CPicObj& target) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(path.c_str(), "rb"), std::fclose);
  // The probe must come first: with a target, ImportDxfFile adds its shape without asking whether
  // the file has a SECTION.
  if (!stream || ImportDxfFile(stream.get(), nullptr, nullptr).status != 0) return false;
  const Point origin{0, 0};
  const DxfImportResult result = ImportDxfFile(stream.get(), &target, &origin);
  if (!result.message.empty()) ShowMessageText(result.message, MessageBoxIcon::kExclamation);
  return result.status == 0;
}

}  // namespace penmoor
