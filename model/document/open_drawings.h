// Every drawing document alive, for the updates that reach all of them.
#pragma once

#include <vector>

namespace penmoor {

class CTabloDoc;

std::vector<CTabloDoc*>& OpenDrawings();

}  // namespace penmoor
