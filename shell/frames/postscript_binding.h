// How a printed sheet gets the program's own PostScript: the PostScript
// renderer is bound to the sheet's GDI renderer, which then sends the
// drawing through the device's pass-through escape. The program's
// PostScript renderer is bound unless another binding is installed;
// with none every sheet goes through the printer driver.
#pragma once

#include <functional>
#include <memory>

namespace penmoor {

class CGdiRenderer;
class CRenderer;

// Returns the bound renderer, destroyed after the sheet, or null.
using PostScriptBinding = std::function<std::unique_ptr<CRenderer>(CGdiRenderer& printing, bool cmyk)>;

// Empty leaves none.
void SetPostScriptBinding(PostScriptBinding binding);
const PostScriptBinding& CurrentPostScriptBinding();

}  // namespace penmoor
