// File error texts from the exceptions the storage and archive layers
// throw.
#include "platform/framework/file_error_message.h"

#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include "platform/framework/exceptions.h"
#include "platform/storage/storage_error.h"

namespace penmoor {
namespace {

// Characters: about what a message box shows on one line at the
// system font before it grows as wide as the screen.
constexpr size_t kShownPathCharacters = 72;
// The library's words may quote names of their own; a few lines' worth.
constexpr size_t kShownDetailCharacters = 240;
constexpr std::string_view kEllipsis = "\u2026";

constexpr const char* kNotFound = "The file does not exist.";
constexpr const char* kNoFolder = "The folder does not exist.";
constexpr const char* kAccessDenied = "You do not have permission to use this file or its folder.";
constexpr const char* kDiskFull = "The disk is full.";
constexpr const char* kNotOurs = "It is not a drawing this program can read, or it is damaged.";
constexpr const char* kDamaged = "The file is damaged.";
constexpr const char* kNoMemory = "There is not enough memory.";
constexpr const char* kNotRead = "The file could not be read.";
constexpr const char* kNotWritten = "The file could not be written.";

// The reason points at a string literal and needs no freeing. The detail is a copy, and an empty
// one leaves the "Details" part out of the message.
struct Explanation {
  const char* reason;
  std::string detail;
};

const char* FailedAccess(FileAction action) { return action == FileAction::kOpen ? kNotRead : kNotWritten; }

// Saving creates the file, so "not found" on a save is put down to the folder, while on an open it
// means the file itself.
Explanation ExplainStorage(FileAction action, const StorageError& error) {
  switch (error.reason()) {
    case StorageError::Reason::kNotFound: return {action == FileAction::kOpen ? kNotFound : kNoFolder, error.cause()};
    case StorageError::Reason::kAccessDenied: return {kAccessDenied, error.cause()};
    case StorageError::Reason::kDiskFull: return {kDiskFull, error.cause()};
    case StorageError::Reason::kNotCompoundFile: return {kNotOurs, error.cause()};
    case StorageError::Reason::kDamaged: return {kDamaged, error.cause()};
    case StorageError::Reason::kOther: break;
  }
  return {FailedAccess(action), error.cause()};
}

// A generic failure reads as damage when opening, since the file was there but a stream in it
// failed; when saving it only says that writing failed.
Explanation ExplainFile(FileAction action, const FileException& error) {
  switch (error.cause()) {
    // A part every drawing has is missing.
    case FileException::Cause::kFileNotFound: return {kNotOurs, error.what()};
    case FileException::Cause::kAccessDenied: return {kAccessDenied, error.what()};
    case FileException::Cause::kDiskFull: return {kDiskFull, error.what()};
    case FileException::Cause::kGeneric: break;
  }
  return {action == FileAction::kOpen ? kDamaged : kNotWritten, error.what()};
}

// The type of the exception picks the sentence. Both the framework's own memory exception and the
// standard std::bad_alloc count as out of memory, with no detail. An archive error means damage
// only when opening; on a save it falls to the general sentence at the end, as does an
// OleException.
Explanation Explain(FileAction action, const std::exception& failure) {
  if (const auto* storage = dynamic_cast<const StorageError*>(&failure)) return ExplainStorage(action, *storage);
  if (const auto* file = dynamic_cast<const FileException*>(&failure)) return ExplainFile(action, *file);
  const bool outOfMemory = dynamic_cast<const MemoryException*>(&failure) != nullptr ||
                           dynamic_cast<const std::bad_alloc*>(&failure) != nullptr;
  if (outOfMemory) return {kNoMemory, {}};
  if (dynamic_cast<const ArchiveException*>(&failure) != nullptr && action == FileAction::kOpen) {
    return {kDamaged, failure.what()};
  }
  return {FailedAccess(action), failure.what()};
}

// The path is named in the first line; a library that repeats it is cut
// to what it adds.
std::string WithoutPath(std::string detail, std::string_view path) {
  // An empty path would match at every position, and the loop would insert text without end.
  if (path.empty()) return detail;
  constexpr std::string_view kInstead = "the file";
  for (size_t at = detail.find(path); at != std::string::npos; at = detail.find(path, at)) {
    // With path "/a/b.pmr", "/a/b.pmr: bad header" becomes "bad header", while "cannot open
    // /a/b.pmr" becomes "cannot open the file".
    const bool prefix = at == 0 && detail.compare(path.size(), 2, ": ") == 0;
    const std::string_view instead = prefix ? std::string_view() : kInstead;
    detail.replace(at, path.size() + (prefix ? 2 : 0), instead);
    // Moves past the inserted words, so that a path such as "file" is not found again inside "the
    // file" forever.
    at += instead.size();
  }
  return detail;
}

// The length of the valid UTF-8 sequence of a printable character at
// text[at]; 0 for a byte to escape.
size_t PrintableLength(std::string_view text, size_t at) {
  const auto byte = static_cast<uint8_t>(text[at]);
  if (byte < 0x20 || byte == 0x7F) return 0;
  if (byte < 0x80) return 1;
  size_t length = 0;
  uint32_t code = 0;
  // The high bits of the lead byte give the sequence length, and its low bits start the code
  // point. A stray continuation byte, or one from 0xF8 up, fits none of the patterns and is
  // escaped.
  if ((byte & 0xE0) == 0xC0) {
    length = 2, code = byte & 0x1F;
  } else if ((byte & 0xF0) == 0xE0) {
    length = 3, code = byte & 0x0F;
  } else if ((byte & 0xF8) == 0xF0) {
    length = 4, code = byte & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by sequence length: the smallest code point that needs that many bytes. C0 AF decodes
  // to 0x2F, below 0x80, so it is overlong and refused.
  constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool overlong = code < kSmallest[length];
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  const bool c1Control = code >= 0x80 && code <= 0x9F;
  // For E2 80 A6 the code is 0x2 << 12 | 0x00 << 6 | 0x26 = 0x2026, which passes every test and
  // returns 3.
  return overlong || surrogate || c1Control || code > 0x10FFFF ? 0 : length;
}

}  // namespace

std::string EscapeUnprintable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    if (const size_t length = PrintableLength(text, at); length > 0) {
      shown.append(text.substr(at, length));
      at += length;
      continue;
    }
    // Room for the backslash, the x, two hex digits and the terminator.
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<uint8_t>(text[at]));
    shown += escape;
    // Only one byte is consumed, so good text after a broken lead byte survives: E2 41 comes out
    // as "\xE2A".
    ++at;
  }
  return shown;
}

std::string ElideMiddle(std::string_view text, size_t maxCharacters) {
  std::vector<size_t> starts;  // of each UTF-8 character
  for (size_t at = 0; at < text.size(); ++at) {
    // Continuation bytes have the form 10xxxxxx; any other byte starts a character.
    if ((static_cast<uint8_t>(text[at]) & 0xC0) != 0x80) starts.push_back(at);
  }
  // A limit below 2 has no room for the ellipsis and a character, so the text is returned whole.
  if (starts.size() <= maxCharacters || maxCharacters < 2) return std::string(text);
  // The end carries the file name: it gets the larger half.
  const size_t kept = maxCharacters - 1;
  // One character is set aside for the ellipsis. A limit of 72 keeps 71: 35 at the head and 36 at
  // the tail. Cutting at recorded starts never splits a character.
  const size_t head = kept / 2;
  const size_t tail = kept - head;
  std::string elided(text.substr(0, starts[head]));
  elided += kEllipsis;
  elided += text.substr(starts[starts.size() - tail]);
  return elided;
}

std::string FileErrorMessage(FileAction action, std::string_view path, const std::exception& failure) {
  const Explanation explanation = Explain(action, failure);
  std::string message = action == FileAction::kOpen ? "Could not open \"" : "Could not save \"";
  // Escaping comes first, so the limit counts the characters shown and ElideMiddle gets valid
  // UTF-8.
  message += ElideMiddle(EscapeUnprintable(path), kShownPathCharacters);
  message += "\".\n\n";
  message += explanation.reason;
  // The path is removed while both strings are still raw; once escaped or shortened, the detail
  // might no longer contain it as given.
  const std::string detail = WithoutPath(explanation.detail, path);
  if (!detail.empty()) message += "\n\nDetails: " + ElideMiddle(EscapeUnprintable(detail), kShownDetailCharacters);
  return message;
}

}  // namespace penmoor
