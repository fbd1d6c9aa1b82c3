// Class ids survive every way a storage travels: a file written and read,
// a copy into another file, a file held only in memory.
#include <gtest/gtest.h>

#include "platform/storage/compound_file.h"
#include "platform/storage/storage_error.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

constexpr ClassId kRootId{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr ClassId kChildId{0xF0, 0xE1, 0xD2, 0xC3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x7F};

class ClassIdTest : public ::testing::Test {
 protected:
  // A root and an "Embedding 1" carrying ids; "Other" carries none.
  CompoundFile Make(const std::string& path) {
    CompoundFile file = CompoundFile::Create(path);
    Storage root = file.Root();
    root.SetClassId(kRootId);
    Storage child = root.CreateStorage("Embedding 1");
    child.SetClassId(kChildId);
    Put(child.CreateStream("Data"), Bytes{1, 2, 3});
    root.CreateStorage("Other").CreateStream("x");
    return file;
  }

  TestFolder folder_{"penmoor-classid-"};
};

TEST_F(ClassIdTest, KeptThroughFileMemoryAndCopies) {
  const std::string path = folder_.File("a.pmr");
  Make(path).Commit();
  CompoundFile opened = CompoundFile::Open(path, Access::kRead);
  EXPECT_EQ(opened.Root().GetClassId(), kRootId);
  EXPECT_EQ(opened.Root().OpenStorage("Embedding 1").GetClassId(), kChildId);
  EXPECT_EQ(opened.Root().OpenStorage("Other").GetClassId(), ClassId{});

  // Saved into another file, an unread storage keeps its id.
  CompoundFile other = CompoundFile::Create(folder_.File("b.pmr"));
  Storage target = other.Root();
  Storage source = opened.Root();
  target.CopyElementFrom(source, "Embedding 1");
  CompoundFile memory = CompoundFile::FromBytes(other.Bytes(), "copy");
  Storage copied = memory.Root().OpenStorage("Embedding 1");
  EXPECT_EQ(copied.GetClassId(), kChildId);
  EXPECT_EQ(ReadAll(copied.OpenStream("Data", Access::kRead)), (Bytes{1, 2, 3}));

  // A storage replaced by a memory file's root takes its elements and id.
  Storage fresh = target.CreateStorage("Embedding 2");
  Put(fresh.CreateStream("Stale"), Bytes{9});
  Storage memoryRoot = CompoundFile::FromBytes(Make(folder_.File("c.pmr")).Bytes(), "c").Root();
  fresh.ReplaceContentsWith(memoryRoot);
  EXPECT_EQ(fresh.GetClassId(), kRootId);
  EXPECT_FALSE(fresh.HasElement("Stale"));
  EXPECT_TRUE(fresh.HasElement("Embedding 1"));
}

TEST_F(ClassIdTest, MemoryFileRefusesWhatIsNoCompoundFile) {
  for (const Bytes& junk : {Bytes{}, Bytes{0xD0, 0xCF, 0x11, 0xE0}, Bytes(600, 0xAB)}) {
    EXPECT_THROW(CompoundFile::FromBytes(junk, "junk"), StorageError) << junk.size();
  }
}

}  // namespace
}  // namespace penmoor
