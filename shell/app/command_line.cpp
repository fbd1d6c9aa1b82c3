// Switches, page switch and file names of the editor's command line, and
// its one-text form.
#include "shell/app/command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace penmoor {
namespace {

// NeedsQuotes and SplitCommandLine must agree on what a blank is, or a joined line would split
// differently.
constexpr std::string_view kBlanks = " \t\n\r\v\f";
constexpr std::string_view kPageSwitch = "Page=";

// Absolute paths begin with a slash too, so the mark alone does not make a switch. A true result
// also means there is at least one character, which keeps the callers' substr(1) within range.
bool StartsWithSwitchMark(std::string_view argument) {
  return !argument.empty() && (argument[0] == '-' || argument[0] == '/');
}

bool IsSwitch(std::string_view argument, std::string_view name) {
  return StartsWithSwitchMark(argument) && argument.substr(1) == name;
}

// The page name behind "/Page=" or "-Page=", quoted or bare; anything behind the closing quote
// belongs to the switch. Nothing for other arguments, nor for a quoted name without its closing
// quote: that argument is left alone.
std::optional<std::string_view> PageSwitchName(std::string_view argument) {
  if (!StartsWithSwitchMark(argument) || argument.substr(1, kPageSwitch.size()) != kPageSwitch) {
    return std::nullopt;
  }
  // The result is a view into the argument and is valid only as long as that is. Behind the
  // switch, "Two"x gives Two, and a bare name is taken whole.
  std::string_view name = argument.substr(1 + kPageSwitch.size());
  if (!name.starts_with('"')) return name;
  size_t closingQuote = name.find('"', 1);
  if (closingQuote == std::string_view::npos) return std::nullopt;
  return name.substr(1, closingQuote - 1);
}

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// At most kMaxPageNameLength bytes, never ending inside a UTF-8 sequence.
std::string CutPageName(std::string_view name) {
  if (name.size() <= kMaxPageNameLength) return std::string(name);
  // The byte at the limit exists, as the name is longer than that. If it continues a character,
  // the end moves back to that character's first byte: 30 letters and a two-byte character make 32
  // bytes, and 30 are kept.
  size_t end = kMaxPageNameLength;
  while (end > 0 && IsUtf8Continuation(name[end])) --end;
  return std::string(name.substr(0, end));
}

bool NeedsQuotes(std::string_view argument) {
  // An empty argument needs quotes or it would vanish between the blanks when the line is split. A
  // backslash alone needs none, as it stands for itself outside quotes.
  return argument.empty() || argument.find_first_of(kBlanks) != std::string_view::npos ||
         argument.find('"') != std::string_view::npos;
}

}  // namespace

bool FindCommandSwitch(CommandArguments& arguments, std::string_view name, bool cut) {
  auto isSwitch = [name](const std::string& argument) { return IsSwitch(argument, name); };
  if (!cut) return std::any_of(arguments.begin(), arguments.end(), isSwitch);
  // The arguments that stay keep their order at the front. Whether a switch was found has to be
  // read off before the erase, which invalidates the iterator.
  auto rest = std::remove_if(arguments.begin(), arguments.end(), isSwitch);
  bool found = rest != arguments.end();
  arguments.erase(rest, arguments.end());
  return found;
}

CommandLineRequest ParseCommandLine(CommandArguments arguments, std::string_view programFolder) {
  CommandLineRequest request;
  // Both switches are cut before the loop, so they work at any position and are never taken for
  // file names.
  request.clipArt = FindCommandSwitch(arguments, "Clipart", true);
  request.lesson = FindCommandSwitch(arguments, "Lesson", true);
  std::string folder;
  if (request.lesson || request.clipArt) {
    // Removing the slash avoids a double one, and a program folder of "/" becomes empty and gives
    // "/Lessons/".
    if (programFolder.ends_with('/')) programFolder.remove_suffix(1);
    folder = std::string(programFolder) + (request.lesson ? "/Lessons/" : "/Motifry/");
  }
  for (const std::string& argument : arguments) {
    if (std::optional<std::string_view> pageName = PageSwitchName(argument)) {
      // The first page switch that names a page counts.
      if (!request.pageName && !pageName->empty()) request.pageName = CutPageName(*pageName);
    } else if (!argument.empty()) {
      // The folder is empty unless lessons or clip art were asked for, and then the argument stays
      // as given.
      request.paths.push_back(folder + argument);
    }
  }
  return request;
}

std::string JoinCommandLine(const CommandArguments& arguments) {
  std::string text;
  for (const std::string& argument : arguments) {
    // The text is empty only before the first argument, because even an empty argument has written
    // its two quotes.
    if (!text.empty()) text += ' ';
    if (!NeedsQuotes(argument)) {
      text += argument;
      continue;
    }
    text += '"';
    for (char c : argument) {
      if (c == '"' || c == '\\') text += '\\';
      text += c;
    }
    text += '"';
  }
  return text;
}

CommandArguments SplitCommandLine(std::string_view text) {
  CommandArguments arguments;
  std::string argument;
  bool inArgument = false;  // an empty quoted argument is still one
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      // Only a double quote or another backslash can be escaped; a backslash before anything else,
      // or at the end of the text, is kept as it is.
      bool escaped = c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\');
      if (escaped) {
        argument += text[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        argument += c;
      }
    } else if (kBlanks.find(c) != std::string_view::npos) {
      if (inArgument) arguments.push_back(std::move(argument));
      // A moved-from string has no defined content, so it must be cleared before it collects the
      // next argument.
      argument.clear();
      inArgument = false;
    } else {
      inArgument = true;
      // Quotes may open and close in the middle of an argument: a"b c"d is the one argument ab cd.
      if (c == '"') {
        quoted = true;
      } else {
        argument += c;
      }
    }
  }
  // The last argument has no blank behind it to end it. A quote left open takes in the rest of the
  // text, which is also stored here.
  if (inArgument) arguments.push_back(std::move(argument));
  return arguments;
}

std::string GetModuleFolder() {
  // Qt knows the folder only once an application object exists; before that, the link the kernel
  // keeps to the running program is read instead.
  if (QCoreApplication::instance() != nullptr) {
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.isEmpty()) return QFile::encodeName(folder).toStdString();
  }
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "/";
  std::string folder = GetPathFolder(program.native());
  return folder.empty() ? "/" : folder;
}

std::string GetPathFolder(std::string_view path) {
  size_t lastSlash = path.rfind('/');
  if (lastSlash == std::string_view::npos) return {};
  // Cutting at position 0 would give an empty text, which means a path without any folder.
  if (lastSlash == 0) return "/";
  return std::string(path.substr(0, lastSlash));
}

}  // namespace penmoor
