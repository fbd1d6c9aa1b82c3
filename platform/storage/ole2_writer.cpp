/*
 * Builds the complete compound file in memory with libgsf, then gives it to the sink in one Write
 * followed by Finish. WriteChildren walks the tree depth first, and WriteStream takes each stream
 * from its own bytes or copies it from its source. A failed read or write throws StorageError
 * through Check before the sink has received anything.
 */
#include "platform/storage/ole2_writer.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output.h>

#include <array>
#include <string>

#include "platform/storage/storage_error.h"

namespace penmoor {
namespace {

// Unread streams are copied through a buffer of this size, so a large
// page never has to be held whole.
constexpr std::size_t kCopyChunk = 64 * 1024;

void Check(bool ok, const FileContext& file, const std::string& what) {
  if (!ok) throw StorageError(file.path, what);
}

void CopyUnread(GsfInput* source, GsfOutput* out, const FileContext& file,
                const std::string& name) {
  // gsf_input_seek returns true on failure, hence the negation. Rewinding is needed because
  // earlier reads may have left the position anywhere.
  Check(!gsf_input_seek(source, 0, G_SEEK_SET), file, "cannot read stream \"" + name + "\"");
  std::array<guint8, kCopyChunk> buffer;
  for (gsf_off_t left = gsf_input_size(source); left > 0;) {
    // A stream of 150000 bytes goes in chunks of 65536, 65536 and 18928. Asking for more than is
    // left would make the read fail.
    const std::size_t count = left < gsf_off_t{kCopyChunk} ? static_cast<std::size_t>(left) : kCopyChunk;
    Check(gsf_input_read(source, count, buffer.data()) != nullptr, file,
          "stream \"" + name + "\" is cut short");
    Check(gsf_output_write(out, count, buffer.data()), file, "cannot write \"" + name + "\"");
    left -= static_cast<gsf_off_t>(count);
  }
}

void WriteStream(StreamNode& stream, GsfOutput* out, const FileContext& file,
                 const std::string& name) {
  // Bytes in memory win over the source, even when empty: a stream emptied by the program must not
  // get its old content back. With neither, the stream is written empty.
  if (stream.bytes) {
    Check(stream.bytes->empty() || gsf_output_write(out, stream.bytes->size(), stream.bytes->data()),
          file, "cannot write \"" + name + "\"");
  } else if (stream.source) {
    CopyUnread(stream.source.get(), out, file, name);
  }
}

void WriteClassId(const StorageNode& storage, GsfOutfile* out) {
  if (storage.class_id != ClassId{}) gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(out), storage.class_id.data());
}

// Each child is closed before its next sibling is started, and a child storage only after its own
// children. The caller closes out itself, which is why the root is closed in WriteCompoundFile.
void WriteChildren(StorageNode& storage, GsfOutfile* out, const FileContext& file) {
  WriteClassId(storage, out);
  for (auto& [name, child] : ChildrenOf(storage, file)) {
    const bool is_storage = std::holds_alternative<std::shared_ptr<StorageNode>>(child);
    GsfRef<GsfOutput> child_out(gsf_outfile_new_child(out, name.c_str(), is_storage));
    Check(static_cast<bool>(child_out), file, "cannot add \"" + name + "\"");
    if (is_storage) {
      WriteChildren(*std::get<std::shared_ptr<StorageNode>>(child), GSF_OUTFILE(child_out.get()),
                    file);
    } else {
      WriteStream(*std::get<std::shared_ptr<StreamNode>>(child), child_out.get(), file, name);
    }
    Check(gsf_output_close(child_out.get()), file, "cannot finish \"" + name + "\"");
  }
}

}  // namespace

void WriteCompoundFile(StorageNode& root, const FileContext& file, ByteSink& sink) {
  GsfRef<GsfOutput> memory(gsf_output_memory_new());
  GsfRef<GsfOutfile> outfile(gsf_outfile_msole_new(memory.get()));
  Check(static_cast<bool>(outfile), file, "cannot start a compound file");
  WriteChildren(root, outfile.get(), file);
  // libgsf writes the directory and the allocation tables on closing, so the memory holds no
  // complete file before this.
  Check(gsf_output_close(GSF_OUTPUT(outfile.get())), file, "cannot finish the directory");
  if (!gsf_output_is_closed(memory.get())) gsf_output_close(memory.get());
  // The pointer belongs to the memory output, which stays alive until this function returns.
  sink.Write(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get())),
             static_cast<std::size_t>(gsf_output_size(memory.get())));
  sink.Finish();
}

}  // namespace penmoor
