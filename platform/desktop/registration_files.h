// The files the editor's "/Reg" writes, relative to the user's data home
// (and, for the template, the templates folder): the setup tools name them
// to remove them again.
#pragma once

namespace penmoor {

inline constexpr char kRegisteredDesktopEntry[] = "applications/penmoor.desktop";
inline constexpr char kRegisteredMimeType[] = "mime/packages/penmoor.xml";
inline constexpr char kRegisteredIcon[] = "icons/hicolor/scalable/apps/penmoor.svg";
inline constexpr char kNewDrawingFileName[] = "Penmoor Drawing.pmr";

}  // namespace penmoor
