/*
 * Writes compound files into a test folder and checks them through fresh opens, through a
 * different reader and through their raw bytes. Most tests start from the same drawing, made by
 * WriteDrawing, and then change, copy or damage it. Changes are made on the open file's root and
 * streams and reach the disk with Commit or CommitAs, so tests of saved content commit first and
 * open the file again. Failures are expected as StorageError.
 */
#include "platform/storage/compound_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/storage/storage_error.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// Longer than one 4096-byte mini-stream cut-off, so both the small and the
// big sector chains are exercised.
Bytes Pattern(std::size_t size, std::uint8_t seed) {
  Bytes bytes(size);
  // The cast wraps at 256: seed 1 gives 1, 8, 15 and so on. Since 7 and 256 share no factor, the
  // bytes repeat only after 256 steps, and different seeds make streams that can be told apart.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

class CompoundFileTest : public ::testing::Test {
 protected:

  // "Contents", two pages (one small, one past the mini-stream cut-off) and
  // an embedding with one stream.
  void WriteDrawing() {
    // The file object ends with this function, so the tests open the drawing with no writer still
    // holding it.
    CompoundFile file = CompoundFile::Create(path_);
    Storage root = file.Root();
    Put(root.CreateStream("Contents"), contents_);
    Put(root.CreateStream("Page 1"), page1_);
    Put(root.CreateStream("Page 2"), page2_);
    Put(root.CreateStorage("Embedding 1").CreateStream("CONTENTS"), embedded_);
    file.Commit();
  }

  // Members are initialised in the order they are declared, so the folder must stand before the
  // path that is made from it.
  TestFolder folder_{"penmoor-storage-"};
  std::string path_ = folder_.File("drawing.tbl");
  // Two sizes, 300 and 1000, lie below the cut-off of 4096 bytes, and 20000 and 5000 lie above it,
  // so both kinds of sector chain occur. One long stream sits inside the embedding.
  const Bytes contents_ = Pattern(300, 1);
  const Bytes page1_ = Pattern(1000, 2);
  const Bytes page2_ = Pattern(20000, 3);
  const Bytes embedded_ = Pattern(5000, 4);
};

TEST_F(CompoundFileTest, WrittenFileReadsBack) {
  WriteDrawing();
  CompoundFile file = CompoundFile::Open(path_, Access::kRead);
  Storage root = file.Root();
  std::vector<std::string> names;
  for (const StorageElement& e : root.List()) names.push_back(e.name + (e.is_storage ? "/" : ""));
  // The embedding was created last but is listed second, so the list is in name order and not in
  // order of creation.
  EXPECT_EQ(names, (std::vector<std::string>{"Contents", "Embedding 1/", "Page 1", "Page 2"}));
  EXPECT_EQ(ReadAll(root.OpenStream("Contents", Access::kRead)), contents_);
  EXPECT_EQ(ReadAll(root.OpenStream("Page 1", Access::kRead)), page1_);
  EXPECT_EQ(ReadAll(root.OpenStream("Page 2", Access::kRead)), page2_);
  EXPECT_EQ(ReadAll(root.OpenStorage("Embedding 1").OpenStream("CONTENTS", Access::kRead)), embedded_);
  // These refusals differ: a name that does not exist, a storage asked for as a stream, and
  // writing to a stream of a file opened for reading. The commit below is refused for that last
  // reason too.
  EXPECT_THROW(root.OpenStream("Page 3", Access::kRead), StorageError);
  EXPECT_THROW(root.OpenStream("Embedding 1", Access::kRead), StorageError);
  EXPECT_THROW(root.OpenStream("Page 1", Access::kReadWrite), StorageError);
  EXPECT_THROW(file.Commit(), StorageError);
}

// The Debian package serves the system interpreter, not one a user put first on PATH.
TEST_F(CompoundFileTest, AnotherReaderSeesTheSameStreams) {
  // The import runs on its own first, so a machine without the module skips the test and does not
  // fail it.
  if (std::system("/usr/bin/python3 -c 'import olefile' 2>/dev/null") != 0) {
    GTEST_SKIP() << "python3-olefile is not installed";
  }
  WriteDrawing();
  const std::string command =
      "/usr/bin/python3 -c 'import olefile,sys; f=olefile.OleFileIO(sys.argv[1]); "
      "[print(\"/\".join(e), f.get_size(\"/\".join(e))) for e in sorted(f.listdir())]' " +
      path_;
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  // pclose returns the exit status of the command, so an error inside the script ends the test
  // here before its output is compared.
  ASSERT_EQ(::pclose(pipe), 0);
  EXPECT_EQ(output, "Contents 300\nEmbedding 1/CONTENTS 5000\nPage 1 1000\nPage 2 20000\n");
}

TEST_F(CompoundFileTest, SaveRewritesOnlyWhatChanged) {
  WriteDrawing();
  // At 7000 bytes the new page covers all of the old 1000, so no old tail can remain. It also
  // passes the 4096 cut-off, so the stream has to move from the small sectors to the big ones.
  const Bytes new_page = Pattern(7000, 9);
  {
    CompoundFile file = CompoundFile::Open(path_, Access::kReadWrite);
    Stream page = file.Root().OpenStream("Page 1", Access::kReadWrite);
    page.Seek(0, SeekOrigin::kBegin);
    Put(page, new_page);
    file.Commit();
  }
  CompoundFile file = CompoundFile::Open(path_, Access::kRead);
  Storage root = file.Root();
  EXPECT_EQ(ReadAll(root.OpenStream("Page 1", Access::kRead)), new_page);
  // The streams that were not opened for the change must come through the commit with their bytes
  // intact.
  EXPECT_EQ(ReadAll(root.OpenStream("Contents", Access::kRead)), contents_);
  EXPECT_EQ(ReadAll(root.OpenStream("Page 2", Access::kRead)), page2_);
  EXPECT_EQ(ReadAll(root.OpenStorage("Embedding 1").OpenStream("CONTENTS", Access::kRead)), embedded_);
}

TEST_F(CompoundFileTest, SaveAsCopiesUnreadElements) {
  WriteDrawing();
  const std::string copy_path = folder_.File("copy.tbl");
  {
    CompoundFile old_file = CompoundFile::Open(path_, Access::kRead);
    CompoundFile copy = CompoundFile::Create(copy_path);
    Storage from = old_file.Root();
    Storage to = copy.Root();
    Put(to.CreateStream("Contents"), Pattern(10, 5));
    // The test never opens these two elements; they go from file to file by name, one a stream and
    // one a storage with its content. The old file is still open when the copy is committed.
    to.CopyElementFrom(from, "Page 2");
    to.CopyElementFrom(from, "Embedding 1");
    copy.Commit();
  }
  CompoundFile copy = CompoundFile::Open(copy_path, Access::kRead);
  Storage root = copy.Root();
  // Contents, Page 2 and Embedding 1 make three; Page 1 was not copied and must not turn up.
  EXPECT_EQ(root.List().size(), 3u);
  EXPECT_EQ(ReadAll(root.OpenStream("Page 2", Access::kRead)), page2_);
  EXPECT_EQ(ReadAll(root.OpenStorage("Embedding 1").OpenStream("CONTENTS", Access::kRead)), embedded_);
}

TEST_F(CompoundFileTest, CommitAsMovesTheFileToTheNewPath) {
  WriteDrawing();
  const std::string other = folder_.File("other.tbl");
  CompoundFile file = CompoundFile::Open(path_, Access::kReadWrite);
  file.CommitAs(other);
  // The open object itself now belongs to the new path, and the next check reads that file through
  // a separate open.
  EXPECT_EQ(file.Path(), other);
  EXPECT_EQ(ReadAll(CompoundFile::Open(other, Access::kRead).Root().OpenStream("Page 2", Access::kRead)),
            page2_);
}

TEST_F(CompoundFileTest, DestroyedStreamIsGoneAfterCommit) {
  WriteDrawing();
  {
    CompoundFile file = CompoundFile::Open(path_, Access::kReadWrite);
    file.Root().DestroyElement("Page 1");
    // The second call comes before the commit and already fails, so the removal counts at once
    // within the open file.
    EXPECT_THROW(file.Root().DestroyElement("Page 1"), StorageError);
    file.Commit();
  }
  CompoundFile file = CompoundFile::Open(path_, Access::kRead);
  EXPECT_THROW(file.Root().OpenStream("Page 1", Access::kRead), StorageError);
  EXPECT_EQ(ReadAll(file.Root().OpenStream("Page 2", Access::kRead)), page2_);
}

TEST_F(CompoundFileTest, FailedCommitLeavesTheOldFileAlone) {
  WriteDrawing();
  const Bytes before = FileBytes(path_);
  CompoundFile file = CompoundFile::Open(path_, Access::kReadWrite);
  Put(file.Root().CreateStream("Page 3"), Pattern(9000, 6));
  // The limit is half the size of the old file. The new one holds 9000 bytes more, so the failure
  // strikes well before it is completely written.
  const SinkDecorator fail_half_way = FailAfter(before.size() / 2);
  EXPECT_THROW(file.Commit(fail_half_way), StorageError);
  EXPECT_EQ(FileBytes(path_), before);
  // The folder holds nothing but the drawing, so a count of 1 means that the failed commit has
  // cleared away its own temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 1)
      << "the temporary file was left behind";
}

TEST_F(CompoundFileTest, DamagedFilesFailCleanly) {
  WriteDrawing();
  const Bytes good = FileBytes(path_);
  // One damaged form of the file. The header case keeps the first 512 bytes, which is the compound
  // file header with no sectors behind it; the garbage case has a plausible length but no valid
  // header.
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"garbage", Pattern(4096, 77)},
      {"header only", Bytes(good.begin(), good.begin() + 512)},
      {"cut in half", Bytes(good.begin(), good.begin() + good.size() / 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string damaged = folder_.File("damaged.tbl");
    // The same file is cut to nothing and rewritten for each case, and the temporary stream closes
    // it before it is opened below.
    std::ofstream(damaged, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    // Opening may succeed when the directory survives; reading a stream
    // whose sectors are gone must not.
    EXPECT_THROW(
        {
          CompoundFile file = CompoundFile::Open(damaged, Access::kRead);
          Storage root = file.Root();
          for (const char* name : {"Contents", "Page 1", "Page 2"}) ReadAll(root.OpenStream(name, Access::kRead));
          ReadAll(root.OpenStorage("Embedding 1").OpenStream("CONTENTS", Access::kRead));
        },
        StorageError);
  }
}

TEST_F(CompoundFileTest, StreamSeekAndGrow) {
  CompoundFile file = CompoundFile::Create(path_);
  Stream stream = file.Root().CreateStream("Contents");
  // Empty transfers may come with no buffer at all (an empty record).
  stream.Write(nullptr, 0);
  EXPECT_EQ(stream.Read(nullptr, 0), 0u);
  EXPECT_EQ(stream.Size(), 0u);
  // Seeking past the end is allowed and does not itself add bytes. The write at position 4 then
  // fills the gap with zeros, so two bytes make a size of 6, and 2 back from the end is 4.
  stream.Seek(4, SeekOrigin::kBegin);
  Put(stream, {9, 9});
  EXPECT_EQ(stream.Size(), 6u);
  EXPECT_EQ(stream.Seek(-2, SeekOrigin::kEnd), 4u);
  EXPECT_THROW(stream.Seek(-1, SeekOrigin::kBegin), StorageError);
  stream.Seek(0, SeekOrigin::kBegin);
  EXPECT_EQ(ReadAll(stream), (Bytes{0, 0, 0, 0, 9, 9}));
  // The name has 35 characters, while a compound file's directory entry has room for 31 and a
  // terminator.
  EXPECT_THROW(file.Root().CreateStream("a name longer than thirty-one bytes"), StorageError);
}

TEST_F(CompoundFileTest, ElementsAreFoundByNameAndKind) {
  WriteDrawing();
  CompoundFile file = CompoundFile::Open(path_, Access::kRead);
  Storage root = file.Root();
  // HasElement accepts streams and storages alike, while HasStream also asks for the kind. A
  // missing name gives false from both, where OpenStream would throw.
  EXPECT_TRUE(root.HasElement("Page 1"));
  EXPECT_TRUE(root.HasStream("Page 1"));
  EXPECT_TRUE(root.HasElement("Embedding 1"));
  EXPECT_FALSE(root.HasStream("Embedding 1")) << "a storage is no stream";
  EXPECT_FALSE(root.HasElement("Page 3"));
  EXPECT_FALSE(root.HasStream("Page 3"));
}

}  // namespace
}  // namespace penmoor
