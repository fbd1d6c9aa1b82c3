/*
 * Builds the message of each framework exception at construction, so what() is complete from then
 * on. The cause or result code is also kept as a value, so callers can branch on it without
 * parsing text. Generic causes leave the switches and take the wording after them.
 */
#include "platform/framework/exceptions.h"

#include <cstdio>
#include <string>
#include <utility>

namespace penmoor {

namespace {

const char* FileCauseText(FileException::Cause cause) {
  switch (cause) {
    case FileException::Cause::kFileNotFound: return "not found";
    case FileException::Cause::kAccessDenied: return "access denied";
    case FileException::Cause::kDiskFull: return "disk full";
    case FileException::Cause::kGeneric: break;
  }
  return "failed";
}

const char* ArchiveCauseText(ArchiveException::Cause cause) {
  switch (cause) {
    case ArchiveException::Cause::kEndOfFile: return "unexpected end of data";
    case ArchiveException::Cause::kBadIndex: return "bad index";
    case ArchiveException::Cause::kBadClass: return "bad class";
    case ArchiveException::Cause::kBadSchema: return "bad schema";
    case ArchiveException::Cause::kGeneric: break;
  }
  return "damaged data";
}

// The cast makes a negative code print as its 32-bit pattern: -2147467259 becomes "OLE error
// 0x80004005". That is 20 characters, well within the buffer.
std::string ResultCodeText(int32_t resultCode) {
  char text[32];
  std::snprintf(text, sizeof text, "OLE error 0x%08X", static_cast<unsigned>(resultCode));
  return text;
}

}  // namespace

// The base is initialized before the members, so the message has read fileName before it is moved
// from.
FileException::FileException(Cause cause, std::string fileName)
    : FrameworkException(fileName + ": " + FileCauseText(cause)),
      cause_(cause),
      fileName_(std::move(fileName)) {}

ArchiveException::ArchiveException(Cause cause, const std::string& detail)
    : FrameworkException(std::string("archive: ") + ArchiveCauseText(cause) + ": " + detail),
      cause_(cause) {}

OleException::OleException(int32_t resultCode)
    : FrameworkException(ResultCodeText(resultCode)), resultCode_(resultCode) {}

}  // namespace penmoor
