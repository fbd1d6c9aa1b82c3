// OK and Cancel, and Help, as the dialogs stack them.
#pragma once

#include <Qt>

class QDialog;
class QDialogButtonBox;

namespace penmoor {

// The box is wired to the dialog's accept and reject.
QDialogButtonBox* AddOkCancelButtons(QDialog& dialog, Qt::Orientation orientation);
// With Help, which would show the framework's help; the editor does not
// have it, so it is disabled.
QDialogButtonBox* AddDialogButtons(QDialog& dialog, Qt::Orientation orientation);

}  // namespace penmoor
