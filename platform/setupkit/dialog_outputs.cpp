/*
 * Copies a dialog's inputs to its outputs, so that one ended untouched still has an answer. Ids
 * without a case, such as kCustomDialog, leave the symbols as they are.
 */
#include "platform/setupkit/dialog_outputs.h"

#include "platform/setupkit/dialog_ids.h"

namespace penmoor {

void FillDialogOutputs(int id, SetupSymbols& symbols) {
  switch (id) {
    case kDestinationDialog:
      symbols.SetSymbol("EditTextOut", symbols.Symbol("EditTextIn"));
      break;
    case kSetupTypeDialog:
      symbols.SetSymbol("ButtonChecked", symbols.Symbol("RadioDefault"));
      break;
    case kLessonsDialog:
    case kClipArtDialog:
      symbols.SetList("CheckItemsOut", symbols.List("CheckItemsIn"));
      break;
    default:
      break;
  }
}

}  // namespace penmoor
