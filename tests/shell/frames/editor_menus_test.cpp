// The editor's menus and keys: the drawing window's menus item by item,
// the derived menus and tables, and the shortcuts shown in the menus
// against the keys that run them.
#include "shell/frames/editor_menus.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/command_ids.h"
#include "shell/frames/editor_commands.h"

namespace penmoor {
namespace {

// A popup in a small notation: "id text" per item, "-" for a separator,
// "> title" for a submenu.
std::vector<std::string> Notation(const MenuItem& popup) {
  // Goes one level deep. A submenu gives its title and not its items, so a test that cares about
  // them has to ask for the submenu itself.
  std::vector<std::string> lines;
  for (const MenuItem& item : popup.items) {
    if (item.IsSeparator()) {
      lines.push_back("-");
    } else if (item.IsPopup()) {
      lines.push_back("> " + item.text);
    } else {
      lines.push_back(std::to_string(item.id) + " " + item.text);
    }
  }
  return lines;
}

// The titles in menu order with their ampersands, so a changed access key counts as a difference.
std::vector<std::string> Titles(const MenuResource& menu) {
  std::vector<std::string> titles;
  for (const MenuItem& popup : menu) titles.push_back(popup.text);
  return titles;
}

const MenuItem& PopupTitled(const MenuResource& menu, const std::string& title) {
  for (const MenuItem& popup : menu) {
    if (popup.text == title) return popup;
  }
  // The failure is recorded and the first popup returned, so the caller still has something to
  // compare. This needs a menu with at least one popup.
  ADD_FAILURE() << "no popup " << title;
  return menu.front();
}

// Each item of the resource's menus that shows a shortcut after its tab,
// with the shortcut's text.
std::vector<std::pair<const MenuItem*, std::string>> ShownShortcuts(int resource) {
  // The result holds pointers into the resource's items, so EditorMenu has to keep the menu in
  // place after this returns.
  std::vector<std::pair<const MenuItem*, std::string>> shown;
  std::vector<const MenuItem*> pending;
  for (const MenuItem& popup : EditorMenu(resource)) pending.push_back(&popup);
  // Works through the popups and all that is nested in them with a stack. Items come out last
  // first, which does not matter to callers that look at each pair by itself.
  while (!pending.empty()) {
    const MenuItem* item = pending.back();
    pending.pop_back();
    for (const MenuItem& inner : item->items) pending.push_back(&inner);
    const size_t tab = item->text.find('\t');
    // For "&New\tCtrl+N" the text kept is "Ctrl+N"; items without a tab are left out.
    if (tab != std::string::npos) shown.emplace_back(item, item->text.substr(tab + 1));
  }
  return shown;
}

std::map<std::string, uint32_t> KeyMap(const AcceleratorTable& table) {
  std::map<std::string, uint32_t> keys;
  // A repeated key overwrites the earlier entry without a sign, so comparing maps alone does not
  // reveal duplicates.
  for (const Accelerator& a : table) keys[a.keys] = a.id;
  return keys;
}

// Ids are written as numbers and not as constants, so a constant that changes its value shows up
// as a difference here.
TEST(EditorMenusTest, TheDrawingMenusHoldTheirItemsInOrder) {
  const MenuResource& menu = EditorMenu(kResourceDrawing);
  EXPECT_EQ(Titles(menu), (std::vector<std::string>{"&File", "&Edit", "&View", "F&ormat", "&Tools", "O&bject",
                                                    "&Motifry", "&Window", "&Help"}));
  // A map sorts its keys, so the order of the popups is covered by the title list above and this
  // covers the items inside each.
  const std::map<std::string, std::vector<std::string>> expected = {
      {"&File",
       {"57600 &New\tCtrl+N", "57601 &Open...\tCtrl+O", "32962 Open as &Motifry...", "57602 &Close", "-",
        "57603 &Save\tCtrl+S", "57604 Save &As...", "-", "57606 Page Set&up...", "57608 Print Pre&view",
        "57607 &Print...\tCtrl+P", "-", "57611 Sen&d...", "-", "32888 &Import...", "32889 &Export...", "-",
        "57616 Recent File", "-", "57665 E&xit"}},
      {"&Edit",
       {"57643 &Undo\tCtrl+Z", "57644 &Redo\tCtrl+Y", "-", "57635 Cu&t\tCtrl+X", "57634 &Copy\tCtrl+C",
        "57637 &Paste\tCtrl+V", "57639 Paste &Special...", "57632 C&lear\tDelete", "32788 &Duplicate\tCtrl+D",
        "57642 Select &All\tCtrl+A", "33037 D&eselect All", "-", "57856 &Insert Object...", "57857 Lin&ks...",
        "57872 &Object"}},
      {"&View",
       {"32944 &Toolbars...", "32906 &Rulers\tCtrl+R", "32956 &Page Tabs", "-", "32933 &Outlines", "32932 &Normal",
        "32928 &Smooth", "32931 S&mooth Text", "-", "32893 &100%\tCtrl+1", "32795 S&how Page\tCtrl+2",
        "32796 Show &All"}},
      {"F&ormat",
       {"32936 &Font...\tCtrl+T", "32919 &Paragraph...", "32907 &Document...", "32938 &Colors...", "-",
        "32908 A&lign...", "-", "32942 &Add Page", "32943 D&elete Page", "32948 &Rename Page..."}},
      {"&Tools",
       {"32935 Sna&p", "-", "32775 S&cale", "32776 R&otate", "32917 Scale &by Percent...", "-", "32773 &Smooth",
        "32774 S&traighten", "32964 R&emove Color", "-", "32777 Flip &Vertical", "32778 Flip &Horizontal",
        "32779 Rotate &Left", "32780 Rotate &Right", "-", "32918 &Assistant...", "33036 Optio&ns..."}},
      {"O&bject",
       {"32799 &Create Group\tCtrl+G", "32769 Brea&k Apart\tCtrl+K", "-", "32790 &Edit Object", "32791 Edit &Page",
        "-", "32770 Move to &Front\tCtrl+F", "32771 Move to &Back\tCtrl+B", "-", "32892 &Remove Transform", "-",
        "32927 &Lock", "32986 Lock as Back&ground", "32961 &Unlock All"}},
      {"&Motifry", {"> &Lessons", "-", "32987 No Motifry Installed"}},
      {"&Window", {"57648 &New Window", "57652 &Arrange All", "57650 &Cascade"}},
      {"&Help",
       {"32954 &Penmoor Help Topics", "-", "32951 &Learning Penmoor...", "32953 &Technical Support...", "-",
        "33042 &Office Compatible...", "-", "57664 &About Penmoor"}},
  };
  for (const auto& [title, lines] : expected) EXPECT_EQ(Notation(PopupTitled(menu, title)), lines) << title;
  // The submenu is the first item of its popup; the table above checks no more than its title.
  EXPECT_EQ(Notation(PopupTitled(menu, "&Motifry").items[0]), (std::vector<std::string>{"33011 No Lessons Installed"}));
}

// Where a menu is a variation of the drawing window's, the expected list is made from that one by
// the same change, so an item added to the drawing menu is expected in the variant as well.
TEST(EditorMenusTest, TheOtherMenusAreTheirPartsOfTheDrawingMenus) {
  const MenuResource& drawing = EditorMenu(kResourceDrawing);
  const MenuResource& noDocument = EditorMenu(kResourceMainFrame);
  EXPECT_EQ(Titles(noDocument), (std::vector<std::string>{"&File", "&View", "&Motifry", "&Help"}));
  EXPECT_EQ(Notation(PopupTitled(noDocument, "&File")),
            (std::vector<std::string>{"57600 &New\tCtrl+N", "57601 &Open...\tCtrl+O", "32962 Open as &Motifry...", "-",
                                      "57616 Recent File", "-", "57665 E&xit"}));
  EXPECT_EQ(Notation(PopupTitled(noDocument, "&View")), (std::vector<std::string>{"32944 &Toolbars..."}));

  const MenuResource& embedded = EditorMenu(kResourceServerEmbedded);
  EXPECT_EQ(Titles(embedded), Titles(drawing));
  std::vector<std::string> file = Notation(PopupTitled(drawing, "&File"));
  // Entries 5 and 6 of the File list are Save and Save As, counting the separator at 4. An item
  // inserted before them moves these positions.
  file[5] = "57609 &Update";
  file[6] = "57610 Save Copy &As...";
  EXPECT_EQ(Notation(PopupTitled(embedded, "&File")), file);

  // In place there is no File and no Window menu, and the Motifry menu loses its Lessons submenu
  // together with the separator below it.
  const MenuResource& inPlace = EditorMenu(kResourceServerInPlace);
  EXPECT_EQ(Titles(inPlace),
            (std::vector<std::string>{"&Edit", "&View", "F&ormat", "&Tools", "O&bject", "&Motifry", "&Help"}));
  std::vector<std::string> view = Notation(PopupTitled(drawing, "&View"));
  view.resize(view.size() - 4);  // the separator and the three zoom items
  EXPECT_EQ(Notation(PopupTitled(inPlace, "&View")), view);
  EXPECT_EQ(Notation(PopupTitled(inPlace, "&Motifry")), (std::vector<std::string>{"32987 No Motifry Installed"}));

  EXPECT_EQ(Titles(EditorMenu(kResourceContainerInPlace)), (std::vector<std::string>{"&File", "&Window"}));
  // A number that belongs to no resource gives an empty menu and not a failure.
  EXPECT_TRUE(EditorMenu(7).empty());
}

// Several commands have two keys, such as 57634 on both Ctrl+C and Ctrl+Ins, so the map runs from
// key to command. The other drawing tables are derived from this one by removing or replacing
// keys.
TEST(EditorMenusTest, TheDrawingKeysAreTheTable) {
  const std::map<std::string, uint32_t> expected = {
      {"Ctrl+1", 32893}, {"Ctrl+2", 32795},   {"Ctrl+A", 57642},        {"Ctrl+Shift+A", 33037},
      {"Ctrl+B", 32771}, {"Ctrl+C", 57634},   {"Ctrl+D", 32788},        {"Ctrl+F", 32770},
      {"Ctrl+G", 32799}, {"Ctrl+K", 32769},   {"Ctrl+N", 57600},        {"Ctrl+O", 57601},
      {"Ctrl+P", 57607}, {"Ctrl+R", 32906},   {"Ctrl+S", 57603},        {"Ctrl+T", 32936},
      {"Ctrl+V", 57637}, {"Alt+Backspace", 57643}, {"Shift+Del", 57635}, {"F1", 32954},
      {"Shift+F1", 57668}, {"F6", 57680},     {"Shift+F6", 57681},      {"Ctrl+Ins", 57634},
      {"Shift+Ins", 57637}, {"Ctrl+W", 57602}, {"Ctrl+X", 57635},       {"Ctrl+Y", 57644},
      {"Ctrl+Z", 57643},
  };
  // The size is compared first because KeyMap merges repeated keys: a key listed twice with the
  // same command would leave the map equal but the table one entry longer.
  EXPECT_EQ(EditorAccelerators(kResourceDrawing).size(), expected.size());
  EXPECT_EQ(KeyMap(EditorAccelerators(kResourceDrawing)), expected);

  std::map<std::string, uint32_t> inPlace = expected;
  // These go with what the in-place window lacks, such as the zoom items and the File menu's
  // commands, and erasing them turns 29 keys into 20.
  for (const char* gone : {"Ctrl+1", "Ctrl+2", "Ctrl+N", "Ctrl+O", "Ctrl+P", "Ctrl+S", "Ctrl+W", "F6", "Shift+F6"}) {
    inPlace.erase(gone);
  }
  EXPECT_EQ(KeyMap(EditorAccelerators(kResourceServerInPlace)), inPlace);

  // The count stays at 29: Ctrl+W goes, Esc is added, and Ctrl+S keeps its place but runs Update,
  // as Save gives way to Update in the File menu.
  std::map<std::string, uint32_t> embedded = expected;
  embedded.erase("Ctrl+W");
  embedded["Ctrl+S"] = kCmdFileUpdate;
  embedded["Esc"] = kCmdCancelInPlace;
  EXPECT_EQ(KeyMap(EditorAccelerators(kResourceServerEmbedded)), embedded);

  EXPECT_EQ(KeyMap(EditorAccelerators(kResourceMainFrame)),
            (std::map<std::string, uint32_t>{{"Ctrl+N", 57600}, {"Ctrl+O", 57601}, {"F1", 32954},
                                             {"Shift+F1", 57668}, {"F6", 57680}, {"Shift+F6", 57681}}));
  EXPECT_EQ(KeyMap(EditorAccelerators(kResourceContainerInPlace)),
            (std::map<std::string, uint32_t>{{"Ctrl+N", 57600}, {"Ctrl+O", 57601}, {"Ctrl+P", 57607},
                                             {"Ctrl+S", 57603}, {"Esc", 32768}, {"F1", 32954},
                                             {"Shift+F1", 57668}, {"F6", 57680}, {"Shift+F6", 57681}}));
}

// Every key of every table is one key Qt knows, no table names a key
// twice, and a shortcut a menu shows is a key of its table that runs the
// same command (Delete is the drawing view's own key).
TEST(EditorMenusTest, ShortcutsShownAreKeysThatRunTheItem) {
  // Walks the resource numbers from first to last, so a resource numbered outside these two is not
  // covered here or in the test below.
  for (int resource = kResourceMainFrame; resource <= kResourceContainerInPlace; ++resource) {
    // Keyed by the parsed sequence and not by the text, so two spellings of one key count as the
    // same key.
    std::map<QKeySequence, uint32_t> keys;
    for (const Accelerator& a : EditorAccelerators(resource)) {
      const QKeySequence sequence(QString::fromStdString(a.keys), QKeySequence::PortableText);
      // A key sequence can hold several strokes, one after another. Each entry must be a single
      // stroke, and a name Qt cannot read must not pass as one.
      EXPECT_EQ(sequence.count(), 1) << resource << " " << a.keys;
      EXPECT_NE(sequence[0].key(), Qt::Key_unknown) << resource << " " << a.keys;
      // emplace refuses a key that is already there, and this covers duplicates in the tables that
      // the size check above leaves out.
      EXPECT_TRUE(keys.emplace(sequence, a.id).second) << resource << " twice: " << a.keys;
    }
    for (const auto& [item, text] : ShownShortcuts(resource)) {
      if (text == "Delete") continue;
      const QKeySequence shown(QString::fromStdString(text), QKeySequence::PortableText);
      auto it = keys.find(shown);
      // Stops the test before the iterator is used, as there is no entry to read at the end.
      ASSERT_NE(it, keys.end()) << resource << " " << item->text;
      EXPECT_EQ(it->second, item->id) << resource << " " << item->text;
    }
  }
}

// The keys the drawing view takes itself while no text is edited, with
// the command each does the same as (0: none). A window key would take
// them from the view.
struct ViewKey {
  // In Qt's portable notation, like the texts in the key tables, so both parse the same way in
  // every language.
  const char* keys;
  uint32_t sameAs;
};
constexpr ViewKey kViewKeys[] = {
    {"Del", kCmdEditClear}, {"Backspace", kCmdEditClear}, {"Left", 0},      {"Right", 0},       {"Up", 0},
    {"Down", 0},            {"Ctrl+Left", 0},             {"Ctrl+Right", 0}, {"Ctrl+Up", 0},     {"Ctrl+Down", 0},
    {"Home", 0},            {"End", 0},                   {"PgUp", 0},       {"PgDown", 0},      {"Tab", 0},
    {"Space", 0},           {"Shift+Left", 0},            {"Shift+Right", 0}, {"Ctrl+Home", 0},  {"Ctrl+End", 0},
};

// In each window every key does one thing: the commands its key table,
// the shortcuts its menus show after the tab and, in drawing windows, the
// drawing view give it are one and the same.
TEST(EditorMenusTest, NoKeyIsBoundTwiceInOneWindow) {
  for (int resource = kResourceMainFrame; resource <= kResourceContainerInPlace; ++resource) {
    // Commands are collected as sets, so a key that appears both in the table and after a menu's
    // tab counts once when the ids agree: Ctrl+N gives 57600 twice and leaves a set of one.
    std::map<QKeySequence, std::set<uint32_t>> commands;
    for (const Accelerator& a : EditorAccelerators(resource)) {
      commands[QKeySequence(QString::fromStdString(a.keys), QKeySequence::PortableText)].insert(a.id);
    }
    for (const auto& [item, text] : ShownShortcuts(resource)) {
      const QKeySequence shown(QString::fromStdString(text), QKeySequence::PortableText);
      ASSERT_EQ(shown.count(), 1) << resource << " " << item->text;
      // The menu's Delete enters here with the id of Clear. Del in the view's list carries the
      // same command, so the two do not count as a conflict.
      commands[shown].insert(item->id);
    }
    // View keys are added for these three windows alone. Elsewhere a key such as Home or Tab could
    // be bound without a clash being reported.
    const bool drawingWindow = resource == kResourceDrawing || resource == kResourceServerInPlace ||
                               resource == kResourceServerEmbedded;
    if (drawingWindow) {
      for (const ViewKey& key : kViewKeys) {
        // A zero is entered like an id, so it clashes with any real command: if a table gave Home
        // to one, the set would hold 0 and that id and fail below. Shift+Del and Alt+Backspace are
        // other sequences than Del and Backspace and do not collide with them.
        commands[QKeySequence(key.keys, QKeySequence::PortableText)].insert(key.sameAs);
      }
    }
    for (const auto& [key, ids] : commands) {
      // Expected rather than asserted, so one run reports each clash in each window.
      EXPECT_EQ(ids.size(), 1u) << "window " << resource << ": " << key.toString().toStdString()
                                << " does more than one thing";
    }
  }
}

}  // namespace
}  // namespace penmoor
