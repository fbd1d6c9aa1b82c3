// OK, Cancel and Help, as the command dialogs stack them.
#pragma once

#include <Qt>

class QDialog;
class QDialogButtonBox;

namespace penmoor {

// The box is wired to the dialog's accept and reject; Help shows the
// framework's help, which the editor does not have, so it is disabled.
QDialogButtonBox* AddDialogButtons(QDialog& dialog, Qt::Orientation orientation);

}  // namespace penmoor
