// The framework's command ids: the file, edit, window and help commands
// every document program shares, and the ids of its standard windows.
// A program's own commands live below 57344.
#pragma once

#include <cstdint>

namespace penmoor {

inline constexpr uint32_t ID_FILE_NEW = 57600;
inline constexpr uint32_t ID_FILE_OPEN = 57601;
inline constexpr uint32_t ID_FILE_CLOSE = 57602;
inline constexpr uint32_t ID_FILE_SAVE = 57603;
inline constexpr uint32_t ID_FILE_SAVE_AS = 57604;
inline constexpr uint32_t ID_FILE_PAGE_SETUP = 57606;
inline constexpr uint32_t ID_FILE_PRINT = 57607;
inline constexpr uint32_t ID_FILE_PRINT_PREVIEW = 57608;
inline constexpr uint32_t ID_FILE_UPDATE = 57609;
inline constexpr uint32_t ID_FILE_SAVE_COPY_AS = 57610;
inline constexpr uint32_t ID_FILE_SEND_MAIL = 57611;
// The recent-file entries: the first id and how many follow it.
inline constexpr uint32_t ID_FILE_MRU_FIRST = 57616;
inline constexpr uint32_t kRecentFileIdCount = 16;

inline constexpr uint32_t ID_EDIT_CLEAR = 57632;
inline constexpr uint32_t ID_EDIT_COPY = 57634;
inline constexpr uint32_t ID_EDIT_CUT = 57635;
inline constexpr uint32_t ID_EDIT_PASTE = 57637;
inline constexpr uint32_t ID_EDIT_PASTE_SPECIAL = 57639;
inline constexpr uint32_t ID_EDIT_SELECT_ALL = 57642;
inline constexpr uint32_t ID_EDIT_UNDO = 57643;
inline constexpr uint32_t ID_EDIT_REDO = 57644;

inline constexpr uint32_t ID_WINDOW_NEW = 57648;
inline constexpr uint32_t ID_WINDOW_CASCADE = 57650;
inline constexpr uint32_t ID_WINDOW_ARRANGE_ALL = 57652;

inline constexpr uint32_t ID_APP_ABOUT = 57664;
inline constexpr uint32_t ID_APP_EXIT = 57665;
inline constexpr uint32_t ID_CONTEXT_HELP = 57668;
inline constexpr uint32_t ID_NEXT_PANE = 57680;
inline constexpr uint32_t ID_PREV_PANE = 57681;

inline constexpr uint32_t ID_OLE_INSERT_NEW = 57856;
inline constexpr uint32_t ID_OLE_EDIT_LINKS = 57857;
inline constexpr uint32_t ID_OLE_VERB_FIRST = 57872;

inline constexpr uint32_t ID_INDICATOR_CAPS = 59137;
inline constexpr uint32_t ID_INDICATOR_NUM = 59138;

// The four dock bars, as stored toolbar placements name them.
inline constexpr uint32_t kDockBarTop = 59419;
inline constexpr uint32_t kDockBarLeft = 59420;
inline constexpr uint32_t kDockBarRight = 59421;
inline constexpr uint32_t kDockBarBottom = 59422;

}  // namespace penmoor
