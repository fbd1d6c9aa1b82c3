// Sections: the desktop entry; writing files only when
// they change; the desktop's cache tools; the entry points.
#include "shell/app/desktop_registration.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "penmoor_icon_svg.h"
#include "platform/desktop/registration_files.h"

namespace penmoor {

namespace fs = std::filesystem;

namespace {


// The compound-file signature is shared by every OLE storage, so its magic
// ranks below the storage type's own (priority 50): sniffing alone names any
// compound file a storage, and the *.pmr glob then picks this subclass
// without taking other compound files over. The type is kDrawingMimeType.
constexpr char kMimeTypeXml[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-penmoor-drawing">
    <comment>Penmoor Drawing</comment>
    <sub-class-of type="application/x-ole-storage"/>
    <icon name="penmoor"/>
    <glob pattern="*.pmr"/>
    <magic priority="40">
      <match type="string" value="\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" offset="0"/>
    </magic>
  </mime-type>
</mime-info>
)";

// The database tools take well under a second on a user's folder; the bound
// only keeps a hung tool from holding up the start.
constexpr int kCacheToolTimeoutMs = 10000;

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// Nothing unless `path` is a regular file that reads to the end: a folder
// or a pipe in its place is never waited on.
std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::error_code code;
  if (!fs::is_regular_file(path, code)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  try {
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  } catch (const std::ios_base::failure&) {  // the stream buffer throws on a read error
    return std::nullopt;
  }
}

// --- The desktop entry ----------------------------------------------------

// The file must be UTF-8 throughout; a path in another encoding would make
// desktops reject the whole entry.
bool IsUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size())).toUtf8().toStdString() == text;
}

std::string DesktopEntryText(const std::string& program) {
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Penmoor\n"
      "GenericName=Vector Drawing Editor\n"
      "Comment=Draw and edit freehand vector drawings\n";
  // Hides the entry while the program is not where it registered.
  text += "TryExec=" + DesktopStringValue(program) + "\n";
  text += "Exec=" + DesktopExecArgument(program) + " %F\n";
  text += "Icon=penmoor\nTerminal=false\nCategories=Graphics;VectorGraphics;\n";
  text += std::string("MimeType=") + kDrawingMimeType + ";\n";
  return text;
}

// --- Writing files only when they change ------------------------------------

enum class WriteOutcome { kUnchanged, kWritten, kFailed };

bool CreateFolder(const fs::path& folder, std::string* error) {
  std::error_code code;
  fs::create_directories(folder, code);
  if (!code) return true;
  return Fail(error, "Cannot create the folder " + Quoted(folder) + ": " + code.message());
}

bool FailWithErrno(std::string* error, const std::string& what, const fs::path& path, int code) {
  return Fail(error, what + " " + Quoted(path) + ": " + std::generic_category().message(code));
}

// Returns 0 or the error number of the step that failed.
int WriteWholeFile(const fs::path& path, std::string_view content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return errno;
  int code = 0;
  while (!content.empty() && code == 0) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written > 0) {
      content.remove_prefix(size_t(written));
    } else if (written == 0 || errno != EINTR) {
      code = written == 0 ? EIO : errno;
    }
  }
  if (::close(fd) != 0 && code == 0) code = errno;
  return code;
}

// The content goes to a temporary name beside the file and is renamed over
// it, so that a desktop reading the folder never sees half a file.
WriteOutcome WriteFileIfChanged(const fs::path& file, std::string_view content,
                                std::string* error) {
  if (ReadWholeFile(file) == content) return WriteOutcome::kUnchanged;
  if (!CreateFolder(file.parent_path(), error)) return WriteOutcome::kFailed;
  const fs::path temporary = file.parent_path() / ("." + file.filename().string() + "." +
                                                   std::to_string(getpid()) + ".tmp");
  int code = WriteWholeFile(temporary, content);
  if (code == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) code = errno;
  if (code == 0) return WriteOutcome::kWritten;
  ::unlink(temporary.c_str());
  FailWithErrno(error, "Cannot write", file, code);
  return WriteOutcome::kFailed;
}

// Created exclusively rather than renamed into place: the user may have put
// a drawing of this name there, and it must never be replaced.
bool CreateEmptyFileUnlessPresent(const fs::path& file, std::string* error) {
  if (!CreateFolder(file.parent_path(), error)) return false;
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST || FailWithErrno(error, "Cannot create", file, errno);
  if (::close(fd) != 0) return FailWithErrno(error, "Cannot create", file, errno);
  return true;
}

// --- The desktop's cache tools ----------------------------------------------

// A missing tool or one that fails leaves the registration in place; the
// desktop then reads the new files when it next rebuilds its caches itself.
void RunCacheTool(const char* tool, const fs::path& folder) {
  const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
  if (program.isEmpty()) return;
  QProcess process;
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(program, {QFile::decodeName(folder.c_str())});
  // A tool still running after the bound is killed when `process` goes.
  process.waitForFinished(kCacheToolTimeoutMs);
}

bool WriteAndUpdateCache(const fs::path& file, std::string_view content, const char* tool,
                         const fs::path& cacheFolder, std::string* error) {
  const WriteOutcome outcome = WriteFileIfChanged(file, content, error);
  if (outcome == WriteOutcome::kWritten) RunCacheTool(tool, cacheFolder);
  return outcome != WriteOutcome::kFailed;
}

}  // namespace

// --- The entry points ---------------------------------------------------------

bool RegisterShellFileTypes(const fs::path& programPath, const XdgFolders& folders,
                            std::string* error) {
  if (programPath.empty()) return Fail(error, "The program path is empty.");
  std::error_code code;
  const std::string program = fs::absolute(programPath, code).lexically_normal().string();
  if (code) {
    return Fail(error,
                "Cannot resolve the program path " + Quoted(programPath) + ": " + code.message());
  }
  if (!IsUtf8(program)) {
    return Fail(error, "The program path " + Quoted(program) + " is not UTF-8.");
  }

  const fs::path mime = folders.dataHome / "mime";
  const fs::path applications = folders.dataHome / "applications";
  return WriteAndUpdateCache(folders.dataHome / kRegisteredMimeType, kMimeTypeXml,
                             "update-mime-database", mime, error) &&
         WriteAndUpdateCache(folders.dataHome / kRegisteredDesktopEntry, DesktopEntryText(program),
                             "update-desktop-database", applications, error);
}

const char* ProgramIconSvg() { return kPenmoorIconSvg; }

bool RegisterShellExtras(const XdgFolders& folders, std::string* error) {
  const fs::path icon = folders.dataHome / kRegisteredIcon;
  if (WriteFileIfChanged(icon, kPenmoorIconSvg, error) == WriteOutcome::kFailed) return false;
  return folders.templates.empty() ||
         CreateEmptyFileUnlessPresent(folders.templates / kNewDrawingFileName, error);
}

}  // namespace penmoor
