// The package server: any file that no other server takes is embedded
// whole. Its storage keeps the file's name and bytes; its picture is the
// file type's icon from the desktop theme with the name below. Opening it
// hands a copy of the file to the desktop's program for that type, so
// editing it there never changes the drawing.
//
//   "Package Name": the file name, UTF-8    "Package": the file's bytes
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/embedding/object_server.h"

namespace penmoor {

inline constexpr const char* kPackageNameStream = "Package Name";
inline constexpr const char* kPackageBytesStream = "Package";

class PackageServer : public ObjectServer {
 public:
  // Opens a file with the desktop's program; tests put their own.
  using Launcher = std::function<bool(const std::string& path)>;

  PackageServer();

  std::string ProgId() const override { return "Package"; }
  std::string TypeName() const override { return "Package"; }
  ClassId Class() const override;
  bool TakesFile(const std::string& path, const ClassId& fileClass) const override;
  bool CreateFromFile(const std::string& path, Storage& storage) override;
  std::vector<std::string> Verbs() const override { return {"&Open"}; }
  // Writes the copy into a folder of its own and launches it.
  bool DoVerb(ClientItem& item, int verb) override;

  // Null puts the desktop's back.
  void SetLauncher(Launcher launcher);

 private:
  Launcher launcher_;
};

PackageServer& ThePackageServer();

// The packaged file's name and bytes; nothing when the storage is not a
// package.
struct PackagedFile {
  std::string name;
  std::vector<uint8_t> bytes;
};
std::optional<PackagedFile> ReadPackage(Storage& storage);

}  // namespace penmoor
