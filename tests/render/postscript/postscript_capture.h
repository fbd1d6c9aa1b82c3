// A PostScript renderer whose text output is kept in a string, for tests
// that read back what was written.
#pragma once

#include <string>

#include "render/postscript/postscript_renderer.h"

namespace penmoor {

struct CapturedPostScript {
  CPostScriptRenderer renderer;
  std::string text;

  CapturedPostScript() {
    renderer.SetOutput([this](std::string_view written) { text.append(written); });
  }
  // What was written since the last call.
  std::string Take() {
    std::string taken;
    taken.swap(text);
    return taken;
  }
};

}  // namespace penmoor
