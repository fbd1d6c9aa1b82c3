// Scripted installs into temporary homes, one per setup type and choice,
// each checked file by file against the staged setup folder.
#include <sys/statvfs.h>

#include <QSettings>
#include <set>

#include "platform/desktop/desktop_exec.h"
#include "tests/setup/setup_fixture.h"

namespace penmoor::setup_test {
namespace {

// Runs bootwell once for each row of kCases, in a new SetupHome each time, and compares what it
// wrote with what the row asks for. One staged folder, made before the first test, is the source
// for all rows. ExpectedFiles turns a row's sections into a map from installed name to staged
// file, and that map drives the checks of bytes, modes, folder contents and displayed sizes. The
// home is snapshotted before the run and again at the end, so the settings, the menu group and the
// registration can be told from what was there already.
struct InstallCase {
  const char* name;
  const char* folder;  // the destination, below the test's root
  int type;            // ButtonChecked
  const char* custom;  // steps in the custom dialog
  // Sections that must be installed besides AppFiles, which ExpectedFiles adds to every row. Clip
  // art that comes along with a lesson has to be named here as well.
  std::set<std::string> sections;
  // Expected as Penmoor/First time in the settings, 1 for true and 0 for false.
  bool firstTime;
};

// Each name must be a key of source_->sections, because ExpectedFiles looks it up with at(), which
// throws for an unknown one.
const std::set<std::string> kEverySection = {"QuickStart", "Lesson2",  "Lesson5", "ClipArt1",
                                             "ClipArt4",   "ClipArt5", "ClipArt12"};

// Rows 0 and 1 must stay the complete and the typical install: the size check takes the costs of
// those two types from kCases[0] and kCases[1], whichever row is running. The folder names hold
// blanks, a quote, a dollar sign and UTF-8 letters, which the settings and the menu entries have
// to carry unharmed. In the last row dialog 1200 turns off items 1 to 4, 6 and 7, which leaves
// Lesson5 and the ClipArt12 it needs.
const InstallCase kCases[] = {
    {"complete, a blank in the folder", "Pen moor", 1, "", kEverySection, true},
    {"typical installs the Quick Start lesson's clip art", "q\"uote's", 2, "",
     {"QuickStart", "ClipArt4"}, true},
    {"custom without lessons, with clip art", "$HOME dollar", 3,
     "dialog 2000 CHK3 CheckItemsState:3=OFF\n",
     {"QuickStart", "ClipArt1", "ClipArt4", "ClipArt5", "ClipArt12"}, true},
    {"custom without lessons or clip art", "caf\xc3\xa9 \xc3\xbc", 3,
     "dialog 2000 CHK3 CheckItemsState:3=OFF\ndialog 2000 CHK4 CheckItemsState:4=OFF\n",
     {"QuickStart", "ClipArt4"}, true},
    {"custom with lesson 5 alone takes its clip art", "only five", 3,
     "dialog 2000 CHK2 CheckItemsState:2=OFF\ndialog 2000 CHK4 CheckItemsState:4=OFF\n"
     "dialog 2000 BTN3\n"
     "dialog 1200 CONTINUE CheckItemsOut:1=OFF CheckItemsOut:2=OFF CheckItemsOut:3=OFF "
     "CheckItemsOut:4=OFF CheckItemsOut:6=OFF CheckItemsOut:7=OFF\n",
     {"Lesson5", "ClipArt12"}, false},
};

// The base menu a desktop would have, merging the user's merged menus.
constexpr char kBaseMenu[] =
    "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\" "
    "\"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
    "<Menu><Name>Applications</Name><DefaultAppDirs/><DefaultDirectoryDirs/>"
    "<DefaultMergeDirs/></Menu>\n";

// python3-xdg reads the menu as a desktop does; each item of the group
// comes out as its name and its Exec split into arguments, one a line.
// The library leaves a string value's escapes in place: they are undone
// first, then the Exec quoting, both as the desktop entry rules say.
constexpr char kMenuReader[] = R"py(
import re, sys, xdg.Menu
escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
def value(text):
    return re.sub(r"\\(.)", lambda m: escapes.get(m.group(1), "\\" + m.group(1)), text)
def arguments(text):
    words, word, quoted, started, i = [], "", False, False, 0
    while i < len(text):
        c = text[i]
        if quoted and c == "\\" and text[i + 1:i + 2] in ('"', "`", "$", "\\"):
            word += text[i + 1]
            i += 1
        elif c == '"':
            quoted, started = not quoted, True
        elif c == " " and not quoted:
            if started or word:
                words.append(word)
            word, started = "", False
        else:
            word += c
        i += 1
    return words + ([word] if started or word else [])
menu = xdg.Menu.parse(sys.argv[1])
for sub in menu.getEntries():
    if isinstance(sub, xdg.Menu.Menu) and sub.getName() == "Larkspire Penmoor":
        for entry in sub.getEntries():
            desktop = entry.DesktopEntry
            print(desktop.getName() + "\t" + "\t".join(arguments(value(desktop.getExec()))))
)py";

bool IsDesktopCache(const std::string& path) {
  return (path.starts_with(".local/share/mime/") && !path.starts_with(".local/share/mime/packages")) ||
         path == ".local/share/applications/mimeinfo.cache";
}

// The staged source is static, so a change made to it by one test would carry over to the next;
// installations belong in a SetupHome local to the test.
class StagewellInstallTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // StageSource works in the root of stage_, so stage_ has to exist first and must outlive the
    // use of source_.
    stage_ = new SetupHome;
    source_ = new StagedSource(StageSource(stage_->Root(), PENMOOR_EDITOR));
  }
  static void TearDownTestSuite() {
    delete source_;
    delete stage_;
  }

  // Every file the case installs, relative to the destination, with the
  // staged file it comes from.
  static std::map<std::string, fs::path> ExpectedFiles(const InstallCase& c) {
    std::map<std::string, fs::path> files;
    for (const std::string& name : AppFiles()) files[name] = source_->folder / name;
    // A file named by two sections falls on one key, so it is compared once and Cost counts it
    // once.
    for (const std::string& section : c.sections) {
      for (const std::string& file : source_->sections.at(section)) {
        // Lessons/a.pmr comes out unchanged. A section file needs a folder part: without one the
        // key would be /a.pmr, and joining an absolute path to the destination drops the
        // destination.
        files[fs::path(file).parent_path().string() + "/" + fs::path(file).filename().string()] =
            source_->folder / file;
      }
    }
    return files;
  }

  // Sums the disk space of the files, each rounded up to whole fragments. With a fragment of 4096
  // a file of 1 byte costs 4096, one of 4097 costs 8192 and an empty one nothing. The fragment
  // must not be zero, as it is the divisor.
  static int64_t Cost(const std::map<std::string, fs::path>& files, int64_t fragment) {
    int64_t bytes = 10240;  // the settings and the menu
    for (const auto& [name, source] : files) {
      bytes += (int64_t(fs::file_size(source)) + fragment - 1) / fragment * fragment;
    }
    return bytes;
  }

  static inline SetupHome* stage_ = nullptr;
  static inline StagedSource* source_ = nullptr;
};

TEST_F(StagewellInstallTest, EachTypeInstallsExactlyItsFiles) {
  for (const InstallCase& c : kCases) {
    SCOPED_TRACE(c.name);
    SetupHome home;
    // Lines the user had before the run: the comment and Zoom must survive it, Maximize must be
    // gone afterwards.
    WriteText(home.Settings(), "; my settings\n[Penmoor]\nMaximize=3\nZoom=2\n");
    WriteText(home.Config() / "menus/applications.menu", kBaseMenu);
    const fs::path destination = home.Root() / c.folder;
    // Taken after the settings and the base menu are written, so both belong to the state before
    // the run.
    const Snapshot homeBefore = TakeSnapshot(home.Home());

    const ToolRun run = home.Run(source_->folder / "bootwell", {},
                                 InstallScript(destination.string(), c.type, c.custom,
                                               "?InstallOptionsText"));
    // A failed run ends the whole test, so the rows after it are not tried; a failed EXPECT lets
    // the row go on.
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(run.Showed("dialog 700 CONTINUE")) << run.out;

    // Every file with its bytes and mode, and nothing else.
    const std::map<std::string, fs::path> files = ExpectedFiles(c);
    // Expected in addition to the files of the map, from which these names do not have to come.
    std::set<std::string> expected = {"drawing", "purgeon.lst", "Lessons"};
    for (const auto& [name, source] : files) {
      expected.insert(name);
      // Made reports folders as well as files, so each file brings its folder along. Just the
      // direct parent is added; a path two folders deep would need the outer one added too.
      if (fs::path(name).has_parent_path()) expected.insert(fs::path(name).parent_path().string());
      EXPECT_EQ(ReadText(destination / name), ReadText(source)) << name;
      // The mode follows from the name alone, not from the mode of the staged file: these three
      // must be executable, the rest must not.
      const bool program = name == "penmoor" || name == "purgeon" || name == PENMOOR_FILTER_NAME;
      EXPECT_EQ(fs::status(destination / name).permissions(),
                program ? fs::perms(0755) : fs::perms(0644))
          << name;
    }
    if (!c.sections.contains("QuickStart") && !c.sections.contains("Lesson5")) expected.erase("Lessons");
    // With an empty snapshot as the state before, everything found in the destination counts as
    // made, so a stray file shows up as a difference.
    const std::vector<std::string> made = Made({}, TakeSnapshot(destination));
    EXPECT_EQ(std::set<std::string>(made.begin(), made.end()), expected);

    // The sizes shown, against costs computed here.
    struct statvfs system {};
    // The destination lies below the same root, so this gives the fragment size its files are
    // rounded to.
    ASSERT_EQ(::statvfs(home.Root().c_str(), &system), 0);
    // Formats the size without calling the setup's MegabytesText, so an error there cannot appear
    // on both sides of the comparison. 12058624 bytes give 11.50 MB.
    const auto megabytes = [](int64_t bytes) {
      char text[32];
      std::snprintf(text, sizeof text, "%.2f MB", double(bytes) / 1024 / 1024);
      return std::string(text);
    };
    const int64_t fragment = int64_t(system.f_frsize);
    const std::string complete = megabytes(Cost(ExpectedFiles(kCases[0]), fragment));
    const std::string typical = megabytes(Cost(ExpectedFiles(kCases[1]), fragment));
    const std::string chosen = megabytes(Cost(files, fragment));
    // The third size is filled in for the custom type alone; for types 1 and 2 the expected text
    // ends at the second bar.
    EXPECT_TRUE(run.Showed("InstallOptionsText=" + complete + "|" + typical + "|" +
                           (c.type == 3 ? chosen : "")))
        << run.out;

    // The settings, read as the editor reads them; the user's lines kept.
    QSettings settings(QString::fromStdString(home.Settings().string()), QSettings::IniFormat);
    EXPECT_EQ(settings.value("Penmoor/First time").toString(), c.firstTime ? "1" : "0");
    EXPECT_EQ(settings.value("Penmoor/Default Dir").toString().toStdString(),
              (destination / "drawing").string());
    EXPECT_FALSE(settings.contains("Penmoor/Maximize"));
    EXPECT_EQ(settings.value("Penmoor/Zoom").toString(), "2");
    // Checked in the raw text, because QSettings does not hand out comment lines.
    EXPECT_TRUE(ReadText(home.Settings()).starts_with("; my settings\n"));

    // The group, as a desktop reads it, and every entry valid.
    const fs::path reader = home.Root() / "menu_reader.py";
    WriteText(reader, kMenuReader);
    // XDG_DATA_DIRS points nowhere, so the system's own entries stay out of the menu and just
    // those below the temporary home are read. The paths are quoted for the shell that std::system
    // starts.
    const std::string read = "XDG_CONFIG_HOME=" + ShellQuoted(home.Config().string()) +
                             " XDG_DATA_HOME=" + ShellQuoted(home.Data().string()) +
                             " XDG_DATA_DIRS=/nonexistent /usr/bin/python3 " +
                             ShellQuoted(reader.string()) + " " +
                             ShellQuoted((home.Config() / "menus/applications.menu").string()) +
                             " > " + ShellQuoted((home.Root() / "menu.txt").string());
    ASSERT_EQ(std::system(read.c_str()), 0);
    // The reader has already undone the escapes and the quoting, so each argument must be the
    // plain path, with any blank, quote or dollar sign of the folder in it. Penmoor has to come
    // before Read Me.
    EXPECT_EQ(ReadText(home.Root() / "menu.txt"),
              "Penmoor\t" + (destination / "penmoor").string() + "\nRead Me\t/usr/bin/xdg-open\t" +
                  (destination / "pmreadme.html").string() + "\n");
    for (const char* entry : {"applications/Larkspire-Penmoor-Penmoor.desktop",
                              "applications/Larkspire-Penmoor-Read-Me.desktop",
                              "applications/penmoor.desktop",
                              "desktop-directories/Larkspire-Penmoor.directory"}) {
      // A missing desktop-file-validate also gives a nonzero status, so the tool must be installed
      // where this test runs.
      const std::string validate = "desktop-file-validate " + ShellQuoted((home.Data() / entry).string());
      EXPECT_EQ(std::system(validate.c_str()), 0) << entry;
    }

    // The registration names this installation.
    EXPECT_NE(ReadText(home.Data() / "applications/penmoor.desktop")
                  .find("TryExec=" + DesktopStringValue((destination / "penmoor").string()) + "\n"),
              std::string::npos);

    // And in the home, exactly the settings, the group and the registration.
    std::set<std::string> homeMade;
    for (const std::string& path : Made(homeBefore, TakeSnapshot(home.Home()))) {
      if (!IsDesktopCache(path)) homeMade.insert(path);
    }
    // Penmoor.ini is listed although it existed before the run, because its contents change. The
    // folders around it and .config/menus were there already and are left out.
    const std::set<std::string> homeExpected = {
        ".config/Larkspire Software/Penmoor.ini",
        ".config/menus/applications-merged",
        ".config/menus/applications-merged/Larkspire-Penmoor.menu",
        ".local",
        ".local/share",
        ".local/share/applications",
        ".local/share/applications/Larkspire-Penmoor-Penmoor.desktop",
        ".local/share/applications/Larkspire-Penmoor-Read-Me.desktop",
        ".local/share/applications/penmoor.desktop",
        ".local/share/desktop-directories",
        ".local/share/desktop-directories/Larkspire-Penmoor.directory",
        ".local/share/icons",
        ".local/share/icons/hicolor",
        ".local/share/icons/hicolor/scalable",
        ".local/share/icons/hicolor/scalable/apps",
        ".local/share/icons/hicolor/scalable/apps/penmoor.svg",
        ".local/share/mime",
        ".local/share/mime/packages",
        ".local/share/mime/packages/penmoor.xml",
        "Templates",
        "Templates/Penmoor Drawing.pmr",
    };
    EXPECT_EQ(homeMade, homeExpected);
  }
}

}  // namespace
}  // namespace penmoor::setup_test
