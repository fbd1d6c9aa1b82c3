/*
 * Keeps one process-wide binding that decides which renderer, if any, turns a sheet into
 * PostScript.
 */
#include "shell/frames/postscript_binding.h"

#include <utility>

#include "render/postscript/postscript_renderer.h"

namespace penmoor {
namespace {

std::unique_ptr<CRenderer> BindPostScriptRenderer(CGdiRenderer& printing, bool cmyk) {
  auto renderer = std::make_unique<CPostScriptRenderer>();
  renderer->cmyk = cmyk;
  renderer->AttachToPrinter(printing, kPostScriptPassthroughEscape);
  return renderer;
}

// The static is set on the first call, so the default binding is in place before
// SetPostScriptBinding can replace it.
PostScriptBinding& Slot() {
  static PostScriptBinding binding = BindPostScriptRenderer;
  return binding;
}

}  // namespace

void SetPostScriptBinding(PostScriptBinding binding) { Slot() = std::move(binding); }
const PostScriptBinding& CurrentPostScriptBinding() { return Slot(); }

}  // namespace penmoor
