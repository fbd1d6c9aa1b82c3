// Lock keys from the X server: the core key state of the pointer query
// holds the locked modifiers. Caps Lock is always the Lock modifier; Num
// Lock is whichever modifier the server's map gives the Num_Lock key.
#include "platform/ui/lock_keys.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace penmoor {
namespace {

constexpr xcb_keysym_t kNumLockKeysym = 0xFF7F;  // XK_Num_Lock
constexpr int kModifierCount = 8;                 // Shift, Lock, Control, Mod1 to Mod5

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The modifier mask of Num_Lock; 0 when no key carries it.
uint16_t NumLockMask(xcb_connection_t* connection) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const uint8_t first = setup->min_keycode;
  const uint8_t count = static_cast<uint8_t>(setup->max_keycode - first + 1);
  ReplyPtr<xcb_get_keyboard_mapping_reply_t> keys(
      xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, first, count), nullptr),
      &std::free);
  ReplyPtr<xcb_get_modifier_mapping_reply_t> modifiers(
      xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr), &std::free);
  if (!keys || !modifiers) return 0;
  const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(keys.get());
  const int perKey = keys->keysyms_per_keycode;
  const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(modifiers.get());
  const int perModifier = modifiers->keycodes_per_modifier;
  for (int modifier = 0; modifier < kModifierCount; ++modifier) {
    for (int k = 0; k < perModifier; ++k) {
      const xcb_keycode_t code = codes[modifier * perModifier + k];
      if (code < first || code - first >= count) continue;
      for (int s = 0; s < perKey; ++s) {
        if (symbols[(code - first) * perKey + s] == kNumLockKeysym) return static_cast<uint16_t>(1u << modifier);
      }
    }
  }
  return 0;
}

class XServerLockKeys : public LockKeySource {
 public:
  LockKeyState ReadLockKeys() override {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Other platforms may answer the interface with no connection.
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return {};
    // The key map seldom changes; it is read once.
    if (!numLockMask_.has_value()) numLockMask_ = NumLockMask(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    ReplyPtr<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr), &std::free);
    if (!pointer) return {};
    return {.capsLock = (pointer->mask & XCB_MOD_MASK_LOCK) != 0,
            .numLock = *numLockMask_ != 0 && (pointer->mask & *numLockMask_) != 0};
  }

 private:
  std::optional<uint16_t> numLockMask_;
};

LockKeySource* g_source = nullptr;

}  // namespace

void SetLockKeySource(LockKeySource* source) { g_source = source; }

LockKeyState CurrentLockKeys() {
  static XServerLockKeys server;
  return (g_source != nullptr ? *g_source : static_cast<LockKeySource&>(server)).ReadLockKeys();
}

}  // namespace penmoor
