// Registering the editor with the desktop in a temporary home: the desktop
// entry, the MIME type, the icon, the new-drawing template, and that a
// registration already in place is left untouched.
#include "shell/app/desktop_registration.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace penmoor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Reads the bytes unchanged, with no line-end conversion. A file that cannot be opened gives an
// empty string and no exception.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
  // An ofstream does not create folders, so the parents come first. The temporary stream closes at
  // the end of its statement, so the text is written out before the next call reads it.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The keys of a desktop entry's one group, values as they stand in the file.
std::map<std::string, std::string> DesktopKeys(const std::string& text) {
  std::map<std::string, std::string> keys;
  // Without any newline, find gives npos and npos + 1 wraps to 0, so the search starts at the
  // beginning of the text.
  size_t start = text.find('\n') + 1;  // past "[Desktop Entry]"
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    // On a last line without a newline, end is npos and the length is far too large; substr cuts
    // it to the rest of the text, and the loop then stops.
    const std::string line = text.substr(start, end - start);
    const size_t equals = line.find('=');
    // Splits at the first equals sign, so a value may contain more of them. Lines without one are
    // skipped, and the last of several equal keys wins.
    if (equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return keys;
}

// What an outside program left behind: its exit code and its standard output and error output in
// one text.
struct ToolRun {
  int exitCode;
  std::string output;
};

// Nothing when the tool is not installed.
std::optional<ToolRun> RunTool(const char* tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
  if (program.isEmpty()) return std::nullopt;
  QProcess process;
  // Messages count whichever stream the tool writes them to, so both are merged into what readAll
  // returns.
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  // The exit code means something only once the process has ended. A tool still running after 30
  // seconds fails the test instead of hanging it.
  EXPECT_TRUE(process.waitForFinished(30000)) << tool << " did not finish";
  return ToolRun{process.exitCode(), process.readAll().toStdString()};
}

QString QtPath(const fs::path& path) { return QString::fromStdString(path.string()); }

// Sets an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned. When the variable was not set, old_ stays empty.
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // A copy would restore the variable a second time, at the wrong moment.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() {
    // Unset and set to an empty string are different states: an empty old_ means the variable did
    // not exist, so it is removed again.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

fs::path MakeTemporaryRoot() {
  // mkdtemp replaces the six X characters in place and returns a pointer into this string, so the
  // buffer must be writable. The returned path copies it before the string goes away.
  std::string pattern = (fs::temp_directory_path() / "penmoor-xdg-XXXXXX").string();
  return mkdtemp(pattern.data());
}

// Gives each test its own home, data and config folders by pointing the environment variables at a
// new temporary root, so that registration never touches the real user's files.
class DesktopRegistrationTest : public testing::Test {
 protected:
  // The body runs before the members are destroyed, so root_ is still valid here. The three
  // variables get their old values back afterwards.
  ~DesktopRegistrationTest() override { fs::remove_all(root_); }

  bool RegisterAll(const fs::path& program = "/opt/penmoor/bin/penmoor") {
    // The folders are worked out anew on each call, so a test can change a variable or
    // user-dirs.dirs between two registrations. If the first half fails the second is not run, and
    // error_ keeps the first message.
    const XdgFolders folders = UserXdgFolders();
    return RegisterShellFileTypes(program, folders, &error_) &&
           RegisterShellExtras(folders, &error_);
  }

  fs::path DesktopFile() const { return dataHome_ / "applications" / "penmoor.desktop"; }
  fs::path MimeFile() const { return dataHome_ / "mime" / "packages" / "penmoor.xml"; }
  fs::path IconFile() const { return dataHome_ / "icons/hicolor/scalable/apps/penmoor.svg"; }
  fs::path TemplateFile() const { return home_ / "Templates" / "Penmoor Drawing.pmr"; }

  // The order matters: the other paths derive from root_, and the variables at the end read the
  // finished paths. Only root_ exists on disk at first; the folders below it are mere names until
  // something creates them.
  const fs::path root_ = MakeTemporaryRoot();
  const fs::path home_ = root_ / "home";
  const fs::path dataHome_ = root_ / "data";
  const fs::path configHome_ = root_ / "config";
  ScopedVariable homeVariable_{"HOME", home_.string()};
  ScopedVariable dataVariable_{"XDG_DATA_HOME", dataHome_.string()};
  ScopedVariable configVariable_{"XDG_CONFIG_HOME", configHome_.string()};
  std::string error_;
};

TEST_F(DesktopRegistrationTest, WritesTheEntryTheTypeTheIconAndTheTemplate) {
  ASSERT_TRUE(RegisterAll()) << error_;

  const std::string entry = ReadFile(DesktopFile());
  // DesktopKeys skips the first line without looking at it, so the group header is checked here.
  EXPECT_TRUE(entry.starts_with("[Desktop Entry]\n"));
  std::map<std::string, std::string> keys = DesktopKeys(entry);
  EXPECT_EQ(keys["Type"], "Application");
  EXPECT_EQ(keys["Name"], "Penmoor");
  EXPECT_FALSE(keys["GenericName"].empty());
  EXPECT_FALSE(keys["Comment"].empty());
  // %F is the desktop entry's field code for a list of files, which the desktop replaces with the
  // drawings to open.
  EXPECT_EQ(keys["Exec"], "/opt/penmoor/bin/penmoor %F");
  EXPECT_EQ(keys["Icon"], "penmoor");
  EXPECT_EQ(keys["Terminal"], "false");
  EXPECT_EQ(keys["Categories"], "Graphics;VectorGraphics;");
  EXPECT_EQ(keys["MimeType"], "application/x-penmoor-drawing;");

  QXmlStreamReader xml(QByteArray::fromStdString(ReadFile(MimeFile())));
  std::map<std::string, std::string> found;  // element/attribute -> value
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
      // The element's name is joined to the attribute's, so a glob element with pattern="*.pmr"
      // becomes "glob/pattern" with the value "*.pmr". If an element occurs twice, the later value
      // stays.
      found[xml.name().toString().toStdString() + "/" + attribute.name().toString().toStdString()] =
          attribute.value().toString().toStdString();
    }
    // readElementText moves the reader on to the end tag, so the attributes have to be read before
    // it.
    if (xml.name() == u"comment") found["comment"] = xml.readElementText().toStdString();
  }
  // atEnd is also true after a parse error, so leaving the loop does not yet prove that the file
  // was well formed.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(found["mime-type/type"], kDrawingMimeType);
  EXPECT_EQ(found["comment"], "Penmoor Drawing");
  EXPECT_EQ(found["glob/pattern"], "*.pmr");
  EXPECT_EQ(found["sub-class-of/type"], "application/x-ole-storage");
  // The MIME file holds the bytes as escape text, backslashes included, hence the doubled
  // backslashes here. They are the same eight bytes that compoundFile holds in the last test.
  EXPECT_EQ(found["match/value"], "\\xd0\\xcf\\x11\\xe0\\xa1\\xb1\\x1a\\xe1");
  EXPECT_EQ(found["match/offset"], "0");
  // A missing priority fails too, since stoi throws on an empty string.
  EXPECT_LT(std::stoi(found["magic/priority"]), 50) << "must rank below the storage type's magic";

  EXPECT_EQ(ReadFile(IconFile()), ReadFile(PENMOOR_ICON_SOURCE));
  ASSERT_TRUE(fs::is_regular_file(TemplateFile()));
  EXPECT_EQ(fs::file_size(TemplateFile()), 0u);
}

TEST_F(DesktopRegistrationTest, TheValidatorAcceptsTheEntryForAwkwardProgramPaths) {
  // The fourth path shows the rules together: the space forces quotes, % becomes %%, and $ and `
  // each get a backslash that is doubled in the file. The four backslashes in the literal are thus
  // two in the entry. The last path shows that dot segments are resolved before writing.
  const struct {
    fs::path program;
    std::string exec;
  } cases[] = {
      {"/usr/bin/penmoor", "/usr/bin/penmoor %F"},
      {"/opt/My Apps/penmoor", "\"/opt/My Apps/penmoor\" %F"},
      {"/home/u/Tools & Toys (new)/penmoor", "\"/home/u/Tools & Toys (new)/penmoor\" %F"},
      {"/home/u/100% $ure/pen`moor", "\"/home/u/100%% \\\\$ure/pen\\\\`moor\" %F"},
      {"/opt/./penmoor/../penmoor/bin/penmoor", "/opt/penmoor/bin/penmoor %F"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program.string());
    // Each round registers over the entry of the round before, so a changed program path must also
    // replace an existing file.
    ASSERT_TRUE(RegisterShellFileTypes(c.program, UserXdgFolders(), &error_)) << error_;
    EXPECT_EQ(DesktopKeys(ReadFile(DesktopFile()))["Exec"], c.exec);
    const std::optional<ToolRun> validation =
        RunTool("desktop-file-validate", {QtPath(DesktopFile())});
    // GTEST_SKIP leaves the test function, so without the validator it ends in the first round,
    // after that round's Exec check.
    if (!validation) GTEST_SKIP() << "desktop-file-validate is not installed";
    EXPECT_EQ(validation->exitCode, 0) << validation->output;
    EXPECT_EQ(validation->output.find("error"), std::string::npos) << validation->output;
  }
}

TEST(DesktopExecArgumentTest, QuotesReservedCharactersAndEscapesTheStringValue) {
  // Take /a\b: quoting makes the one backslash two, and writing the value makes them four, which
  // is eight in the literal. A tab becomes a backslash and a t with that backslash single, so this
  // escape must not go through the doubling. A percent sign alone needs no quotes, and an empty
  // argument becomes a pair of quotes so that it still counts as an argument.
  const struct {
    std::string argument;
    std::string written;
  } cases[] = {
      {"/usr/bin/penmoor", "/usr/bin/penmoor"},
      {"/opt/My Apps/penmoor", "\"/opt/My Apps/penmoor\""},
      {"/a'b", "\"/a'b\""},
      {"/a~b;c|d", "\"/a~b;c|d\""},
      // The quoting escapes " ` $ \ with a backslash, and writing the
      // value doubles every backslash once more.
      {"/a\"b", "\"/a\\\\\"b\""},
      {"/a$b", "\"/a\\\\$b\""},
      {"/a\\b", "\"/a\\\\\\\\b\""},
      {"/a`b", "\"/a\\\\`b\""},
      {"/a\tb", "\"/a\\tb\""},
      {"/a\nb", "\"/a\\nb\""},
      {"/50%", "/50%%"},
      {"", "\"\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DesktopExecArgument(c.argument), c.written) << "argument: " << c.argument;
  }
}

TEST(TemplatesFolderTest, ReadsTheTemplatesLineOfUserDirs) {
  // The home folder is passed in, so $HOME in a value stands for this path and not for the
  // environment variable.
  const fs::path home = "/home/u";
  // The last usable line wins: of A and B it is B, but a later "~/B" is ignored and A stays. With
  // no usable line the result is Templates in the home folder. An empty path means there is no
  // templates folder at all.
  const struct {
    std::string userDirs;
    fs::path expected;
  } cases[] = {
      {"", home / "Templates"},
      {"XDG_TEMPLATES_DIR=\"$HOME/Vorlagen\"\n", home / "Vorlagen"},
      {"XDG_TEMPLATES_DIR=\"/srv/templates\"", "/srv/templates"},
      {"  XDG_TEMPLATES_DIR=\"$HOME/Indented\"", home / "Indented"},
      {"XDG_TEMPLATES_DIR=\"$HOME/My \\\"Drafts\\\"\"", home / "My \"Drafts\""},
      {"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", home / "Templates"},
      {"# XDG_TEMPLATES_DIR=\"$HOME/Commented\"\n", home / "Templates"},
      {"XDG_TEMPLATES_DIR=\"$HOME/A\"\nXDG_TEMPLATES_DIR=\"$HOME/B\"\n", home / "B"},
      // Values that are neither "$HOME/..." nor absolute are ignored.
      {"XDG_TEMPLATES_DIR=\"Relative\"", home / "Templates"},
      {"XDG_TEMPLATES_DIR=\"$HOME/A\"\nXDG_TEMPLATES_DIR=\"~/B\"\n", home / "A"},
      {"XDG_TEMPLATES_DIR=$HOME/Unquoted", home / "Templates"},
      {"XDG_TEMPLATES_DIR=\"$HOME/Unterminated", home / "Templates"},
      // Pointing it at the home folder switches templates off.
      {"XDG_TEMPLATES_DIR=\"$HOME/\"", fs::path()},
      {"XDG_TEMPLATES_DIR=\"/home/u\"", fs::path()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TemplatesFolder(c.userDirs, home), c.expected) << "user-dirs: " << c.userDirs;
  }
}

TEST_F(DesktopRegistrationTest, FoldersComeFromTheEnvironmentAndUserDirs) {
  EXPECT_EQ(UserXdgFolders().dataHome, dataHome_);
  EXPECT_EQ(UserXdgFolders().templates, home_ / "Templates");
  {
    // Hides the fixture's value for this block only. The destructor puts dataHome_ back before the
    // registration below writes anything.
    ScopedVariable relative("XDG_DATA_HOME", "relative/share");
    EXPECT_EQ(UserXdgFolders().dataHome, home_ / ".local/share") << "a relative path is ignored";
  }

  // The file lies in the folder XDG_CONFIG_HOME names and is read by the next UserXdgFolders call,
  // so the answer changes from the default checked above.
  WriteFile(configHome_ / "user-dirs.dirs", "XDG_TEMPLATES_DIR=\"$HOME/Vorlagen\"\n");
  EXPECT_EQ(UserXdgFolders().templates, home_ / "Vorlagen");
  ASSERT_TRUE(RegisterAll()) << error_;
  EXPECT_TRUE(fs::is_regular_file(home_ / "Vorlagen" / "Penmoor Drawing.pmr"));
  EXPECT_FALSE(fs::exists(TemplateFile()));
}

TEST_F(DesktopRegistrationTest, AnExistingTemplateIsLeftAlone) {
  // The file is there before the registration, which must neither replace it nor cut it down to
  // the empty template.
  WriteFile(TemplateFile(), "the user's own start drawing");
  ASSERT_TRUE(RegisterAll()) << error_;
  EXPECT_EQ(ReadFile(TemplateFile()), "the user's own start drawing");
}

TEST_F(DesktopRegistrationTest, ASecondRegistrationRewritesNothingAndRunsNoTool) {
  ASSERT_TRUE(RegisterAll()) << error_;
  // Every file, the caches the tools made included, is dated back an hour:
  // a rewrite then shows whatever the clock's resolution.
  std::map<fs::path, fs::file_time_type> dated;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
    if (!entry.is_regular_file()) continue;
    fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - 1h);
    // The time is read back and not taken from the call above, because the file system may store
    // it more coarsely; the comparison below is exact.
    dated[entry.path()] = fs::last_write_time(entry.path());
  }

  ASSERT_TRUE(RegisterAll()) << error_;
  size_t files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    // A file that is new has no entry, so the lookup gives a default time and the comparison
    // fails. A file that has vanished shows in the count below.
    EXPECT_EQ(fs::last_write_time(entry.path()), dated[entry.path()]) << entry.path();
  }
  EXPECT_EQ(files, dated.size()) << "no file came or went";

  // Only the desktop entry holds the program's path. It must be rewritten, while the MIME file,
  // whose text is the same as before, keeps its old date.
  ASSERT_TRUE(RegisterAll("/usr/local/bin/penmoor")) << error_;
  EXPECT_EQ(DesktopKeys(ReadFile(DesktopFile()))["Exec"], "/usr/local/bin/penmoor %F")
      << "a moved program is registered again";
  EXPECT_EQ(fs::last_write_time(MimeFile()), dated[MimeFile()]);
}

TEST_F(DesktopRegistrationTest, AFolderThatCannotBeWrittenReportsFailure) {
  // A plain file in the folder's place blocks the creation of anything below it, even for root,
  // whom missing write permission would not stop.
  WriteFile(dataHome_, "a file where the data folder should be");
  EXPECT_FALSE(RegisterShellFileTypes("/usr/bin/penmoor", UserXdgFolders(), &error_));
  EXPECT_NE(error_.find(dataHome_.string()), std::string::npos) << error_;
  // Cleared so that the message checked below must come from the second call, which fails because
  // the icon belongs under the same folder.
  error_.clear();
  EXPECT_FALSE(RegisterShellExtras(UserXdgFolders(), &error_));
  EXPECT_FALSE(error_.empty());
}

TEST_F(DesktopRegistrationTest, AProgramPathTheEntryCannotHoldIsRefused) {
  // A path that is not UTF-8 would make the desktop reject the whole entry.
  for (const fs::path& program : {fs::path(), fs::path("/opt/\xff\xfe/penmoor")}) {
    // Emptied in each round, so that the message from the empty path cannot pass for one about the
    // path with invalid bytes.
    error_.clear();
    EXPECT_FALSE(RegisterShellFileTypes(program, UserXdgFolders(), &error_)) << program;
    EXPECT_FALSE(error_.empty());
  }
  // Neither attempt got as far as writing: the path is checked before the entry is created.
  EXPECT_FALSE(fs::exists(DesktopFile()));
}

TEST_F(DesktopRegistrationTest, AFolderInTheEntrysPlaceReportsFailureAndLeavesNoTemporary) {
  // Makes a folder with the entry's own name, which a file cannot replace, so the failure comes
  // only at the last step, when the entry is put in place.
  fs::create_directories(DesktopFile());
  EXPECT_FALSE(RegisterShellFileTypes("/usr/bin/penmoor", UserXdgFolders(), &error_));
  EXPECT_NE(error_.find(DesktopFile().string()), std::string::npos) << error_;
  // Counts what lies beside the entry: 1 is the folder itself, and a temporary file left behind
  // would make it 2.
  size_t entries = 0;
  for ([[maybe_unused]] const fs::directory_entry& entry :
       fs::directory_iterator(DesktopFile().parent_path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 1u) << "only the folder in the way";
}

TEST_F(DesktopRegistrationTest, TheMimeDatabaseKnowsTheDrawingTypeWithoutClaimingOtherStorages) {
  if (QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
    GTEST_SKIP() << "update-mime-database is not installed";
  }
  ASSERT_TRUE(RegisterAll()) << error_;
  const fs::path mime = dataHome_ / "mime";
  // Lines in globs2 have the form weight:type:pattern. The search text starts at the first colon,
  // so the weight is left open.
  EXPECT_NE(ReadFile(mime / "globs2").find(":application/x-penmoor-drawing:*.pmr"),
            std::string::npos);
  EXPECT_NE(
      ReadFile(mime / "subclasses").find("application/x-penmoor-drawing application/x-ole-storage"),
      std::string::npos);

  // The database reads this process's XDG_DATA_HOME on first use.
  const QMimeDatabase database;
  const QMimeType drawing = database.mimeTypeForName(kDrawingMimeType);
  ASSERT_TRUE(drawing.isValid());
  EXPECT_EQ(drawing.comment(), "Penmoor Drawing");
  EXPECT_TRUE(drawing.inherits("application/x-ole-storage"));
  // MatchExtension goes by the name alone, so x.pmr does not have to exist.
  EXPECT_EQ(database.mimeTypeForFile("x.pmr", QMimeDatabase::MatchExtension).name(),
            kDrawingMimeType);
  const QByteArray compoundFile("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8);
  // These 512 bytes start with the signature that both types look for. The drawing type's lower
  // priority leaves them to the general storage type; with a higher one, each nameless compound
  // file would pass for a drawing.
  EXPECT_EQ(database.mimeTypeForData(compoundFile + QByteArray(504, '\0')).name(),
            "application/x-ole-storage")
      << "a compound file without a name is not taken for a drawing";
}

}  // namespace
}  // namespace penmoor
