// What a user reads when a file fails to open or save: the file named
// once, elided and escaped, a plain reason, the library's words last.
#include "platform/framework/file_error_message.h"

#include <gtest/gtest.h>

#include <fstream>
#include <new>
#include <string>

#include "platform/framework/archive.h"
#include "platform/framework/document.h"
#include "platform/framework/exceptions.h"
#include "platform/storage/compound_file.h"
#include "platform/storage/storage_error.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

// Its Serialize reads and writes nothing, so the failures seen below come from opening or saving
// the file around it, not from any drawing data.
class EmptyDocument : public Document {
 public:
  void Serialize(Archive&) override {}
};

// Counts matches that do not overlap, because each search resumes just behind the last match: "aa"
// is found once in "aaa". The part must not be empty, since an empty match would leave the search
// position where it is and the loop would not end.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Takes failures from the real file system and storage library through Document and reads the text
// back from LastError. The test checks the opening line, the single mention of the path, the
// reason and the detail separately, so words between them may vary.
TEST(FileErrorMessage, RealFiles) {
  // Short paths, so that none is elided.
  TestFolder folder("fe-");
  const std::string junk = folder.File("junk.pmr");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before anything tries to open it.
  std::ofstream(junk) << "not a compound file";
  const std::string noContents = folder.File("empty storage.pmr");
  // Commits a well-formed compound file with no streams in it. Opening it gets past the signature
  // that stops the junk file and fails later, at the missing Contents stream.
  CompoundFile::Create(noContents).Commit();
  struct Case {
    std::string path;
    bool save;
    const char* reason;
    const char* detail;
  };
  const Case cases[] = {
      {folder.File("missing.pmr"), false, "The file does not exist.",
       "Details: cannot open: No such file or directory"},
      {junk, false, "It is not a drawing this program can read, or it is damaged.", "Details: No OLE2 signature"},
      {noContents, false, "It is not a drawing this program can read, or it is damaged.",
       "Details: Contents: not found"},
      {folder.File("no folder/new.pmr"), true, "The folder does not exist.", "No such file or directory"},
  };
  // Each case gets a new document, so LastError cannot hold the text of an earlier failure.
  for (const Case& c : cases) {
    EmptyDocument document;
    EXPECT_FALSE(c.save ? document.DoSave(c.path, true) : document.OpenDocumentFile(c.path)) << c.path;
    const std::string& message = document.LastError();
    const std::string first = std::string(c.save ? "Could not save \"" : "Could not open \"") + c.path + "\".\n\n";
    // A reverse search limited to position 0 is a test for a prefix: it gives 0 on a match and
    // npos otherwise, without scanning the rest of the message.
    EXPECT_EQ(message.rfind(first, 0), 0u) << message;
    // The first line already names the path, so a second match would mean that the details repeat
    // it.
    EXPECT_EQ(Occurrences(message, c.path), 1u) << message;
    // The blank line in front is part of the search, which pins the reason to the start of its own
    // paragraph.
    EXPECT_NE(message.find(std::string("\n\n") + c.reason), std::string::npos) << message;
    // The detail may stand anywhere in the message. The save case leaves out the "Details: " lead,
    // so it accepts whatever step name comes before the system's words.
    EXPECT_NE(message.find(c.detail), std::string::npos) << message;
  }
}

// Feeds ready-made exceptions to FileErrorMessage and compares the whole text, so that paragraph
// breaks, quoting and the absence of a details paragraph count too. The memory failures are the
// cases that end after the reason.
TEST(FileErrorMessage, ReasonsAndDetailsByFailure) {
  const std::string path = "/home/ann/cat.pmr";
  struct Case {
    FileAction action;
    // An exception_ptr lets unrelated exception types share one table while each keeps its own
    // dynamic type.
    std::exception_ptr failure;
    std::string expected;
  };
  // The generic parameter makes the lambda store the concrete type it is given. A parameter of
  // type std::exception would slice off the cause, the reason and the error number that the
  // message depends on.
  auto error = [](auto exception) { return std::make_exception_ptr(exception); };
  const Case cases[] = {
      // The class name holds a byte that is no text: it shows as what it is.
      {FileAction::kOpen, error(ArchiveException(ArchiveException::Cause::kBadClass, "unknown class CDocume\xFF.Page")),
       "Could not open \"/home/ann/cat.pmr\".\n\nThe file is damaged.\n\n"
       "Details: archive: bad class: unknown class CDocume\\xFF.Page"},
      {FileAction::kOpen,
       error(StorageError(path, "Inconsistent block allocation table", StorageError::Reason::kNotCompoundFile)),
       "Could not open \"/home/ann/cat.pmr\".\n\nIt is not a drawing this program can read, or it is damaged.\n\n"
       "Details: Inconsistent block allocation table"},
      {FileAction::kOpen, error(StorageError(path, "stream \"p1\" is cut short", StorageError::Reason::kDamaged)),
       "Could not open \"/home/ann/cat.pmr\".\n\nThe file is damaged.\n\nDetails: stream \"p1\" is cut short"},
      {FileAction::kSave, error(SystemCallError(path, "write failed", ENOSPC)),
       "Could not save \"/home/ann/cat.pmr\".\n\nThe disk is full.\n\nDetails: write failed: No space left on device"},
      {FileAction::kSave, error(SystemCallError(path, "cannot create a temporary file", EACCES)),
       "Could not save \"/home/ann/cat.pmr\".\n\nYou do not have permission to use this file or its folder.\n\n"
       "Details: cannot create a temporary file: Permission denied"},
      {FileAction::kSave, error(FileException(FileException::Cause::kGeneric, "Contents")),
       "Could not save \"/home/ann/cat.pmr\".\n\nThe file could not be written.\n\nDetails: Contents: failed"},
      {FileAction::kOpen, error(MemoryException()),
       "Could not open \"/home/ann/cat.pmr\".\n\nThere is not enough memory."},
      {FileAction::kOpen, error(std::bad_alloc()),
       "Could not open \"/home/ann/cat.pmr\".\n\nThere is not enough memory."},
      // A library that names the file again is cut to what it adds.
      {FileAction::kOpen, error(std::runtime_error(path + ": Is not a regular file")),
       "Could not open \"/home/ann/cat.pmr\".\n\nThe file could not be read.\n\nDetails: Is not a regular file"},
  };
  for (const Case& c : cases) {
    try {
      // Rethrowing is how the stored object is reached again. The handler binds it by reference to
      // the base class, so FileErrorMessage can still tell the derived types apart.
      std::rethrow_exception(c.failure);
    } catch (const std::exception& e) {
      EXPECT_EQ(FileErrorMessage(c.action, path, e), c.expected);
    }
  }
}

TEST(FileErrorMessage, LongPathsAreElidedInTheMiddleAndControlBytesEscaped) {
  // Each folder is named after the length reached so far, which gives /folder0/folder8/folder16
  // and so on. The names differ, so the checks can tell the start of the path from its middle, and
  // the loop ends at the first length of 4000 or more.
  std::string longPath;
  while (longPath.size() < 4000) longPath += "/folder" + std::to_string(longPath.size());
  longPath += "/cat.pmr";
  const std::string message = FileErrorMessage(FileAction::kOpen, longPath, MemoryException());
  // The path holds no line break, so the first one in the message ends the line that names the
  // file.
  const std::string firstLine = message.substr(0, message.find('\n'));
  // The box stays narrow: the start and the file name show, the middle goes.
  EXPECT_LT(firstLine.size(), 100u) << firstLine;
  EXPECT_EQ(firstLine.rfind("Could not open \"/folder0/", 0), 0u) << firstLine;
  // The ellipsis is one character but three bytes in UTF-8, so the search is for a byte sequence.
  EXPECT_NE(firstLine.find("\u2026"), std::string::npos) << firstLine;
  EXPECT_TRUE(firstLine.ends_with("/cat.pmr\".")) << firstLine;

  // The two control bytes must appear as four visible characters each, backslash, x and two
  // capital hex digits, while the letters around them stay as they are.
  EXPECT_EQ(FileErrorMessage(FileAction::kOpen, "/tmp/bad\x01name\x7F.pmr", MemoryException())
                .rfind("Could not open \"/tmp/bad\\x01name\\x7F.pmr\".\n", 0),
            0u);

  struct Case {
    std::string text;
    std::string shown;
  };
  // Escaping works on bytes but is decided by sequence: a valid printable sequence passes whole,
  // and in a malformed or unprintable one each byte is shown by itself, as C2 85 becomes \xC2\x85.
  const Case cases[] = {
      {"plain", "plain"},
      {"tab\there", "tab\\x09here"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},             // UTF-8 stays as it is
      {"cut \xC3", "cut \\xC3"},                  // a sequence cut short
      {"over\xC0\xAF", "over\\xC0\\xAF"},         // an overlong slash
      {"c1\xC2\x85", "c1\\xC2\\x85"},             // a C1 control character
      {"\xE2\x80\xA6 ok", "\xE2\x80\xA6 ok"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeUnprintable(c.text), c.shown) << c.text;

  // Ten characters fit a limit of ten, so the text comes back without an ellipsis.
  EXPECT_EQ(ElideMiddle("abcdefghij", 10), "abcdefghij");
  // Eleven characters are one too many. The ellipsis counts towards the limit, which leaves nine:
  // four from the start and five from the end, the odd one going to the end.
  EXPECT_EQ(ElideMiddle("abcdefghijk", 10), "abcd\u2026ghijk");
  // Characters, not bytes: a two-byte letter is never split.
  EXPECT_EQ(ElideMiddle("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 5),
            "\xC3\xA9\xC3\xA9\u2026\xC3\xA9\xC3\xA9");
}

}  // namespace
}  // namespace penmoor
