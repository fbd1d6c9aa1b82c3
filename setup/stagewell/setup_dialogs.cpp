// The dialog flow: setup type, destination, custom choice, lessons and
// clip art, and the information and quit dialogs.
#include <string>

#include "platform/setupkit/setup_error.h"
#include "setup/stagewell/setup_program.h"
#include "setup/stagewell/size_text.h"

namespace penmoor {

namespace fs = std::filesystem;

namespace {

// Only A to Z are folded; other bytes, those of UTF-8 letters included, must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The folder as typed, less blanks around it and trailing slashes.
std::string TypedFolder(std::string text) {
  // A text of blanks alone becomes empty, while "/" survives because the slash loop stops at one
  // character. " /opt/penmoor// " gives "/opt/penmoor".
  const size_t first = text.find_first_not_of(" \t");
  text = first == std::string::npos ? std::string() : text.substr(first);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

// The host leaves its answers in symbols_, and the event is read back from there as a code. The
// event's name stays in the symbol until the next dialog, which CustomDialog relies on.
int SetupProgram::ShowDialog(int id) {
  host_.DoDialog(id, symbols_);
  return EventCode(symbols_.Symbol(kDialogEventSymbol));
}

// Continue gives true, cancel or exit false; after any other event the dialog is shown again.
bool SetupProgram::InfoDialog(int id) {
  for (;;) {
    const int event = ShowDialog(id);
    if (event == kEventContinue) return true;
    if (event == kEventCancel || event == kEventExit) return false;
  }
}

// Returning means the user goes on with the setup. Leaving is done by throwing SetupStopped, which
// passes through every open dialog loop up to Run.
void SetupProgram::QuitDialog() {
  for (;;) {
    const int event = ShowDialog(kQuitDialog);
    if (event == kEventContinue) return;
    if (event == kEventExit) throw SetupStopped();
  }
}

bool SetupProgram::SetupTypeDialog() {
  symbols_.SetSymbol("RadioDefault", "1");
  for (;;) {
    const int event = ShowDialog(kSetupTypeDialog);
    // The checked button is read before another dialog can run. With nothing checked, first is a
    // zero character and the choices below fall through to the third button, custom.
    const std::string checked = symbols_.Symbol("ButtonChecked");
    const char first = checked.empty() ? '\0' : checked.front();
    switch (event) {
      case kEventCancel:
      case kEventExit:
        QuitDialog();
        break;
      case kEventPath:
        // The dialog will be shown again after the destination is chosen, so the button checked
        // now becomes its default.
        symbols_.SetSymbol("RadioDefault", first == '1' ? "1" : first == '2' ? "2" : "3");
        DestinationDialog();
        break;
      case kEventCustom:
        symbols_.SetSymbol("RadioDefault", "3");
        // The custom size is brought up to date only when the custom dialog was confirmed; after a
        // cancel the loop just shows the setup types again.
        if (CustomDialog()) UpdateCustomSize();
        break;
      case kEventContinue:
        // The type is stored only here, on the way out. A false from CheckDiskSpace ends the run
        // in Run with kExitStopped.
        setupType_ = first == '1' ? kComplete : first == '2' ? kTypical : kCustom;
        return CheckDiskSpace();
      default:
        break;
    }
  }
}

void SetupProgram::DestinationDialog() {
  symbols_.SetSymbol("EditTextIn", destination_.string());
  symbols_.SetSymbol("EditFocus", "END");
  std::string folder;
  for (;;) {
    const int event = ShowDialog(kDestinationDialog);
    // Cancel leaves destination_ and the sizes as they were, since both change only after the
    // loop.
    if (event == kEventCancel) return;
    if (event != kEventContinue) continue;
    folder = TypedFolder(symbols_.Symbol("EditTextOut"));
    symbols_.SetSymbol("EditTextOut", folder);
    if (IsFolderWritable(folder)) break;
    // The answer is not used: whichever way the note is closed, the user is back at the folder
    // dialog.
    InfoDialog(kNotWritableInfo);
  }
  symbols_.ReplaceItem("DriveStatusText", 7, ShortFolderText(folder));
  // This has to be worked out before destination_ takes the new folder, or the two would always be
  // equal and the sizes would never be computed again.
  const bool changed = !SameIgnoringCase(folder, destination_.string());
  destination_ = fs::path(folder);
  if (changed) ComputeInstallSizes();
}

bool SetupProgram::CustomDialog() {
  for (;;) {
    const int event = ShowDialog(kCustomDialog);
    if (event == kEventCancel) return false;
    if (event == kEventContinue) return true;
    if (event == kEventPath) {
      DestinationDialog();
      continue;
    }
    // The check boxes and the lesson and clip art buttons are told apart by the event's name. It
    // is copied first because the dialogs opened below write their own events to the same symbol.
    const std::string name = symbols_.Symbol(kDialogEventSymbol);
    std::vector<int> recosted;
    if (SameIgnoringCase(name, "BTN3")) {
      if (!LessonsDialog()) continue;
      // Confirming the section dialog switches the component on, whichever sections were checked
      // in it. The list is indexed by component number, so lessons are item 3.
      symbols_.ReplaceItem("CheckItemsState", kLessons, "ON");
      recosted = {kLessons, kClipArt};
    } else if (SameIgnoringCase(name, "BTN4")) {
      if (!ClipArtDialog()) continue;
      symbols_.ReplaceItem("CheckItemsState", kClipArt, "ON");
      recosted = {kClipArt};
    } else if (SameIgnoringCase(name, "CHK1")) {
      recosted = {kApplication};
    } else if (SameIgnoringCase(name, "CHK2")) {
      recosted = {kQuickStart, kClipArt};
    } else if (SameIgnoringCase(name, "CHK3")) {
      recosted = {kLessons, kClipArt};
    } else if (SameIgnoringCase(name, "CHK4")) {
      recosted = {kClipArt};
    } else if (SameIgnoringCase(name, "CHK5")) {
      recosted = {kOfficeButtons};
    }
    for (int component : recosted) ComponentCost(kCustom, component);
    // An event that matches no name leaves the list empty, so nothing is costed and the dialog
    // simply comes up again.
    if (!recosted.empty()) UpdateDriveStatus();
  }
}

bool SetupProgram::ChooseSections(int dialog, const char* sectionFormat, bool* flags, size_t count,
                                  const fs::path& folder) {
  // The dialog lists count from 1 and the flags from 0, so item 1 belongs to flags[0] and to
  // section "Lesson1" or "ClipArt1". Lessons and clip art share the same lists, which is why they
  // are filled anew at each opening.
  for (size_t item = 1; item <= count; ++item) {
    symbols_.ReplaceItem("CheckItemsIn", item, flags[item - 1] ? "ON" : "OFF");
    const int64_t cost = SectionCost(sectionFormat + std::to_string(item), folder);
    symbols_.ReplaceItem("CheckBoxStatusText", item, KilobytesText(cost));
  }
  for (;;) {
    const int event = ShowDialog(dialog);
    if (event == kEventCancel) return false;
    if (event != kEventContinue) continue;
    // The flags are written only on continue, so a cancelled dialog keeps the earlier choice.
    for (size_t item = 1; item <= count; ++item) {
      flags[item - 1] = SameIgnoringCase(symbols_.Item("CheckItemsOut", item), "ON");
    }
    return true;
  }
}

bool SetupProgram::LessonsDialog() {
  // The custom row is the only one edited here; the choices for complete and typical stay as the
  // constructor set them.
  return ChooseSections(kLessonsDialog, "Lesson", lessons_[kCustom].data(), kLessonCount,
                        Subfolder("Lessons"));
}

bool SetupProgram::ClipArtDialog() {
  return ChooseSections(kClipArtDialog, "ClipArt", clipArt_[kCustom].data(), kClipArtCount,
                        Subfolder("Motifry"));
}

}  // namespace penmoor
