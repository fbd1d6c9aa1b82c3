// What a page change needs of the application: the nested wait cursor,
// the "Undo Levels" setting and a message box for failures. The model
// owns these small interfaces and the shell installs its implementations;
// with none installed there is no cursor, no box and the default levels.
#pragma once

#include <cstdint>

namespace penmoor {

// The application's nested busy cursor: shown while any level is open.
class WaitCursor {
 public:
  virtual void BeginWait() = 0;
  virtual void EndWait() = 0;

 protected:
  ~WaitCursor() = default;
};

inline constexpr int32_t kDefaultUndoLevels = 20;

class UndoLevelsSetting {
 public:
  // How many undo steps an ordinary edit keeps before adding its own.
  virtual int32_t UndoLevels() const = 0;

 protected:
  ~UndoLevelsSetting() = default;
};

// String table ids of the failures a page reports.
enum PageMessage : int32_t {
  kMsgNoMemoryForOperation = 61411,
  kMsgNoMemoryForPage = 61412,
  kMsgPageLoadFailed = 61413,
  kMsgOperationFailed = 61416,
};

enum class MessageIcon : uint8_t { kNone, kExclamation };

class PageMessageBox {
 public:
  virtual void Show(PageMessage message, MessageIcon icon) = 0;

 protected:
  ~PageMessageBox() = default;
};

extern WaitCursor* g_waitCursor;
extern UndoLevelsSetting* g_undoLevelsSetting;
extern PageMessageBox* g_pageMessageBox;

void BeginWait();
void EndWait();

// One wait level for the scope's lifetime.
class WaitScope {
 public:
  WaitScope() { BeginWait(); }
  WaitScope(const WaitScope&) = delete;
  WaitScope& operator=(const WaitScope&) = delete;
  ~WaitScope() { EndWait(); }
};
int32_t CurrentUndoLevels();
void ShowPageMessage(PageMessage message, MessageIcon icon);

}  // namespace penmoor
