// The framework's command ids: the file, edit, window and help commands
// every document program shares, and the ids of its standard windows.
// A program's own commands live below 57344.
#pragma once

#include <cstdint>

namespace penmoor {

inline constexpr uint32_t kCmdFileNew = 57600;
inline constexpr uint32_t kCmdFileOpen = 57601;
inline constexpr uint32_t kCmdFileClose = 57602;
inline constexpr uint32_t kCmdFileSave = 57603;
inline constexpr uint32_t kCmdFileSaveAs = 57604;
inline constexpr uint32_t kCmdFilePageSetup = 57606;
inline constexpr uint32_t kCmdFilePrint = 57607;
inline constexpr uint32_t kCmdFilePrintPreview = 57608;
inline constexpr uint32_t kCmdFileUpdate = 57609;
inline constexpr uint32_t kCmdFileSaveCopyAs = 57610;
inline constexpr uint32_t kCmdFileSendMail = 57611;
// The recent-file entries: the first id and how many follow it.
inline constexpr uint32_t kCmdFileMruFirst = 57616;
inline constexpr uint32_t kRecentFileIdCount = 16;

inline constexpr uint32_t kCmdEditClear = 57632;
inline constexpr uint32_t kCmdEditCopy = 57634;
inline constexpr uint32_t kCmdEditCut = 57635;
inline constexpr uint32_t kCmdEditPaste = 57637;
inline constexpr uint32_t kCmdEditPasteSpecial = 57639;
inline constexpr uint32_t kCmdEditSelectAll = 57642;
inline constexpr uint32_t kCmdEditUndo = 57643;
inline constexpr uint32_t kCmdEditRedo = 57644;

inline constexpr uint32_t kCmdWindowNew = 57648;
inline constexpr uint32_t kCmdWindowCascade = 57650;
inline constexpr uint32_t kCmdWindowArrangeAll = 57652;

inline constexpr uint32_t kCmdAppAbout = 57664;
inline constexpr uint32_t kCmdAppExit = 57665;
inline constexpr uint32_t kCmdContextHelp = 57668;
inline constexpr uint32_t kCmdNextPane = 57680;
inline constexpr uint32_t kCmdPrevPane = 57681;

inline constexpr uint32_t kCmdOleInsertNew = 57856;
inline constexpr uint32_t kCmdOleEditLinks = 57857;
inline constexpr uint32_t kCmdOleVerbFirst = 57872;

inline constexpr uint32_t kCmdIndicatorCaps = 59137;
inline constexpr uint32_t kCmdIndicatorNum = 59138;

// The four dock bars, as stored toolbar placements name them.
inline constexpr uint32_t kDockBarTop = 59419;
inline constexpr uint32_t kDockBarLeft = 59420;
inline constexpr uint32_t kDockBarRight = 59421;
inline constexpr uint32_t kDockBarBottom = 59422;

}  // namespace penmoor
