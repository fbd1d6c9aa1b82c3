// Storage: a handle on the root or a sub-storage of a compound file, whose
// elements (streams and storages) are found by their stored names
// ("Contents", "Page 1", "Embedding 1").
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/stream.h"

namespace penmoor {

struct FileContext;
struct StorageNode;

// The 16 bytes naming the program that owns a storage; all zero: none.
using ClassId = std::array<std::uint8_t, 16>;

enum class Access { kRead, kReadWrite };

// Directory entries hold 32 UTF-16 units with the terminator.
inline constexpr std::size_t kMaxElementNameLength = 31;

// A name an element can have: 1 to 31 bytes, none of / \ : !
bool IsValidElementName(const std::string& name);

struct StorageElement {
  std::string name;
  bool is_storage;
};

class Storage {
 public:
  Storage(std::shared_ptr<StorageNode> node, std::shared_ptr<FileContext> file);

  // Create replaces an element of the same name with an empty one.
  Stream CreateStream(const std::string& name);
  Storage CreateStorage(const std::string& name);
  // Open fails with StorageError when there is no element of that kind.
  Stream OpenStream(const std::string& name, Access access);
  Storage OpenStorage(const std::string& name);
  void DestroyElement(const std::string& name);
  // In name order.
  std::vector<StorageElement> List();
  bool HasElement(const std::string& name);
  bool HasStream(const std::string& name);
  // Copies the element byte for byte, replacing one of the same name; a
  // stream the source never read is still copied from its file on commit.
  void CopyElementFrom(Storage& source, const std::string& name);
  // Every element and the class id become copies of source's; what this
  // held before goes.
  void ReplaceContentsWith(Storage& source);

  ClassId GetClassId() const;
  void SetClassId(const ClassId& id);

 private:
  void RequireWritable() const;

  std::shared_ptr<StorageNode> node_;
  std::shared_ptr<FileContext> file_;
};

}  // namespace penmoor
