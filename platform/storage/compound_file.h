// CompoundFile: a drawing's OLE2 compound file, transacted. Opening reads
// the directory; streams are read when first used; everything the program
// writes stays in memory until Commit writes a complete new file beside
// the old one and renames it over, so a failure never leaves half a file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/byte_sink.h"
#include "platform/storage/storage.h"

namespace penmoor {

class CompoundFile {
 public:
  // kReadWrite falls back to reading only when the file is not writable.
  static CompoundFile Open(const std::string& path, Access access);
  // A new, empty file that exists on disk from its first commit.
  static CompoundFile Create(const std::string& path);
  // A file held in memory (a copied object); name is used in errors.
  // Writable: changes stay in memory until Bytes.
  static CompoundFile FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name);

  Storage Root();
  const std::string& Path() const;
  bool IsReadOnly() const;

  // Save. On failure the old file is untouched and StorageError says why.
  void Commit(const SinkDecorator& decorate_sink = {});
  // Save As: the complete file goes to path, which this then stands for.
  void CommitAs(const std::string& path, const SinkDecorator& decorate_sink = {});
  // The whole file as it would be committed now; StorageError on failure.
  std::vector<std::uint8_t> Bytes();

 private:
  CompoundFile(std::shared_ptr<StorageNode> root, std::shared_ptr<FileContext> file);

  std::shared_ptr<StorageNode> root_;
  std::shared_ptr<FileContext> file_;
};

}  // namespace penmoor
