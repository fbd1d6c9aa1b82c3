// The editor's menus and accelerator tables.
//
//   menus    File  Edit  View  Format  Tools  Object  Motifry  Window  Help
//   2        x           x                            x                x
//   3        x     x     x     x       x      x       x        x       x
//   4              x     x*    x       x      x       x*               x
//   5        x+    x     x     x       x      x       x        x       x
//   6        x-                                                x
// (* shortened; + Update and Save Copy As for Save and Save As;
//  - the container's file commands)
#include "shell/frames/editor_menus.h"

#include <algorithm>
#include <map>

#include "platform/ui/command_ids.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/editor_strings.h"

namespace penmoor {
namespace {

MenuItem Item(uint32_t id, const char* text) { return {id, text, {}}; }

// Items that carry no text of their own: the list fills them when the
// menu opens.
MenuItem RecentFiles() { return Item(ID_FILE_MRU_FIRST, "Recent File"); }
MenuItem OpenAsMotifry() { return Item(kCmdOpenAsMotifry, "Open as &Motifry..."); }
MenuItem Exit() { return Item(ID_APP_EXIT, "E&xit"); }

enum class FileKind { kDrawing, kEmbedded };

MenuItem FileMenu(FileKind kind) {
  std::vector<MenuItem> items = {
      Item(ID_FILE_NEW, "&New\tCtrl+N"), Item(ID_FILE_OPEN, "&Open...\tCtrl+O"), OpenAsMotifry(),
      Item(ID_FILE_CLOSE, "&Close"), Separator()};
  if (kind == FileKind::kDrawing) {
    items.push_back(Item(ID_FILE_SAVE, "&Save\tCtrl+S"));
    items.push_back(Item(ID_FILE_SAVE_AS, "Save &As..."));
  } else {
    items.push_back(Item(ID_FILE_UPDATE, "&Update"));
    items.push_back(Item(ID_FILE_SAVE_COPY_AS, "Save Copy &As..."));
  }
  const std::vector<MenuItem> rest = {
      Separator(), Item(ID_FILE_PAGE_SETUP, "Page Set&up..."), Item(ID_FILE_PRINT_PREVIEW, "Print Pre&view"),
      Item(ID_FILE_PRINT, "&Print...\tCtrl+P"), Separator(), Item(ID_FILE_SEND_MAIL, "Sen&d..."), Separator(),
      Item(kCmdImport, "&Import..."), Item(kCmdExport, "&Export..."), Separator(), RecentFiles(), Separator(),
      Exit()};
  items.insert(items.end(), rest.begin(), rest.end());
  return Popup("&File", std::move(items));
}

MenuItem EditMenu() {
  return Popup("&Edit", {Item(ID_EDIT_UNDO, "&Undo\tCtrl+Z"), Item(ID_EDIT_REDO, "&Redo\tCtrl+Y"), Separator(),
                         Item(ID_EDIT_CUT, "Cu&t\tCtrl+X"), Item(ID_EDIT_COPY, "&Copy\tCtrl+C"),
                         Item(ID_EDIT_PASTE, "&Paste\tCtrl+V"), Item(ID_EDIT_PASTE_SPECIAL, "Paste &Special..."),
                         Item(ID_EDIT_CLEAR, "C&lear\tDelete"), Item(kCmdDuplicate, "&Duplicate\tCtrl+D"),
                         Item(ID_EDIT_SELECT_ALL, "Select &All\tCtrl+A"), Item(kCmdDeselectAll, "D&eselect All"),
                         Separator(), Item(ID_OLE_INSERT_NEW, "&Insert Object..."),
                         Item(ID_OLE_EDIT_LINKS, "Lin&ks..."), Item(ID_OLE_VERB_FIRST, "&Object")});
}

MenuItem ViewMenu(bool withZoom) {
  std::vector<MenuItem> items = {
      Item(kCmdToolbars, "&Toolbars..."), Item(kCmdRulers, "&Rulers\tCtrl+R"), Item(kCmdPageTabs, "&Page Tabs"),
      Separator(), Item(kCmdOutlines, "&Outlines"), Item(kCmdNormal, "&Normal"), Item(kCmdSmooth, "&Smooth"),
      Item(kCmdSmoothText, "S&mooth Text")};
  if (withZoom) {
    const std::vector<MenuItem> zoom = {Separator(), Item(kCmdZoom100, "&100%\tCtrl+1"),
                                        Item(kCmdShowPage, "S&how Page\tCtrl+2"), Item(kCmdShowAll, "Show &All")};
    items.insert(items.end(), zoom.begin(), zoom.end());
  }
  return Popup("&View", std::move(items));
}

MenuItem FormatMenu() {
  return Popup("F&ormat", {Item(kCmdFont, "&Font...\tCtrl+T"), Item(kCmdParagraph, "&Paragraph..."),
                           Item(kCmdDocument, "&Document..."), Item(kCmdColors, "&Colors..."), Separator(),
                           Item(kCmdAlign, "A&lign..."), Separator(), Item(kCmdAddPage, "&Add Page"),
                           Item(kCmdDeletePage, "D&elete Page"), Item(kCmdRenamePage, "&Rename Page...")});
}

MenuItem ToolsMenu() {
  return Popup("&Tools", {Item(kCmdSnap, "Sna&p"), Separator(), Item(kCmdScale, "S&cale"),
                          Item(kCmdRotate, "R&otate"), Item(kCmdScaleByPercent, "Scale &by Percent..."), Separator(),
                          Item(kCmdSmoothStroke, "&Smooth"), Item(kCmdStraighten, "S&traighten"),
                          Item(kCmdRemoveColor, "R&emove Color"), Separator(),
                          Item(kCmdFlipVertical, "Flip &Vertical"), Item(kCmdFlipHorizontal, "Flip &Horizontal"),
                          Item(kCmdRotateLeft, "Rotate &Left"), Item(kCmdRotateRight, "Rotate &Right"), Separator(),
                          Item(kCmdAssistant, "&Assistant..."), Item(kCmdOptions, "Optio&ns...")});
}

MenuItem ObjectMenu() {
  return Popup("O&bject", {Item(kCmdCreateGroup, "&Create Group\tCtrl+G"),
                           Item(kCmdBreakApart, "Brea&k Apart\tCtrl+K"), Separator(),
                           Item(kCmdEditObject, "&Edit Object"), Item(kCmdEditPage, "Edit &Page"), Separator(),
                           Item(kCmdMoveToFront, "Move to &Front\tCtrl+F"),
                           Item(kCmdMoveToBack, "Move to &Back\tCtrl+B"), Separator(),
                           Item(kCmdRemoveTransform, "&Remove Transform"), Separator(), Item(kCmdLock, "&Lock"),
                           Item(kCmdLockAsBackground, "Lock as Back&ground"), Item(kCmdUnlockAll, "&Unlock All")});
}

// The placeholders show the texts of empty folders until the menu opens.
MenuItem MotifryPlaceholder() { return Item(kCmdMotifryFirst, EditorStringText(kStrNoMotifry)); }

MenuItem MotifryMenu() {
  return Popup("&Motifry",
               {Popup("&Lessons", {Item(kCmdLessonFirst, EditorStringText(kStrNoLessons))}), Separator(), MotifryPlaceholder()});
}

MenuItem WindowMenu() {
  return Popup("&Window", {Item(ID_WINDOW_NEW, "&New Window"), Item(ID_WINDOW_ARRANGE_ALL, "&Arrange All"),
                           Item(ID_WINDOW_CASCADE, "&Cascade")});
}

MenuItem HelpMenu() {
  return Popup("&Help", {Item(kCmdHelpTopics, "&Penmoor Help Topics"), Separator(),
                         Item(kCmdLearning, "&Learning Penmoor..."),
                         Item(kCmdTechnicalSupport, "&Technical Support..."), Separator(),
                         Item(kCmdOfficeCompatible, "&Office Compatible..."), Separator(),
                         Item(ID_APP_ABOUT, "&About Penmoor")});
}

MenuResource MainFrameMenu() {
  return {Popup("&File", {Item(ID_FILE_NEW, "&New\tCtrl+N"), Item(ID_FILE_OPEN, "&Open...\tCtrl+O"),
                          OpenAsMotifry(), Separator(), RecentFiles(), Separator(), Exit()}),
          Popup("&View", {Item(kCmdToolbars, "&Toolbars...")}), MotifryMenu(), HelpMenu()};
}

MenuResource DrawingMenu(FileKind kind) {
  return {FileMenu(kind), EditMenu(), ViewMenu(true), FormatMenu(), ToolsMenu(), ObjectMenu(), MotifryMenu(),
          WindowMenu(), HelpMenu()};
}

MenuResource ServerInPlaceMenu() {
  return {EditMenu(),   ViewMenu(false), FormatMenu(), ToolsMenu(),
          ObjectMenu(), Popup("&Motifry", {MotifryPlaceholder()}), HelpMenu()};
}

MenuResource ContainerInPlaceMenu() {
  return {Popup("&File", {Item(ID_FILE_NEW, "&New\tCtrl+N"), Item(ID_FILE_OPEN, "&Open...\tCtrl+O"),
                          OpenAsMotifry(), Item(ID_FILE_CLOSE, "&Close"), Separator(),
                          Item(ID_FILE_SAVE, "&Save\tCtrl+S"), Item(ID_FILE_SAVE_AS, "Save &As..."), Separator(),
                          Item(ID_FILE_PAGE_SETUP, "Page Set&up..."), Item(ID_FILE_PRINT_PREVIEW, "Print Pre&view"),
                          Item(ID_FILE_PRINT, "&Print...\tCtrl+P"), Separator(), Item(ID_FILE_SEND_MAIL, "Sen&d..."),
                          Separator(), RecentFiles(), Separator(), Exit()}),
          WindowMenu()};
}

const AcceleratorTable kDrawingKeys = {
    {"Ctrl+1", kCmdZoom100},       {"Ctrl+2", kCmdShowPage},         {"Ctrl+A", ID_EDIT_SELECT_ALL},
    {"Ctrl+Shift+A", kCmdDeselectAll}, {"Ctrl+B", kCmdMoveToBack},   {"Ctrl+C", ID_EDIT_COPY},
    {"Ctrl+D", kCmdDuplicate},     {"Ctrl+F", kCmdMoveToFront},      {"Ctrl+G", kCmdCreateGroup},
    {"Ctrl+K", kCmdBreakApart},    {"Ctrl+N", ID_FILE_NEW},          {"Ctrl+O", ID_FILE_OPEN},
    {"Ctrl+P", ID_FILE_PRINT},     {"Ctrl+R", kCmdRulers},           {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+T", kCmdFont},          {"Ctrl+V", ID_EDIT_PASTE},        {"Alt+Backspace", ID_EDIT_UNDO},
    {"Shift+Del", ID_EDIT_CUT},    {"F1", kCmdHelpTopics},           {"Shift+F1", ID_CONTEXT_HELP},
    {"F6", ID_NEXT_PANE},          {"Shift+F6", ID_PREV_PANE},       {"Ctrl+Ins", ID_EDIT_COPY},
    {"Shift+Ins", ID_EDIT_PASTE},  {"Ctrl+W", ID_FILE_CLOSE},        {"Ctrl+X", ID_EDIT_CUT},
    {"Ctrl+Y", ID_EDIT_REDO},      {"Ctrl+Z", ID_EDIT_UNDO},
};

AcceleratorTable Without(AcceleratorTable table, std::initializer_list<const char*> keys) {
  std::erase_if(table, [&](const Accelerator& a) {
    return std::find(keys.begin(), keys.end(), a.keys) != keys.end();
  });
  return table;
}

AcceleratorTable EmbeddedKeys() {
  AcceleratorTable table = Without(kDrawingKeys, {"Ctrl+W"});
  for (Accelerator& a : table) {
    if (a.id == ID_FILE_SAVE) a.id = ID_FILE_UPDATE;
  }
  table.push_back({"Esc", kCmdCancelInPlace});
  return table;
}

struct Resources {
  std::map<int, MenuResource> menus;
  std::map<int, AcceleratorTable> accelerators;
};

const Resources& AllResources() {
  static const Resources resources = {
      {{kResourceMainFrame, MainFrameMenu()},
       {kResourceDrawing, DrawingMenu(FileKind::kDrawing)},
       {kResourceServerInPlace, ServerInPlaceMenu()},
       {kResourceServerEmbedded, DrawingMenu(FileKind::kEmbedded)},
       {kResourceContainerInPlace, ContainerInPlaceMenu()}},
      {{kResourceMainFrame,
        {{"Ctrl+N", ID_FILE_NEW}, {"Ctrl+O", ID_FILE_OPEN}, {"F1", kCmdHelpTopics}, {"Shift+F1", ID_CONTEXT_HELP},
         {"F6", ID_NEXT_PANE}, {"Shift+F6", ID_PREV_PANE}}},
       {kResourceDrawing, kDrawingKeys},
       {kResourceServerInPlace,
        Without(kDrawingKeys, {"Ctrl+1", "Ctrl+2", "Ctrl+N", "Ctrl+O", "Ctrl+P", "Ctrl+S", "Ctrl+W", "F6", "Shift+F6"})},
       {kResourceServerEmbedded, EmbeddedKeys()},
       {kResourceContainerInPlace,
        {{"Ctrl+N", ID_FILE_NEW}, {"Ctrl+O", ID_FILE_OPEN}, {"Ctrl+P", ID_FILE_PRINT}, {"Ctrl+S", ID_FILE_SAVE},
         {"Esc", kCmdCancelInPlace}, {"F1", kCmdHelpTopics}, {"Shift+F1", ID_CONTEXT_HELP}, {"F6", ID_NEXT_PANE},
         {"Shift+F6", ID_PREV_PANE}}}},
  };
  return resources;
}

}  // namespace

const MenuResource& EditorMenu(int resource) {
  static const MenuResource kNone;
  auto it = AllResources().menus.find(resource);
  return it == AllResources().menus.end() ? kNone : it->second;
}

const AcceleratorTable& EditorAccelerators(int resource) {
  static const AcceleratorTable kNone;
  auto it = AllResources().accelerators.find(resource);
  return it == AllResources().accelerators.end() ? kNone : it->second;
}

}  // namespace penmoor
