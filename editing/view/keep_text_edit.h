// Keeps a drawing's open text edit open while a dialog asks about its
// text, which would otherwise end it as the view loses the focus. No
// view (no drawing open) keeps nothing.
#pragma once

#include "editing/view/tablo_view.h"

namespace penmoor {

class KeepTextEdit {
 public:
  explicit KeepTextEdit(CTabloView* view) : view_(view) {
    if (view_ != nullptr) view_->SetKeepTextEdit(true);
  }
  KeepTextEdit(const KeepTextEdit&) = delete;
  KeepTextEdit& operator=(const KeepTextEdit&) = delete;
  ~KeepTextEdit() {
    if (view_ != nullptr) view_->SetKeepTextEdit(false);
  }

 private:
  CTabloView* view_;
};

}  // namespace penmoor
