/*
 * Carries a radio group's choice between its buttons and one integer, in the direction dx asks
 * for.
 */
#include "shell/controls/icon_radio_exchange.h"

#include "shell/controls/icon_button.h"

namespace penmoor {

void DDX_IconRadio(DataExchange& dx, CIconButton& first, int32_t& value) {
  if (dx.Failed()) return;
  // A button without a group owner counts as a group of one.
  const QList<CIconButton*> members =
      first.Group().owner != nullptr ? first.GroupMembers() : QList<CIconButton*>{&first};
  if (dx.Saving()) {
    value = -1;
    for (qsizetype i = 0; i < members.size(); ++i) {
      if (members[i]->GetCheck()) value = static_cast<int32_t>(i);
    }
    return;
  }
  // A value of -1 matches no position and unchecks them all.
  for (qsizetype i = 0; i < members.size(); ++i) members[i]->SetCheck(i == value);
}

}  // namespace penmoor
