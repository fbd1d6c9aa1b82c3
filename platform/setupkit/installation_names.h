// The names an installation of Penmoor is made of, which the setup program
// writes and the uninstaller reads.
#pragma once

namespace penmoor {

inline constexpr char kEditorFileName[] = "penmoor";
inline constexpr char kUninstallerFileName[] = "purgeon";
inline constexpr char kUninstallListName[] = "purgeon.lst";
inline constexpr char kMenuGroupName[] = "Larkspire Penmoor";

}  // namespace penmoor
