/*
 * Holds a compound file as a tree of nodes under one root, plus a FileContext shared with the
 * Storage handles given out by Root. Open and FromBytes put a libgsf input behind the root and
 * list its children at once; Create starts with an empty root. Commit, CommitAs and Bytes pass the
 * same tree to WriteCompoundFile and differ in the sink that receives it. Saving does not reload
 * the tree, so its nodes keep the sources they had.
 */
#include "platform/storage/compound_file.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-stdio.h>
#include <unistd.h>

#include <cerrno>

#include <utility>

#include "platform/storage/file_replace.h"
#include "platform/storage/ole2_writer.h"
#include "platform/storage/storage_error.h"
#include "platform/storage/storage_nodes.h"

namespace penmoor {
namespace {

// Copies the text and frees the error, so the caller must not use the pointer again. A null error
// gives the fallback.
std::string TakeMessage(GError* error, const char* fallback) {
  if (error == nullptr) return fallback;
  std::string message = error->message;
  g_error_free(error);
  return message;
}

class MemorySink : public ByteSink {
 public:
  void Write(const std::uint8_t* data, std::size_t size) override { bytes.insert(bytes.end(), data, data + size); }
  void Finish() override {}
  std::vector<std::uint8_t> bytes;
};

}  // namespace

CompoundFile::CompoundFile(std::shared_ptr<StorageNode> root, std::shared_ptr<FileContext> file)
    : root_(std::move(root)), file_(std::move(file)) {}

CompoundFile CompoundFile::Open(const std::string& path, Access access) {
  GError* error = nullptr;
  GsfRef<GsfInput> input(gsf_input_stdio_new(path.c_str(), &error));
  if (!input) {
    // Taken even if the system error below is thrown instead, because this call also frees the
    // GError.
    std::string message = TakeMessage(error, "cannot open");
    // libgsf's message alone does not tell a missing file from a locked one.
    if (::access(path.c_str(), R_OK) != 0) throw SystemCallError(path, "cannot open", errno);
    throw StorageError(path, std::move(message));
  }
  // The first call succeeded, so error is still null, as GLib expects of an error passed in.
  GsfRef<GsfInfile> infile(gsf_infile_msole_new(input.get(), &error));
  if (!infile) {
    throw StorageError(path, TakeMessage(error, "not a compound file"), StorageError::Reason::kNotCompoundFile);
  }

  auto root = std::make_shared<StorageNode>();
  root->source = std::move(infile);
  root->source_file_size = static_cast<std::uint64_t>(gsf_input_size(input.get()));
  ReadClassId(*root);
  auto file = std::make_shared<FileContext>();
  file->path = path;
  // From here on this flag decides, not the access asked for: Commit and the changing calls of
  // Storage throw on it until CommitAs clears it.
  file->read_only = access == Access::kRead || ::access(path.c_str(), W_OK) != 0;
  // Reading the directory now makes a damaged one fail here, not later.
  ChildrenOf(*root, *file);
  return CompoundFile(std::move(root), std::move(file));
}

CompoundFile CompoundFile::Create(const std::string& path) {
  auto root = std::make_shared<StorageNode>();
  // A new root has no source to list children from, so it counts as listed from the start.
  root->listed = true;
  auto file = std::make_shared<FileContext>();
  file->path = path;
  return CompoundFile(std::move(root), std::move(file));
}

CompoundFile CompoundFile::FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  // The clone copies the bytes, so the caller's vector may go away while streams are still unread.
  GsfRef<GsfInput> input(gsf_input_memory_new_clone(bytes.data(), static_cast<gsf_off_t>(bytes.size())));
  if (!input) throw StorageError(name, "not a compound file", StorageError::Reason::kNotCompoundFile);
  GError* error = nullptr;
  GsfRef<GsfInfile> infile(gsf_infile_msole_new(input.get(), &error));
  if (!infile) {
    throw StorageError(name, TakeMessage(error, "not a compound file"), StorageError::Reason::kNotCompoundFile);
  }
  auto root = std::make_shared<StorageNode>();
  root->source = std::move(infile);
  root->source_file_size = bytes.size();
  ReadClassId(*root);
  auto file = std::make_shared<FileContext>();
  file->path = name;
  ChildrenOf(*root, *file);
  return CompoundFile(std::move(root), std::move(file));
}

std::vector<std::uint8_t> CompoundFile::Bytes() {
  MemorySink sink;
  WriteCompoundFile(*root_, *file_, sink);
  // A member of a local is not moved by itself on return; without the move the whole file would be
  // copied.
  return std::move(sink.bytes);
}

Storage CompoundFile::Root() { return Storage(root_, file_); }

const std::string& CompoundFile::Path() const { return file_->path; }

bool CompoundFile::IsReadOnly() const { return file_->read_only; }

void CompoundFile::Commit(const SinkDecorator& decorate_sink) {
  if (file_->read_only) throw StorageError(file_->path, "opened for reading only");
  CommitAs(file_->path, decorate_sink);
}

void CompoundFile::CommitAs(const std::string& path, const SinkDecorator& decorate_sink) {
  // Errors during the write name the new path through this separate context. The shared file_
  // changes only after ReplaceFile returns, so a failed Save As leaves the old path and read-only
  // state in force.
  FileContext target{path, false};
  ReplaceFile(path, decorate_sink,
              [&](ByteSink& sink) { WriteCompoundFile(*root_, target, sink); });
  file_->path = path;
  file_->read_only = false;
}

}  // namespace penmoor
