// The records and values of the tablet interface: the packet the editor's
// contexts queue, the context description, the pressure axis, and the
// numbers that select what an information call answers.
//
// Units:
//   output counts  packet x and y, in the context's output area; y grows
//                  upward (from the bottom of the screen area)
//   screen pixels  the context's system area (device-independent pixels)
//   tenths         orientation angles, in tenths of a degree
//   milliseconds   packet times, on the clock of the input events
#pragma once

#include <cstddef>
#include <cstdint>

namespace penmoor {

// A context handle; 0 is no context (an open that failed).
using TabletContext = uint32_t;
inline constexpr TabletContext kNoTabletContext = 0;

// Packet-data bits: which fields a packet carries, one bit per field.
inline constexpr uint32_t PK_STATUS = 0x0002;
inline constexpr uint32_t PK_TIME = 0x0004;
inline constexpr uint32_t PK_CURSOR = 0x0020;
inline constexpr uint32_t PK_BUTTONS = 0x0040;
inline constexpr uint32_t PK_X = 0x0080;
inline constexpr uint32_t PK_Y = 0x0100;
inline constexpr uint32_t PK_NORMAL_PRESSURE = 0x0400;
inline constexpr uint32_t PK_ORIENTATION = 0x1000;

// The only packet layout the layer produces: every field of TabletPacket.
inline constexpr uint32_t kTabletPacketData = PK_STATUS | PK_TIME | PK_CURSOR | PK_BUTTONS |
                                              PK_X | PK_Y | PK_NORMAL_PRESSURE | PK_ORIENTATION;
static_assert(kTabletPacketData == 0x15E6);

// Packet status: the pen has left the tablet's proximity.
inline constexpr uint32_t TPS_PROXIMITY = 0x0001;

// One queued pen sample, fields in packet-data bit order.
struct TabletPacket {
  uint32_t status = 0;
  uint32_t time = 0;     // milliseconds
  uint32_t cursor = 0;   // which end or tool: see the cursor numbers below
  uint32_t buttons = 0;  // bit i: button i is pressed (bit 0: the tip touches)
  int32_t x = 0;         // output counts
  int32_t y = 0;         // output counts, growing upward
  uint32_t normalPressure = 0;  // 0 .. the pressure axis' maximum
  int32_t azimuth = 0;   // tenths, clockwise from screen-up
  int32_t altitude = 0;  // tenths above the tablet; negative for the eraser end
  int32_t twist = 0;     // tenths
};
static_assert(sizeof(TabletPacket) == 40, "the packet is ten 32-bit fields");

// Room for a context name such as "Penmoor" and a 64-bit number.
inline constexpr size_t kTabletContextNameSize = 40;

// A context: its packet format and the mapping of output counts onto
// screen pixels, x' = lcSysOrgX + (x - lcOutOrgX) * lcSysExtX / lcOutExtX
// and, counted up from the bottom of the system area,
// y' = lcSysOrgY + lcSysExtY - (y - lcOutOrgY) * lcSysExtY / lcOutExtY.
struct LOGCONTEXTA {
  char lcName[kTabletContextNameSize] = {};
  uint32_t lcDevice = 0;
  uint32_t lcPktData = 0;
  uint32_t lcPktMode = 0;  // bit per field reported relative; the layer knows only 0
  uint32_t lcBtnDnMask = 0;
  uint32_t lcBtnUpMask = 0;
  int32_t lcOutOrgX = 0;
  int32_t lcOutOrgY = 0;
  int32_t lcOutExtX = 0;
  int32_t lcOutExtY = 0;
  int32_t lcSysOrgX = 0;
  int32_t lcSysOrgY = 0;
  int32_t lcSysExtX = 0;
  int32_t lcSysExtY = 0;
};

// The range of one axis of the tablet.
struct AXIS {
  int32_t axMin = 0;
  int32_t axMax = 0;
};

// Information categories (WTInfoA's first argument). The probe asks
// whether a tablet is there at all; a device or cursor category is the
// base plus the device's or the cursor's number.
inline constexpr uint32_t kTabletProbe = 0;
inline constexpr uint32_t WTI_DEFSYSCTX = 1;
inline constexpr uint32_t WTI_DEVICES = 0x100;
inline constexpr uint32_t WTI_CURSORS = 0x200;
inline constexpr uint32_t kTabletCategoryRange = 0x100;  // numbers per device or cursor base

// Indices within a device category.
inline constexpr uint32_t DVC_PKTDATA = 1;    // uint32: fields every cursor reports
inline constexpr uint32_t DVC_CSRDATA = 2;    // uint32: fields some cursors report
inline constexpr uint32_t DVC_NPRESSURE = 3;  // AXIS: the normal-pressure axis

// Indices within a cursor category.
inline constexpr uint32_t CSR_SYSBTNMAP = 1;  // uint8[32]: a system button code per button

// Number of buttons a cursor's button map describes.
inline constexpr size_t kTabletButtonCount = 32;

// System button codes of a button map. A code with bit 0 set acts as the
// left mouse button.
inline constexpr uint8_t kSystemButtonNone = 0;
inline constexpr uint8_t kSystemButtonLeft = 1;
inline constexpr uint8_t kSystemButtonRight = 2;
inline constexpr uint8_t kSystemButtonMiddle = 4;

// Cursor numbers: the ends and tools of the one tablet device.
inline constexpr uint32_t kPenCursor = 0;
inline constexpr uint32_t kEraserCursor = 1;
inline constexpr uint32_t kPuckCursor = 2;
inline constexpr uint32_t kTabletCursorCount = 3;

}  // namespace penmoor
