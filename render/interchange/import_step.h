// What one step of the import dispatcher made of a file: imported, failed
// (the import ends), or not its format (the next step is tried).
#pragma once

namespace penmoor {

enum class ImportStep { kImported, kFailed, kNotThisFormat };

}  // namespace penmoor
