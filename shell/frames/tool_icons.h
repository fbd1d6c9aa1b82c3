// The drawing toolbar's button pictures, drawn in code: one small,
// plain figure per tool.
#pragma once

#include <QIcon>
#include <cstdint>

namespace penmoor {

// The picture of a tool command; an empty icon for other commands.
QIcon ToolIcon(uint32_t toolCommand);

}  // namespace penmoor
