// A renderer that stands in for a device (CRenderer::redirect) and needs
// each redirected operation bracketed, so that what it sends for one
// operation stays together and starts from the device's current state.
#pragma once

#include "render/renderer/renderer.h"

namespace penmoor {

class PassthroughSection {
 public:
  virtual void BeginPassthrough() = 0;
  virtual void EndPassthrough() = 0;

 protected:
  ~PassthroughSection() = default;
};

// Brackets one operation on a redirect renderer; nothing for one that
// needs no brackets.
class PassthroughScope {
 public:
  explicit PassthroughScope(CRenderer* redirect) : section_(dynamic_cast<PassthroughSection*>(redirect)) {
    if (section_) section_->BeginPassthrough();
  }
  ~PassthroughScope() {
    if (section_) section_->EndPassthrough();
  }
  PassthroughScope(const PassthroughScope&) = delete;
  PassthroughScope& operator=(const PassthroughScope&) = delete;

 private:
  PassthroughSection* section_;
};

}  // namespace penmoor
