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
// and the drawing view's right-button menus 476 to 482.
#include "shell/frames/editor_menus.h"

#include <algorithm>
#include <map>

#include "editing/view/view_context_menus.h"
#include "platform/ui/command_ids.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/editor_strings.h"

namespace penmoor {
namespace {

// A tab splits the caption from the key shown beside it, and & marks the letter that picks the
// item. The key is only text here: pressing it works through the accelerator tables below, so
// changing a shortcut such as Ctrl+G means changing both places.
MenuItem Item(uint32_t id, const char* text) { return {id, text, {}}; }

// Items that carry no text of their own: the list fills them when the
// menu opens.
MenuItem RecentFiles() { return Item(kCmdFileMruFirst, "Recent File"); }
MenuItem OpenAsMotifry() { return Item(kCmdOpenAsMotifry, "Open as &Motifry..."); }
MenuItem Exit() { return Item(kCmdAppExit, "E&xit"); }

enum class FileKind { kDrawing, kEmbedded };

// Built in three steps because just the middle two items depend on kind. Either way the popup
// holds 20 entries, separators included, with that pair in the sixth and seventh places.
MenuItem FileMenu(FileKind kind) {
  std::vector<MenuItem> items = {
      Item(kCmdFileNew, "&New\tCtrl+N"), Item(kCmdFileOpen, "&Open...\tCtrl+O"), OpenAsMotifry(),
      Item(kCmdFileClose, "&Close"), Separator()};
  if (kind == FileKind::kDrawing) {
    items.push_back(Item(kCmdFileSave, "&Save\tCtrl+S"));
    items.push_back(Item(kCmdFileSaveAs, "Save &As..."));
  } else {
    items.push_back(Item(kCmdFileUpdate, "&Update"));
    items.push_back(Item(kCmdFileSaveCopyAs, "Save Copy &As..."));
  }
  const std::vector<MenuItem> rest = {
      Separator(), Item(kCmdFilePageSetup, "Page Set&up..."), Item(kCmdFilePrintPreview, "Print Pre&view"),
      Item(kCmdFilePrint, "&Print...\tCtrl+P"), Separator(), Item(kCmdFileSendMail, "Sen&d..."), Separator(),
      Item(kCmdImport, "&Import..."), Item(kCmdExport, "&Export..."), Separator(), RecentFiles(), Separator(),
      Exit()};
  items.insert(items.end(), rest.begin(), rest.end());
  return Popup("&File", std::move(items));
}

MenuItem EditMenu() {
  // The marked letters of the thirteen commands all differ: U R T C P S L D A E I K O. A new item
  // needs a free one, since a letter used twice no longer picks one item directly.
  return Popup("&Edit", {Item(kCmdEditUndo, "&Undo\tCtrl+Z"), Item(kCmdEditRedo, "&Redo\tCtrl+Y"), Separator(),
                         Item(kCmdEditCut, "Cu&t\tCtrl+X"), Item(kCmdEditCopy, "&Copy\tCtrl+C"),
                         Item(kCmdEditPaste, "&Paste\tCtrl+V"), Item(kCmdEditPasteSpecial, "Paste &Special..."),
                         Item(kCmdEditClear, "C&lear\tDelete"), Item(kCmdDuplicate, "&Duplicate\tCtrl+D"),
                         Item(kCmdEditSelectAll, "Select &All\tCtrl+A"), Item(kCmdDeselectAll, "D&eselect All"),
                         Separator(), Item(kCmdOleInsertNew, "&Insert Object..."),
                         Item(kCmdOleEditLinks, "Lin&ks..."), Item(kCmdOleVerbFirst, "&Object")});
}

MenuItem ViewMenu(bool withZoom) {
  std::vector<MenuItem> items = {
      Item(kCmdToolbars, "&Toolbars..."), Item(kCmdRulers, "&Rulers\tCtrl+R"), Item(kCmdPageTabs, "&Page Tabs"),
      Separator(), Item(kCmdOutlines, "&Outlines"), Item(kCmdNormal, "&Normal"), Item(kCmdSmooth, "&Smooth"),
      Item(kCmdSmoothText, "S&mooth Text")};
  // In-place editing asks for the menu without these three items and their separator. Its
  // accelerator table drops Ctrl+1 and Ctrl+2 to match, so the two have to change together.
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
  // Each placeholder carries the first id of its folder's range: 32987 to 33010 for Motifry and
  // 33011 to 33034 for Lessons, 24 ids apiece. The ranges touch, so a longer Motifry list would
  // run into the lesson ids.
  return Popup("&Motifry",
               {Popup("&Lessons", {Item(kCmdLessonFirst, EditorStringText(kStrNoLessons))}), Separator(), MotifryPlaceholder()});
}

MenuItem WindowMenu() {
  return Popup("&Window", {Item(kCmdWindowNew, "&New Window"), Item(kCmdWindowArrangeAll, "&Arrange All"),
                           Item(kCmdWindowCascade, "&Cascade")});
}

MenuItem HelpMenu() {
  return Popup("&Help", {Item(kCmdHelpTopics, "&Penmoor Help Topics"), Separator(),
                         Item(kCmdLearning, "&Learning Penmoor..."),
                         Item(kCmdTechnicalSupport, "&Technical Support..."), Separator(),
                         Item(kCmdOfficeCompatible, "&Office Compatible..."), Separator(),
                         Item(kCmdAppAbout, "&About Penmoor")});
}

MenuResource MainFrameMenu() {
  // Written out instead of calling FileMenu, since without a document there is nothing to close,
  // save or print. A new caption or key for New or Open has to be repeated here, in FileMenu and
  // in ContainerInPlaceMenu.
  return {Popup("&File", {Item(kCmdFileNew, "&New\tCtrl+N"), Item(kCmdFileOpen, "&Open...\tCtrl+O"),
                          OpenAsMotifry(), Separator(), RecentFiles(), Separator(), Exit()}),
          Popup("&View", {Item(kCmdToolbars, "&Toolbars...")}), MotifryMenu(), HelpMenu()};
}

MenuResource DrawingMenu(FileKind kind) {
  // The letters marked on the bar, F E V O T B M W H, all differ: F is taken by File, so Format is
  // marked at its o, and Object in turn at its b.
  return {FileMenu(kind), EditMenu(), ViewMenu(true), FormatMenu(), ToolsMenu(), ObjectMenu(), MotifryMenu(),
          WindowMenu(), HelpMenu()};
}

MenuResource ServerInPlaceMenu() {
  // Under OLE's menu sharing the container supplies File and Window and the server the rest, so
  // neither is listed here. Lessons is left out too; this Motifry popup holds the one placeholder.
  return {EditMenu(),   ViewMenu(false), FormatMenu(), ToolsMenu(),
          ObjectMenu(), Popup("&Motifry", {MotifryPlaceholder()}), HelpMenu()};
}

MenuResource ContainerInPlaceMenu() {
  // The File items equal those of FileMenu for a drawing window, less Import, Export and one
  // separator. They are a separate copy, so a change to a shared item has to be made in both.
  return {Popup("&File", {Item(kCmdFileNew, "&New\tCtrl+N"), Item(kCmdFileOpen, "&Open...\tCtrl+O"),
                          OpenAsMotifry(), Item(kCmdFileClose, "&Close"), Separator(),
                          Item(kCmdFileSave, "&Save\tCtrl+S"), Item(kCmdFileSaveAs, "Save &As..."), Separator(),
                          Item(kCmdFilePageSetup, "Page Set&up..."), Item(kCmdFilePrintPreview, "Print Pre&view"),
                          Item(kCmdFilePrint, "&Print...\tCtrl+P"), Separator(), Item(kCmdFileSendMail, "Sen&d..."),
                          Separator(), RecentFiles(), Separator(), Exit()}),
          WindowMenu()};
}

// The 29 keys that the drawing, in-place and embedded tables start from. Some commands answer to
// two: Undo to Ctrl+Z and Alt+Backspace, Cut to Ctrl+X and Shift+Del. AllResources copies this
// table on its first use, so the lookups must not be called from another file's static
// initializer, which might run before this one.
const AcceleratorTable kDrawingKeys = {
    {"Ctrl+1", kCmdZoom100},       {"Ctrl+2", kCmdShowPage},         {"Ctrl+A", kCmdEditSelectAll},
    {"Ctrl+Shift+A", kCmdDeselectAll}, {"Ctrl+B", kCmdMoveToBack},   {"Ctrl+C", kCmdEditCopy},
    {"Ctrl+D", kCmdDuplicate},     {"Ctrl+F", kCmdMoveToFront},      {"Ctrl+G", kCmdCreateGroup},
    {"Ctrl+K", kCmdBreakApart},    {"Ctrl+N", kCmdFileNew},          {"Ctrl+O", kCmdFileOpen},
    {"Ctrl+P", kCmdFilePrint},     {"Ctrl+R", kCmdRulers},           {"Ctrl+S", kCmdFileSave},
    {"Ctrl+T", kCmdFont},          {"Ctrl+V", kCmdEditPaste},        {"Alt+Backspace", kCmdEditUndo},
    {"Shift+Del", kCmdEditCut},    {"F1", kCmdHelpTopics},           {"Shift+F1", kCmdContextHelp},
    {"F6", kCmdNextPane},          {"Shift+F6", kCmdPrevPane},       {"Ctrl+Ins", kCmdEditCopy},
    {"Shift+Ins", kCmdEditPaste},  {"Ctrl+W", kCmdFileClose},        {"Ctrl+X", kCmdEditCut},
    {"Ctrl+Y", kCmdEditRedo},      {"Ctrl+Z", kCmdEditUndo},
};

// Takes the table by value, so the erasing happens in a copy and kDrawingKeys stays complete for
// the other resources.
AcceleratorTable Without(AcceleratorTable table, std::initializer_list<const char*> keys) {
  std::erase_if(table, [&](const Accelerator& a) {
    return std::find(keys.begin(), keys.end(), a.keys) != keys.end();
  });
  return table;
}

AcceleratorTable EmbeddedKeys() {
  AcceleratorTable table = Without(kDrawingKeys, {"Ctrl+W"});
  for (Accelerator& a : table) {
    // Goes by the command, not the key: Ctrl+S stays but now sends kCmdFileUpdate, agreeing with
    // the embedded File menu, which offers Update in place of Save. The loop needs the reference,
    // as a copied entry would leave the table unchanged.
    if (a.id == kCmdFileSave) a.id = kCmdFileUpdate;
  }
  table.push_back({"Esc", kCmdCancelInPlace});
  return table;
}

// The drawing view's right-button menus: a popup each, the selection
// commands first and then those for what is selected.
std::vector<MenuItem> SelectionItems() {
  // The trailing separator divides these ten entries from the tail that ContextMenu appends, so a
  // tail needs at least one item or the popup would end in a bare line.
  return {Item(kCmdEditCut, "Cu&t"),         Item(kCmdEditCopy, "&Copy"),
          Item(kCmdEditPaste, "&Paste"),     Separator(),
          Item(kCmdEditSelectAll, "Select &All"), Item(kCmdDeselectAll, "D&eselect All"),
          Separator(),                       Item(kCmdScale, "S&cale"),
          Item(kCmdRotate, "R&otate"),       Separator()};
}

MenuResource ContextMenu(const char* name, std::vector<MenuItem> tail) {
  std::vector<MenuItem> items = SelectionItems();
  items.insert(items.end(), tail.begin(), tail.end());
  return {Popup(name, std::move(items))};
}

const std::map<int, MenuResource>& ContextMenus() {
  // Built on the first call and kept until the program ends, so the pointers EditorContextMenu
  // hands out stay valid. The text-active menu is spelled out because it omits Deselect All, Scale
  // and Rotate, which ContextMenu would add.
  static const std::map<int, MenuResource> menus = {
      {kContextMenuDefault, ContextMenu("def", {Item(kCmdOleInsertNew, "&Insert Object...")})},
      {kContextMenuText, ContextMenu("text", {Item(kCmdFont, "Font..."), Item(kCmdParagraph, "Paragraph...")})},
      {kContextMenuGroup,
       ContextMenu("group", {Item(kCmdBreakApart, "Break Apart"), Item(kCmdEditObject, "Edit Object")})},
      {kContextMenuShape,
       ContextMenu("shape", {Item(kCmdSmoothStroke, "Smooth"), Item(kCmdStraighten, "Straighten")})},
      {kContextMenuTextActive,
       {Popup("text active", {Item(kCmdEditCut, "Cu&t"), Item(kCmdEditCopy, "&Copy"),
                              Item(kCmdEditPaste, "&Paste"), Separator(), Item(kCmdEditSelectAll, "Select &All"),
                              Separator(), Item(kCmdFont, "Font..."), Item(kCmdParagraph, "Paragraph...")})}},
  };
  return menus;
}

// Both maps are keyed by the EditorResource numbers. A new resource needs an entry in each: one
// missing from a map raises no error, it just gets the empty menu or table.
struct Resources {
  std::map<int, MenuResource> menus;
  std::map<int, AcceleratorTable> accelerators;
};

const Resources& AllResources() {
  // Everything is assembled once, at the first lookup. The placeholder texts are fetched from
  // EditorStringText at that moment too, so whatever they depend on has to be ready before a menu
  // or accelerator table is first asked for.
  static const Resources resources = {
      {{kResourceMainFrame, MainFrameMenu()},
       {kResourceDrawing, DrawingMenu(FileKind::kDrawing)},
       {kResourceServerInPlace, ServerInPlaceMenu()},
       {kResourceServerEmbedded, DrawingMenu(FileKind::kEmbedded)},
       {kResourceContainerInPlace, ContainerInPlaceMenu()}},
      {{kResourceMainFrame,
        {{"Ctrl+N", kCmdFileNew}, {"Ctrl+O", kCmdFileOpen}, {"F1", kCmdHelpTopics}, {"Shift+F1", kCmdContextHelp},
         {"F6", kCmdNextPane}, {"Shift+F6", kCmdPrevPane}}},
       {kResourceDrawing, kDrawingKeys},
       {kResourceServerInPlace,
        Without(kDrawingKeys, {"Ctrl+1", "Ctrl+2", "Ctrl+N", "Ctrl+O", "Ctrl+P", "Ctrl+S", "Ctrl+W", "F6", "Shift+F6"})},
       {kResourceServerEmbedded, EmbeddedKeys()},
       {kResourceContainerInPlace,
        {{"Ctrl+N", kCmdFileNew}, {"Ctrl+O", kCmdFileOpen}, {"Ctrl+P", kCmdFilePrint}, {"Ctrl+S", kCmdFileSave},
         {"Esc", kCmdCancelInPlace}, {"F1", kCmdHelpTopics}, {"Shift+F1", kCmdContextHelp}, {"F6", kCmdNextPane},
         {"Shift+F6", kCmdPrevPane}}}},
  };
  return resources;
}

}  // namespace

const MenuResource& EditorMenu(int resource) {
  // Static because the function returns a reference: an unknown number such as 7 yields this one
  // shared empty menu, where a local object would be gone before the caller read it.
  static const MenuResource kNone;
  auto it = AllResources().menus.find(resource);
  return it == AllResources().menus.end() ? kNone : it->second;
}

// Callers have to check for null before using the result, and must not free it, as it points into
// the static map.
const MenuResource* EditorContextMenu(int resource) {
  auto it = ContextMenus().find(resource);
  return it == ContextMenus().end() ? nullptr : &it->second;
}

const AcceleratorTable& EditorAccelerators(int resource) {
  static const AcceleratorTable kNone;
  auto it = AllResources().accelerators.find(resource);
  return it == AllResources().accelerators.end() ? kNone : it->second;
}

}  // namespace penmoor
