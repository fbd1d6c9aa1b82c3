/*
 * Receives left presses on an X connection of its own and passes them to a callback. Start
 * connects, selects the raw presses and makes a pipe; the constructor then starts a thread in Run,
 * which sleeps in poll on the connection and the pipe together. OnEvent filters what arrives and
 * asks LogicalButton for the mapped button, and the callback runs on that same thread. The
 * destructor writes to the pipe to end Run.
 */
#include "mousefilter/press_watcher.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/xinput.h>

#include <cerrno>
#include <cstdlib>

namespace penmoor::mousefilter {
namespace {

// Raw events reach every client regardless of grabs from this version on.
constexpr uint16_t kXiMajor = 2;
constexpr uint16_t kXiMinor = 2;

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

// The opcode of XInput when the server speaks 2.2 or later, else 0.
uint8_t InputOpcode(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
  if (extension == nullptr || !extension->present) return 0;
  auto version = Owned(xcb_input_xi_query_version_reply(
      connection, xcb_input_xi_query_version(connection, kXiMajor, kXiMinor), nullptr));
  if (!version) return 0;
  // A server answering 2.1 fails this test; 2.2 and 3.0 pass.
  const bool enough = version->major_version > kXiMajor ||
                      (version->major_version == kXiMajor && version->minor_version >= kXiMinor);
  return enough ? extension->major_opcode : 0;
}

bool SelectRawPresses(xcb_connection_t* connection, xcb_window_t root) {
  struct {
    xcb_input_event_mask_t head;
    // The bits must directly follow the header, whose mask length of 1 counts one 32-bit word.
    uint32_t bits;
  } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
  // Checking the request waits for the server to handle it, so the selection is in force before
  // Start returns.
  auto error = Owned(xcb_request_check(connection, xcb_input_xi_select_events_checked(connection, root, 1, &mask.head)));
  return !error;
}

}  // namespace

std::unique_ptr<PressWatcher> PressWatcher::Start(LeftPress onLeftPress) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  // xcb_connect returns an object even when it fails, and that object still has to be
  // disconnected.
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return nullptr;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint8_t opcode = InputOpcode(connection);
  int wake[2];
  // The pipe is made last, so a failure in this condition leaves only the connection to close.
  if (opcode == 0 || !SelectRawPresses(connection, root) || pipe2(wake, O_CLOEXEC) != 0) {
    xcb_disconnect(connection);
    return nullptr;
  }
  return std::unique_ptr<PressWatcher>(
      new PressWatcher(connection, root, opcode, wake[0], wake[1], std::move(onLeftPress)));
}

// thread_ is declared last, so the other fields are set before Run reads them.
PressWatcher::PressWatcher(xcb_connection_t* connection, xcb_window_t root, uint8_t inputOpcode, int wakeRead,
                           int wakeWrite, LeftPress onLeftPress)
    : connection_(connection),
      root_(root),
      inputOpcode_(inputOpcode),
      wakeRead_(wakeRead),
      wakeWrite_(wakeWrite),
      onLeftPress_(std::move(onLeftPress)),
      thread_([this] { Run(); }) {}

PressWatcher::~PressWatcher() {
  const char stop = 0;
  while (write(wakeWrite_, &stop, 1) < 0 && errno == EINTR) {
  }
  // Run may still be using the connection and the pipe, so nothing is closed until it has ended.
  thread_.join();
  close(wakeRead_);
  close(wakeWrite_);
  xcb_disconnect(connection_);
}

void PressWatcher::Run() {
  pollfd watched[2] = {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {wakeRead_, POLLIN, 0}};
  for (;;) {
    // Replies read while handling a press may queue more events: drain
    // them all before sleeping.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      OnEvent(*event);
      std::free(event);
    }
    // A broken connection can leave its descriptor ready, and poll would then return at once again
    // and again.
    if (xcb_connection_has_error(connection_)) return;
    if (poll(watched, 2, -1) < 0 && errno != EINTR) return;
    if (watched[1].revents != 0) return;
  }
}

void PressWatcher::OnEvent(const xcb_generic_event_t& event) {
  if ((event.response_type & 0x7F) != XCB_GE_GENERIC) return;
  const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
  if (generic.extension != inputOpcode_ || generic.event_type != XCB_INPUT_RAW_BUTTON_PRESS) return;
  const auto& press = reinterpret_cast<const xcb_input_raw_button_press_event_t&>(event);
  if (LogicalButton(press.detail) != 1) return;
  // Raw events carry no position: the pointer is still where it pressed.
  auto pointer = Owned(xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
  if (pointer) onLeftPress_(connection_, root_, pointer->root_x, pointer->root_y);
}

uint32_t PressWatcher::LogicalButton(uint32_t rawButton) {
  auto mapping = Owned(xcb_get_pointer_mapping_reply(connection_, xcb_get_pointer_mapping(connection_), nullptr));
  if (!mapping || rawButton == 0 || rawButton > mapping->map_len) return rawButton;
  // Buttons count from 1, map entries from 0: with the map 3, 2, 1, raw button 3 reads entry 2 and
  // gives 1, the left button.
  return xcb_get_pointer_mapping_map(mapping.get())[rawButton - 1];
}

}  // namespace penmoor::mousefilter
