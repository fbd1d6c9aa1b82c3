// The copy list: which files go where, with their modes, and what they
// cost on each drive.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/setupkit/drive_table.h"
#include "platform/setupkit/inf_file.h"

namespace penmoor {

struct CopyItem {
  std::filesystem::path source;
  std::filesystem::path destination;
  mode_t mode;
};

class CopyList {
 public:
  void Reset() { items_.clear(); }
  // Every line of `section`: field 1 the source file relative to
  // `sourceFolder`, field 2 an octal mode (0644 when missing); the file
  // keeps its name in `destinationFolder`. A missing section adds nothing;
  // a line whose source leaves the source folder is a fatal error.
  void AddSectionFiles(const InfFile& inf, std::string_view section,
                       const std::filesystem::path& sourceFolder,
                       const std::filesystem::path& destinationFolder);
  const std::vector<CopyItem>& Items() const { return items_; }

  // Fills `costs` with kDriveCount per-drive byte counts (decimal texts):
  // each file's size in whole fragments of its destination's file system,
  // plus `extraCosts` (decimal texts, empty counting 0). Returns how many
  // bytes more than are free the fullest drive needs; 0 or less: it fits.
  int64_t Cost(DriveTable& drives, const std::vector<std::string>& extraCosts,
               std::vector<std::string>& costs) const;

 private:
  std::vector<CopyItem> items_;
};

// A per-drive list value as a number: decimal bytes, empty or bad text 0.
int64_t ListBytes(const std::string& item);

}  // namespace penmoor
