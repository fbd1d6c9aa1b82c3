// The state of the keyboard's lock keys, which the status bar shows. It
// is read through one source so that tests can set it; the default asks
// the X server and knows nothing (both off) on other platforms.
#pragma once

namespace penmoor {

struct LockKeyState {
  bool capsLock = false;
  bool numLock = false;
};

class LockKeySource {
 public:
  virtual LockKeyState ReadLockKeys() = 0;

 protected:
  ~LockKeySource() = default;
};

// Null puts the default source back.
void SetLockKeySource(LockKeySource* source);
LockKeyState CurrentLockKeys();

}  // namespace penmoor
