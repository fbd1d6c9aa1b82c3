// PostScriptJobContext: the printer device of a PostScript queue. It
// draws nothing itself: the PostScript renderer's pass-through escapes
// carry the drawing, and the context wraps them sheet by sheet in a
// document-structured job (save, device transform, clip, showpage) that
// goes to its sink as it grows, from the first sheet on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/print/blank_device_context.h"

namespace penmoor {

inline constexpr int32_t kEscapeQuerySupport = 8;
inline constexpr int32_t kEscapePostScriptPassthrough = 4115;

// Device pixels of the job per inch.
inline constexpr int32_t kPostScriptJobResolution = 600;

class PostScriptJobContext : public BlankDeviceContext {
 public:
  // Takes the job's bytes; false when they could not be sent.
  using Sink = std::function<bool(std::string_view bytes)>;

  // A sheet of width x height device pixels at kPostScriptJobResolution.
  PostScriptJobContext(int32_t width, int32_t height, const std::string& title, Sink sink);

  // The query escape answers for the pass-through and itself; the
  // pass-through takes a 16-bit little-endian count, then the bytes.
  int Escape(int32_t code, const uint8_t* input, int32_t inputSize) override;

  // Every sheet's drawing lies between these; clip in device pixels.
  void BeginSheet(const RECT& clip);
  void EndSheet();
  // The trailer; false when anything could not be sent.
  bool EndJob();
  bool Failed() const { return failed_; }

 private:
  void Send(std::string_view bytes);

  int32_t width_;
  int32_t height_;
  Sink sink_;
  std::string header_;  // goes out before the first bytes
  int32_t sheets_ = 0;
  bool failed_ = false;
};

}  // namespace penmoor
