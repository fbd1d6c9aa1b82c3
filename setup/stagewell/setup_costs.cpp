// What the chosen components cost on each drive, what the dialogs show of
// it, and whether it fits.
#include <numeric>

#include "setup/stagewell/setup_program.h"
#include "setup/stagewell/size_text.h"

namespace penmoor {

namespace {

// The settings file and the menu group's files, on the settings drive.
constexpr char kSettingsExtraCost[] = "10240";

// The per-drive cost list of each component under the Custom type.
constexpr const char* kCustomCostLists[] = {"AppNeeds", "Opt3Needs", "Opt1Needs", "Opt2Needs",
                                            "Opt4Needs"};

// Adds the bytes of all drives into one figure; an empty list gives 0.
int64_t ListTotal(const std::vector<std::string>& items) {
  return std::accumulate(items.begin(), items.end(), int64_t(0),
                         [](int64_t sum, const std::string& item) { return sum + ListBytes(item); });
}

}  // namespace

// Rebuilds copyList_ for this one component, so the files of earlier calls are dropped and a
// caller wanting the whole installation's list has to build it afresh.
int64_t SetupProgram::ComponentCost(int setupType, int component) {
  copyList_.Reset();
  AddComponentFiles(setupType, component);
  // Set to 0 first, since an earlier call for the application may have left 10240 here; only a
  // selected application puts it back.
  symbols_.ReplaceItem("ExtraCosts", settingsDrive_, "0");
  const bool application = component == kApplication && IsComponentSelected(setupType, component);
  if (application) symbols_.ReplaceItem("ExtraCosts", settingsDrive_, kSettingsExtraCost);
  // Custom keeps one list per component, so kCustomCostLists must stay in the order of the
  // component numbers, which start at 1. Other types share ItemNeeds, which the next call
  // overwrites.
  const std::string list =
      setupType == kCustom ? kCustomCostLists[component - 1] : std::string("ItemNeeds");
  std::vector<std::string> costs;
  const int64_t lacking = copyList_.Cost(drives_, symbols_.List("ExtraCosts"), costs);
  const int64_t total = ListTotal(costs);
  symbols_.SetList(list, std::move(costs));
  if (setupType == kCustom) {
    symbols_.ReplaceItem("StatusItemsText", size_t(component), KilobytesText(total));
    symbols_.ReplaceItem("BigList", size_t(component), lacking > 0 ? "YES" : "");
    // SectionCost also reads ExtraCosts and does not reset it, so a leftover 10240 would be added
    // to a single section's cost.
    if (application) symbols_.ReplaceItem("ExtraCosts", settingsDrive_, "0");
  }
  return total;
}

int64_t SetupProgram::SectionCost(const std::string& section, const std::filesystem::path& folder) {
  copyList_.Reset();
  copyList_.AddSectionFiles(inf_, section, paths_.source, folder);
  std::vector<std::string> costs;
  copyList_.Cost(drives_, symbols_.List("ExtraCosts"), costs);
  const int64_t total = ListTotal(costs);
  symbols_.SetList("CheckBoxNeeds", std::move(costs));
  return total;
}

void SetupProgram::ComputeInstallSizes() {
  int64_t complete = 0;
  int64_t typical = 0;
  int64_t custom = 0;
  for (int component = kApplication; component <= kOfficeButtons; ++component) {
    complete += ComponentCost(kComplete, component);
    // What Typical installs, the clip art its Quick Start lesson uses included.
    typical += ComponentCost(kTypical, component);
  }
  for (int component = kApplication; component <= kOfficeButtons; ++component) {
    custom += ComponentCost(kCustom, component);
  }
  symbols_.ReplaceItem("InstallOptionsText", 1, MegabytesText(complete));
  symbols_.ReplaceItem("InstallOptionsText", 2, MegabytesText(typical));
  symbols_.ReplaceItem("InstallOptionsText", 3, MegabytesText(custom));
  // Reads the Custom lists, so it must follow the loop that fills them.
  UpdateDriveStatus();
}

int64_t SetupProgram::CustomNeed(size_t drive) const {
  int64_t need = 0;
  // Only the given drive's item is taken from each list, so costs on other drives are left out.
  for (const char* list : kCustomCostLists) need += ListBytes(symbols_.Item(list, drive));
  return need;
}

// Adds up the stored lists without recomputing them; a changed choice must go through
// ComponentCost first.
void SetupProgram::UpdateCustomSize() {
  symbols_.ReplaceItem("InstallOptionsText", 3, MegabytesText(CustomNeed(DestinationDrive())));
}

void SetupProgram::UpdateDriveStatus() {
  const size_t drive = DestinationDrive();
  symbols_.ReplaceItem("DriveStatusText", 1, drives_.MountPoint(drive));
  symbols_.ReplaceItem("DriveStatusText", 2, MegabytesText(CustomNeed(drive)));
  symbols_.ReplaceItem("DriveStatusText", 3, MegabytesText(drives_.FreeBytes(drive)));
  const int64_t settingsNeed = ListBytes(symbols_.Item("AppNeeds", settingsDrive_));
  // Items 4 to 6 are blanked when the settings share the destination drive, as item 2 then already
  // includes their cost through AppNeeds.
  const bool shown = drive != settingsDrive_ && settingsNeed != 0;
  symbols_.ReplaceItem("DriveStatusText", 4, shown ? drives_.MountPoint(settingsDrive_) : "");
  symbols_.ReplaceItem("DriveStatusText", 5, shown ? KilobytesText(settingsNeed) : "");
  symbols_.ReplaceItem("DriveStatusText", 6,
                       shown ? KilobytesText(drives_.FreeBytes(settingsDrive_)) : "");
}

bool SetupProgram::CheckDiskSpace() {
  const size_t drive = DestinationDrive();
  int64_t need = 0;
  int64_t settingsNeed = 0;
  if (setupType_ == kCustom) {
    need = CustomNeed(drive);
    settingsNeed = ListBytes(symbols_.Item("AppNeeds", settingsDrive_));
  } else {
    // The return value is not used: ItemNeeds is read per drive instead, and at once, before the
    // loop below overwrites it.
    ComponentCost(setupType_, kApplication);
    need = ListBytes(symbols_.Item("ItemNeeds", drive));
    settingsNeed = ListBytes(symbols_.Item("ItemNeeds", settingsDrive_));
    for (int component = kQuickStart; component <= kOfficeButtons; ++component) {
      need += ComponentCost(setupType_, component);
    }
  }
  bool goOn = true;
  // Free space equal to the need passes. Too little is not final: the installation goes on when
  // both dialogs return true, and a false from the first skips the second.
  if (drives_.FreeBytes(drive) < need) {
    goOn = InfoDialog(kDestinationFullInfo) && InfoDialog(kSpaceConfirmInfo);
  }
  // Skipped on a shared drive, where need already counts the settings' cost.
  if (goOn && drive != settingsDrive_ && drives_.FreeBytes(settingsDrive_) < settingsNeed) {
    goOn = InfoDialog(kSettingsDriveFullInfo) && InfoDialog(kSpaceConfirmInfo);
  }
  return goOn;
}

}  // namespace penmoor
