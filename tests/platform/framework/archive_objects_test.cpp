/*
 * Stores small object graphs and compares the exact bytes, loads them back, and feeds hand-written
 * hex to the loader to check which cause each kind of damage raises. One counter, starting at 1,
 * numbers classes and objects together in the order they first appear, and later tags refer back
 * to those numbers, so the storing and loading sides must count alike. Loaded objects land in
 * Made(), which the fixture empties after each test. The last tests drive the counter to its limit
 * from both the storing and the loading side.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/memory_stream.h"
#include "tests/platform/framework/archive_fixtures.h"

namespace penmoor {
namespace {

using Cause = ArchiveException::Cause;

class ArchiveObjectsTest : public ::testing::Test {
 protected:
  // Frees the objects the factories made. Without it the tests that check Made().size() would also
  // count objects left by earlier tests in the same process.
  void TearDown() override { Made().clear(); }

  // Runs the given writes on a fresh archive, so numbering starts at 1 in each call. Close comes
  // before Bytes because the archive buffers what it writes.
  static Bytes Stored(const std::function<void(Archive&)>& write) {
    MemoryStream stream;
    Archive archive(stream, Archive::Mode::kStore);
    write(archive);
    archive.Close();
    return stream.Bytes();
  }
};

// ---- Encodings ------------------------------------------------------------

// "Leaf" is 4C 65 61 66; the leaves hold 0x11223344 and 0x55.
TEST_F(ArchiveObjectsTest, TagsAreWrittenByteForByte) {
  struct Case {
    const char* what;
    std::function<void(Archive&)> write;
    const char* hex;
  };
  Leaf a(0x11223344);
  Leaf b(0x55);
  // The lambdas below capture these locals by reference and run only in the loop at the end. The
  // node's second child stays null, which gives the 00 00 after the leaf's record.
  Node n;
  const std::vector<Case> cases = {
      {"null object", [](Archive& ar) { ar.WriteObject(nullptr); }, "00 00"},
      {"first object of a new class", [&](Archive& ar) { ar.WriteObject(&a); },
       "FF FF 01 00 04 00 4C 65 61 66 44 33 22 11"},
      {"second object of that class (class 1, object 2 before it)",
       [&](Archive& ar) {
         ar.WriteObject(&a);
         ar.WriteObject(&b);
       },
       "FF FF 01 00 04 00 4C 65 61 66 44 33 22 11  01 80 55 00 00 00"},
      {"reference to the first object",
       [&](Archive& ar) {
         ar.WriteObject(&a);
         ar.WriteObject(&a);
       },
       "FF FF 01 00 04 00 4C 65 61 66 44 33 22 11  02 00"},
      // Node takes class index 1 and object index 2, Leaf class 3 and
      // object 4 inside the node's record; then a reference to that leaf
      // and a second leaf of class 3.
      {"a second class, numbered after the objects before it",
       [&](Archive& ar) {
         n.first = &a;
         ar.WriteObject(&n);
         ar.WriteObject(&a);
         ar.WriteObject(&b);
       },
       "FF FF 00 00 04 00 4E 6F 64 65 00  FF FF 01 00 04 00 4C 65 61 66 44 33 22 11  00 00"
       "  04 00  03 80 55 00 00 00"},
  };
  for (const Case& c : cases) {
    // The expected text goes through Hex and back so that its extra spaces, which only group the
    // bytes for the reader, do not count as a difference.
    EXPECT_EQ(HexOf(Stored(c.write)), HexOf(Hex(c.hex))) << c.what;
  }
}

// ---- Round trip -------------------------------------------------------------

// root -> (leaf, inner), inner -> (leaf, null): the shared leaf loads once.
TEST_F(ArchiveObjectsTest, SharedObjectLoadsOnceAndGraphSurvives) {
  Leaf leaf(-7);
  Node inner;
  inner.mark = 2;
  inner.first = &leaf;
  Node root;
  root.mark = 1;
  root.first = &leaf;
  root.second = &inner;
  // Stored order gives the Node class 1, root 2, the Leaf class 3 and leaf 4. Inner follows with
  // class tag 0x8001 as object 5, and its first child is just the reference 04 00. The loader must
  // number root before reading its children, or these references would point at the wrong objects.
  MemoryStream stream(Stored([&](Archive& ar) {
    ar.WriteObject(&root);
    ar.WriteObject(nullptr);
  }));

  Archive archive(stream, Archive::Mode::kLoad);
  auto* loaded = dynamic_cast<Node*>(archive.ReadObject(&Node::kClass, true));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(archive.ReadObject(), nullptr);
  // Root, leaf and inner; a fourth entry would mean the shared leaf was loaded twice. The
  // originals are locals and are not counted.
  EXPECT_EQ(Made().size(), 3u);

  auto* loadedLeaf = dynamic_cast<Leaf*>(loaded->first);
  auto* loadedInner = dynamic_cast<Node*>(loaded->second);
  ASSERT_NE(loadedLeaf, nullptr);
  ASSERT_NE(loadedInner, nullptr);
  EXPECT_EQ(loaded->mark, 1);
  EXPECT_EQ(loadedLeaf->value, -7);
  EXPECT_EQ(loadedInner->mark, 2);
  // Compares pointers, not values: both parents must hold the same leaf.
  EXPECT_EQ(loadedInner->first, loadedLeaf);
  EXPECT_EQ(loadedInner->second, nullptr);
}

// A derived object satisfies its base as the expected class, new or
// referred to again.
TEST_F(ArchiveObjectsTest, DerivedClassIsAcceptedForItsBase) {
  BigLeaf big;
  MemoryStream stream(Stored([&](Archive& ar) {
    ar.WriteObject(&big);
    ar.WriteObject(&big);
  }));
  Archive archive(stream, Archive::Mode::kLoad);
  PersistentObject* first = archive.ReadObject(&Leaf::kClass, true);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(&first->GetRuntimeClass(), &BigLeaf::kClass);
  // The second store wrote only the reference 02 00, so this read checks the class of an object
  // already loaded and must hand back that same pointer.
  EXPECT_EQ(archive.ReadObject(&Leaf::kClass), first);
}

// ---- Damaged input ------------------------------------------------------------

struct Read {
  const RuntimeClass* expected;
  // When set, a reference to an earlier object is refused even if its class fits.
  bool newRequired;
};

struct BadInput {
  const char* what;
  std::string hex;
  // Must not be empty, since the last entry is the read expected to fail.
  std::vector<Read> reads;  // all but the last succeed
  Cause cause;
};

// A null expected class accepts an object of any class.
constexpr Read kAny{nullptr, false};
// Leaves the Leaf class at index 1 and its object at index 2, so 3 is the first number not yet
// given out. The trailing space lets a case append further bytes.
const std::string kFirstLeaf = "FF FF 01 00 04 00 4C 65 61 66 44 33 22 11 ";

// The cause also pins the order of the checks. With name length 0x41 only four bytes follow, so
// reading the name before checking its length would give kEndOfFile instead of kBadClass.
TEST_F(ArchiveObjectsTest, DamagedInputIsRefusedWithItsCause) {
  const std::vector<BadInput> cases = {
      {"no data", "", {kAny}, Cause::kEndOfFile},
      {"half a tag", "FF", {kAny}, Cause::kEndOfFile},
      {"name cut short", "FF FF 01 00 04 00 4C 65", {kAny}, Cause::kEndOfFile},
      {"record cut short", "FF FF 01 00 04 00 4C 65 61 66 44 33", {kAny}, Cause::kEndOfFile},
      {"name length past the bound", "FF FF 01 00 41 00 4C 65 61 66", {kAny}, Cause::kBadClass},
      {"name length 0", "FF FF 01 00 00 00 44 33 22 11", {kAny}, Cause::kBadClass},
      {"unknown class", "FF FF 01 00 04 00 4C 65 61 67 44 33 22 11", {kAny}, Cause::kBadClass},
      {"other schema", "FF FF 02 00 04 00 4C 65 61 66 44 33 22 11", {kAny}, Cause::kBadSchema},
      {"reference before any object", "01 00", {kAny}, Cause::kBadIndex},
      {"reference beyond the counter", kFirstLeaf + std::string("03 00"),
       {kAny, kAny}, Cause::kBadIndex},
      {"reference to a class index", kFirstLeaf + std::string("01 00"),
       {kAny, kAny}, Cause::kBadIndex},
      {"largest plain tag", "FF 7F", {kAny}, Cause::kBadIndex},
      {"class tag with index 0", "00 80", {kAny}, Cause::kBadIndex},
      {"class tag before any class", "01 80 44 33 22 11", {kAny}, Cause::kBadIndex},
      {"class tag naming an object", kFirstLeaf + std::string("02 80 44 33 22 11"),
       {kAny, kAny}, Cause::kBadIndex},
      {"new object of the wrong class", kFirstLeaf, {{&Node::kClass, false}}, Cause::kBadClass},
      {"base class where a derived one is expected", kFirstLeaf, {{&BigLeaf::kClass, false}},
       Cause::kBadClass},
      {"reference to an object of the wrong class", kFirstLeaf + std::string("02 00"),
       {kAny, {&Node::kClass, false}}, Cause::kBadClass},
      {"reference where a new object is required",
       kFirstLeaf + std::string("02 00"), {kAny, {&Leaf::kClass, true}},
       Cause::kBadIndex},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryStream stream(Hex(c.hex));
    Archive archive(stream, Archive::Mode::kLoad);
    // The leading reads build up the index state that the last tag is judged against; a failure
    // here means the case itself is wrong, so the test stops.
    for (std::size_t i = 0; i + 1 < c.reads.size(); ++i) {
      ASSERT_NO_THROW(archive.ReadObject(c.reads[i].expected, c.reads[i].newRequired));
    }
    try {
      archive.ReadObject(c.reads.back().expected, c.reads.back().newRequired);
      ADD_FAILURE() << "accepted";
    } catch (const ArchiveException& e) {
      EXPECT_EQ(e.cause(), c.cause) << e.what();
    }
  }
}

// ---- The index counter --------------------------------------------------------

// The class takes index 1, so 0x7FFD leaves fill the counter to 0x7FFE.
constexpr int kLeavesThatFit = kMaxArchiveIndex - 1;

TEST_F(ArchiveObjectsTest, StoringPastTheLastIndexFailsCleanly) {
  // One leaf more than fits. Leaf i gets index i + 2, so the last one that fits, i = 0x7FFC, gets
  // 0x7FFE.
  std::vector<Leaf> leaves(kLeavesThatFit + 1);
  MemoryStream stream;
  Archive archive(stream, Archive::Mode::kStore);
  for (int i = 0; i < kLeavesThatFit; ++i) archive.WriteObject(&leaves[i]);
  // The last leaf's index can still be referred to.
  archive.WriteObject(&leaves[kLeavesThatFit - 1]);
  // Close serves as a flush here, so that the size taken next covers everything stored so far; the
  // archive is used again afterwards.
  archive.Close();
  const std::size_t written = stream.Bytes().size();
  try {
    archive.WriteObject(&leaves.back());
    FAIL() << "index 0x7FFF was handed out";
  } catch (const ArchiveException& e) {
    EXPECT_EQ(e.cause(), Cause::kBadIndex);
  }
  // Flushes again, so bytes the refused object had left in the buffer would show up in the size.
  archive.Close();
  EXPECT_EQ(stream.Bytes().size(), written) << "a refused object left bytes behind";
  // The stream still ends with the reference to the last leaf, tag 0x7FFE in little-endian order.
  EXPECT_EQ(HexOf(Bytes(stream.Bytes().end() - 2, stream.Bytes().end())), "FE 7F");
}

// A new class needs two indices; one left is not enough for it.
TEST_F(ArchiveObjectsTest, NewClassNeedsRoomForItsObjectToo) {
  // The class and 0x7FFC leaves fill the counter to 0x7FFD. Only 0x7FFE is left, while the node
  // would need 0x7FFE for its class and 0x7FFF for itself.
  std::vector<Leaf> leaves(kLeavesThatFit - 1);
  Node node;
  MemoryStream stream;
  Archive archive(stream, Archive::Mode::kStore);
  for (Leaf& leaf : leaves) archive.WriteObject(&leaf);
  try {
    archive.WriteObject(&node);
    FAIL() << "a class and its object took the last single index";
  } catch (const ArchiveException& e) {
    EXPECT_EQ(e.cause(), Cause::kBadIndex);
  }
}

TEST_F(ArchiveObjectsTest, LoadingPastTheLastIndexFailsCleanly) {
  std::vector<Leaf> leaves(kLeavesThatFit);
  MemoryStream stored;
  Archive writer(stored, Archive::Mode::kStore);
  for (Leaf& leaf : leaves) writer.WriteObject(&leaf);
  writer.Close();
  Bytes bytes = stored.Bytes();
  // One more leaf of class 1 with value 0, written by hand because the storing side refuses to
  // produce it.
  const Bytes oneMore = Hex("01 80 00 00 00 00");
  bytes.insert(bytes.end(), oneMore.begin(), oneMore.end());

  MemoryStream stream(bytes);
  Archive archive(stream, Archive::Mode::kLoad);
  for (int i = 0; i < kLeavesThatFit; ++i) ASSERT_NE(archive.ReadObject(&Leaf::kClass), nullptr);
  try {
    archive.ReadObject(&Leaf::kClass);
    FAIL() << "index 0x7FFF was handed out";
  } catch (const ArchiveException& e) {
    EXPECT_EQ(e.cause(), Cause::kBadIndex);
  }
  // The refusal must come before the factory runs, or Made() would hold one object more.
  EXPECT_EQ(Made().size(), static_cast<std::size_t>(kLeavesThatFit));
}

}  // namespace
}  // namespace penmoor
