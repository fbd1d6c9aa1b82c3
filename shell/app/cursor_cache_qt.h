// The cursor cache's Qt side: the program's cursors, drawn in code, and
// the application-wide cursor they are shown as.
#pragma once

#include "shell/app/cursor_cache.h"

namespace penmoor {

// Standard shapes where Qt has the same cursor; a drawn cross-hair with
// the tool's mark for the rest.
class ProgramCursors : public CursorResources {
 public:
  QCursor Load(uint16_t resourceId) override;
};

// The cursor every window of the application shows (Qt's override
// cursor), kept at one level.
class ApplicationCursorDisplay : public CursorDisplay {
 public:
  ApplicationCursorDisplay() = default;
  ApplicationCursorDisplay(const ApplicationCursorDisplay&) = delete;
  ApplicationCursorDisplay& operator=(const ApplicationCursorDisplay&) = delete;
  ~ApplicationCursorDisplay();

  void Show(const QCursor& cursor) override;
  std::optional<QCursor> Shown() const override;

 private:
  bool overriding_ = false;
};

}  // namespace penmoor
