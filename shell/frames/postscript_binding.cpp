#include "shell/frames/postscript_binding.h"

#include <utility>

namespace penmoor {
namespace {

PostScriptBinding& Slot() {
  static PostScriptBinding binding;
  return binding;
}

}  // namespace

void SetPostScriptBinding(PostScriptBinding binding) { Slot() = std::move(binding); }
const PostScriptBinding& CurrentPostScriptBinding() { return Slot(); }

}  // namespace penmoor
