// An installation that happens whole or not at all: files are written
// under temporary names beside their places and renamed over them only
// when everything has been written; until then, and on any failure, the
// tree can be put back as it was. Replaced files are kept aside until the
// end, so a failing rename restores them too.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace penmoor {

class InstallTransaction {
 public:
  InstallTransaction() = default;
  InstallTransaction(const InstallTransaction&) = delete;
  InstallTransaction& operator=(const InstallTransaction&) = delete;
  ~InstallTransaction();  // rolls back what was not committed

  // Each returns false with `error` set on failure; the transaction then
  // still holds what it did before, for RollBack.
  bool CreateFolder(const std::filesystem::path& folder, std::string* error);
  bool CopyFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                mode_t mode, std::string* error);
  bool WriteFile(const std::filesystem::path& destination, std::string_view content, mode_t mode,
                 std::string* error);
  bool Commit(std::string* error);
  void RollBack();

  // What the installation made, in the order it was made: folders that did
  // not exist, and every file placed.
  const std::vector<std::filesystem::path>& CreatedFolders() const { return createdFolders_; }
  std::vector<std::filesystem::path> PlacedFiles() const;

 private:
  struct Staged {
    std::filesystem::path temporary;
    std::filesystem::path destination;
    std::filesystem::path keptAside;  // the file it replaces, or empty
    bool placed = false;
  };
  bool Stage(const std::filesystem::path& destination, mode_t mode, std::string* error,
             const auto& write);
  std::vector<std::filesystem::path> createdFolders_;
  std::vector<Staged> staged_;
  bool committed_ = false;
};

}  // namespace penmoor
