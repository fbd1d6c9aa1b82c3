/*
 * Stages files and folders in a transaction and compares pictures of the directory tree taken
 * before and after. The tests follow three ways out: a commit that succeeds, an object destroyed
 * without a commit, and a commit that fails and is then rolled back. In the last two the tree must
 * end exactly as it began.
 */
#include "platform/setupkit/install_transaction.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <map>

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// Maps each path relative to root to the file's bytes, or to "<dir>" for a folder, so two trees
// can be compared with ==. File modes are not in the map; the commit test asks stat for them.
std::map<std::string, std::string> Tree(const fs::path& root) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string content = entry.is_directory() ? "<dir>" : "";
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    tree[entry.path().lexically_relative(root).string()] = content;
  }
  return tree;
}

class InstallTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name, so tests running side by side do not meet in it. It is
    // cleared first because an aborted run may have left files there.
    root_ = fs::path(::testing::TempDir()) /
            ("transaction-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "dest");
    std::ofstream(root_ / "source") << "new";
    std::ofstream(root_ / "dest/old") << "old";
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(InstallTransactionTest, CommitPlacesFilesWithTheirModes) {
  const auto before = Tree(root_ / "dest");
  {
    InstallTransaction install;
    ASSERT_TRUE(install.CopyFile(root_ / "source", root_ / "dest/a/b/copy", 0750, nullptr));
    ASSERT_TRUE(install.WriteFile(root_ / "dest/old", "replaced", 0644, nullptr));
    EXPECT_EQ(Tree(root_ / "dest").count("a/b/copy"), 0u) << "nothing placed before the commit";
    ASSERT_TRUE(install.Commit(nullptr));
    // Only folders the transaction had to make are listed, parents before children; dest existed
    // already and is absent.
    EXPECT_EQ(install.CreatedFolders(), (std::vector<fs::path>{root_ / "dest/a", root_ / "dest/a/b"}));
  }
  const auto after = Tree(root_ / "dest");
  EXPECT_EQ(after, (std::map<std::string, std::string>{
                       {"a", "<dir>"}, {"a/b", "<dir>"}, {"a/b/copy", "new"}, {"old", "replaced"}}));
  struct stat info {};
  ASSERT_EQ(::stat((root_ / "dest/a/b/copy").c_str(), &info), 0);
  // The mask drops the file type bits and keeps the permission bits, along with set-id and sticky.
  EXPECT_EQ(info.st_mode & 07777, 0750u);
}

TEST_F(InstallTransactionTest, FailureOrAbandonLeavesTheTreeAsItWas) {
  // The picture covers root_ and not just dest, so a staging file left beside dest would show up
  // too.
  const auto before = Tree(root_);
  {
    InstallTransaction install;
    ASSERT_TRUE(install.WriteFile(root_ / "dest/old", "replaced", 0644, nullptr));
    ASSERT_TRUE(install.CopyFile(root_ / "source", root_ / "dest/new/file", 0644, nullptr));
    std::string error;
    EXPECT_FALSE(install.CopyFile(root_ / "missing", root_ / "dest/x", 0644, &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_FALSE(install.CreateFolder(root_ / "dest/old/sub", &error)) << "a file in the way";
  }
  // The transaction has left its scope without a commit, so what it staged must have been removed
  // by its destructor.
  EXPECT_EQ(Tree(root_), before);
}

TEST_F(InstallTransactionTest, AFailingRenamePutsBackWhatWasReplaced) {
  const auto before = Tree(root_);
  InstallTransaction install;
  ASSERT_TRUE(install.WriteFile(root_ / "dest/old", "replaced", 0644, nullptr));
  ASSERT_TRUE(install.WriteFile(root_ / "dest/later", "x", 0644, nullptr));
  // A file cannot be renamed over a folder, so the commit has to fail at this entry although
  // staging it had succeeded.
  fs::create_directories(root_ / "dest/later");  // a folder took the place meanwhile
  std::string error;
  EXPECT_FALSE(install.Commit(&error));
  install.RollBack();
  // The test made this folder itself, so rollback does not take it away and it must go before the
  // comparison. remove throws on a folder that still has content, so it must be empty as well.
  fs::remove(root_ / "dest/later");
  EXPECT_EQ(Tree(root_), before);
}

}  // namespace
}  // namespace penmoor
