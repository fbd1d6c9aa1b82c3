/*
 * Gathers the files to install from sections of an INF file and works out what they need on each
 * drive. AddSectionFiles checks each line and appends to items_, so several sections can be
 * gathered before Cost is asked. Cost reads the sizes of the source files on disk, so they must be
 * in place by then. Bad lines and missing sources end in SetupFatal.
 */
#include "platform/setupkit/copy_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>

#include "platform/setupkit/setup_error.h"

namespace penmoor {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kDefaultMode = 0644;

// The text is read as octal: "755" gives 0755, while "8", "755x" and anything above 07777 are
// refused.
mode_t ParseMode(const std::vector<std::string>& fields) {
  if (fields.size() < 2 || fields[1].empty()) return kDefaultMode;
  unsigned value = 0;
  const auto [end, error] =
      std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), value, 8);
  if (error != std::errc() || end != fields[1].data() + fields[1].size() || value > 07777) {
    throw SetupFatal("bad file mode \"" + fields[1] + "\"");
  }
  return mode_t(value);
}

// Expects a normalised path: "a/../../b" has become "../b" and is refused, while "a/../b" has
// become "b" and passes.
bool StaysInside(const fs::path& relative) {
  if (relative.empty() || relative.is_absolute()) return false;
  return std::none_of(relative.begin(), relative.end(),
                      [](const fs::path& part) { return part == ".."; });
}

}  // namespace

void CopyList::AddSectionFiles(const InfFile& inf, std::string_view section,
                               const fs::path& sourceFolder, const fs::path& destinationFolder) {
  for (const InfLine& line : inf.Section(section)) {
    if (line.fields.empty() || line.fields[0].empty()) continue;
    const fs::path relative = fs::path(line.fields[0]).lexically_normal();
    if (!StaysInside(relative)) throw SetupFatal("bad source file \"" + line.fields[0] + "\"");
    // Only the last part of the name is kept, so "sub/a.txt" lands directly in the destination
    // folder as "a.txt".
    items_.push_back({sourceFolder / relative, destinationFolder / relative.filename(),
                      ParseMode(line.fields)});
  }
}

// from_chars leaves the value untouched when it fails, so empty or overflowing text counts as 0.
int64_t ListBytes(const std::string& item) {
  int64_t value = 0;
  std::from_chars(item.data(), item.data() + item.size(), value);
  return value;
}

int64_t CopyList::Cost(DriveTable& drives, const std::vector<std::string>& extraCosts,
                       std::vector<std::string>& costs) const {
  std::vector<int64_t> bytes(kDriveCount, 0);
  for (size_t drive = 0; drive < std::min(kDriveCount, extraCosts.size()); ++drive) {
    bytes[drive] = ListBytes(extraCosts[drive]);
  }
  for (const CopyItem& item : items_) {
    struct stat info {};
    if (::stat(item.source.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
      throw SetupFatal("cannot find the file \"" + item.source.string() + "\"");
    }
    const size_t drive = drives.DriveOf(item.destination.parent_path());
    // Drive numbers start at 1, the positions in bytes and costs at 0.
    bytes[drive - 1] += drives.RoundUp(drive, info.st_size);
  }
  int64_t shortest = 0;
  bool first = true;
  costs.assign(kDriveCount, "0");
  for (size_t drive = 0; drive < kDriveCount; ++drive) {
    costs[drive] = std::to_string(bytes[drive]);
    if (bytes[drive] == 0) continue;
    // FreeBytes throws for a number the drive table has not given out, so a drive with extra costs
    // must be known to it by now.
    const int64_t lacking = bytes[drive] - drives.FreeBytes(drive + 1);
    // A drive needing 500 with 300 free lacks 200, one needing 100 with 900 free lacks -800, and
    // the result is 200. Without `first`, the starting 0 would hide a negative result when
    // everything fits.
    shortest = first ? lacking : std::max(shortest, lacking);
    first = false;
  }
  return shortest;
}

}  // namespace penmoor
