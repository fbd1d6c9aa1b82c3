// Sections: the user's folders; the desktop entry; writing files only when
// they change; the desktop's cache tools; the entry points.
#include "shell/app/desktop_registration.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "penmoor_icon_svg.h"

namespace penmoor {

namespace fs = std::filesystem;

namespace {

constexpr char kTemplatesKey[] = "XDG_TEMPLATES_DIR=";
constexpr char kHomePrefix[] = "$HOME/";
constexpr char kNewDrawingFileName[] = "Penmoor Drawing.pmr";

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

// --- The user's folders ---------------------------------------------------

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid())) return entry->pw_dir;
  return "/";
}

// A base-directory variable holding a relative path is invalid and ignored.
fs::path FolderFromEnvironment(const char* name, const fs::path& fallback) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? fs::path(value) : fallback;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  return (a / "").lexically_normal() == (b / "").lexically_normal();
}

// The double-quoted value of a user-dirs.dirs line, a backslash taking the
// next character as it stands; nothing when the quotes are missing.
std::optional<std::string> UnquoteValue(std::string_view text) {
  if (text.empty() || text.front() != '"') return std::nullopt;
  std::string value;
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '"') return value;
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    value += text[i];
  }
  return std::nullopt;
}

// --- The desktop entry ----------------------------------------------------

// Backslashes and control characters escaped as in any string value.
std::string EscapeStringValue(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '\n': escaped += "\\n"; break;
      case '\t': escaped += "\\t"; break;
      case '\r': escaped += "\\r"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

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
  text += "TryExec=" + EscapeStringValue(program) + "\n";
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

fs::path TemplatesFolder(std::string_view userDirs, const fs::path& home) {
  fs::path folder = home / "Templates";
  while (!userDirs.empty()) {
    const size_t end = std::min(userDirs.find('\n'), userDirs.size());
    std::string_view line = userDirs.substr(0, end);
    userDirs.remove_prefix(std::min(end + 1, userDirs.size()));
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (!line.starts_with(kTemplatesKey)) continue;
    const std::optional<std::string> value = UnquoteValue(line.substr(sizeof kTemplatesKey - 1));
    if (!value) continue;
    if (value->starts_with(kHomePrefix)) {
      folder = home / value->substr(sizeof kHomePrefix - 1);
    } else if (value->starts_with('/')) {
      folder = *value;
    }
  }
  return SameFolder(folder, home) ? fs::path() : folder;
}

XdgFolders UserXdgFolders() {
  const fs::path home = HomeFolder();
  const fs::path configHome = FolderFromEnvironment("XDG_CONFIG_HOME", home / ".config");
  const std::string userDirs = ReadWholeFile(configHome / "user-dirs.dirs").value_or("");
  return {FolderFromEnvironment("XDG_DATA_HOME", home / ".local/share"),
          TemplatesFolder(userDirs, home)};
}

std::string DesktopExecArgument(std::string_view argument) {
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  const bool quote =
      argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos;
  std::string quoted = quote ? "\"" : "";
  for (char c : argument) {
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted += '\\';
    if (c == '%') quoted += '%';  // a literal percent sign, not a field code
    quoted += c;
  }
  if (quote) quoted += '"';
  return EscapeStringValue(quoted);
}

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
  return WriteAndUpdateCache(mime / "packages" / "penmoor.xml", kMimeTypeXml,
                             "update-mime-database", mime, error) &&
         WriteAndUpdateCache(applications / "penmoor.desktop", DesktopEntryText(program),
                             "update-desktop-database", applications, error);
}

const char* ProgramIconSvg() { return kPenmoorIconSvg; }

bool RegisterShellExtras(const XdgFolders& folders, std::string* error) {
  const fs::path icon =
      folders.dataHome / "icons" / "hicolor" / "scalable" / "apps" / "penmoor.svg";
  if (WriteFileIfChanged(icon, kPenmoorIconSvg, error) == WriteOutcome::kFailed) return false;
  return folders.templates.empty() ||
         CreateEmptyFileUnlessPresent(folders.templates / kNewDrawingFileName, error);
}

}  // namespace penmoor
