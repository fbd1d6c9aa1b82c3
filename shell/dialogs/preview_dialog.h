// A dialog with a preview that follows its fields: each change restarts
// the preview timer, and when it fires the fields are read quietly (a bad
// value is passed over, not refused) and the picture updated. Closing
// stops a pending update.
#pragma once

#include "platform/ui/data_exchange.h"
#include "shell/dialogs/preview_timer.h"

namespace penmoor {

class PreviewDialog : public ExchangeDialog {
 public:
  explicit PreviewDialog(QWidget* parent);

  PreviewTimer& Timer() { return timer_; }

 protected:
  // Shows the values the quiet read left in the dialog.
  virtual void ShowPreview() = 0;
  // While set, the exchange passes over bad values without a message.
  bool Quiet() const { return quiet_; }
  void AfterTyping() { timer_.Restart(kTypingPreviewDelay); }
  void AfterChoice() { timer_.Restart(kChoicePreviewDelay); }
  void done(int result) override;

 private:
  void UpdatePreview();

  PreviewTimer timer_;
  bool quiet_ = false;
};

}  // namespace penmoor
