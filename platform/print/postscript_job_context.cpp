/*
 * Turns a run of sheets into one document-structured PostScript job and feeds it to the sink.
 * Header, page set-up, renderer drawing and trailer all pass through Send, which puts the header
 * first and stops for good at the first failure. A caller brackets each sheet's pass-through
 * escapes with BeginSheet and EndSheet and closes with EndJob, whose result covers the whole job.
 */
#include "platform/print/postscript_job_context.h"

#include <QString>

namespace penmoor {
namespace {

constexpr double kPointsPerInch = 72;

// A DSC text line: printable ASCII only, parentheses balanced away.
std::string CleanText(const std::string& text) {
  std::string clean;
  for (const char c : text) {
    const bool printable = c >= 0x20 && c < 0x7F && c != '(' && c != ')' && c != '\\';
    clean += printable ? c : '?';
  }
  return clean;
}

// Rounds up, so a partial point at the edge stays on the page: 5100 pixels give 612, and 4961
// (595.32 points) give 596.
int32_t Points(int32_t pixels) {
  return static_cast<int32_t>(pixels * kPointsPerInch / kPostScriptJobResolution + 0.999);
}

}  // namespace

PostScriptJobContext::PostScriptJobContext(int32_t width, int32_t height, const std::string& title, Sink sink)
    : BlankDeviceContext(width, height, kPostScriptJobResolution), width_(width), height_(height),
      sink_(std::move(sink)) {
  // Only kept for now: PostScriptSurface builds the context before its job is started, so nothing
  // can be sent yet.
  header_ = QString("%!PS-Adobe-3.0\n%%Creator: Penmoor\n%%Title: %1\n%%Pages: (atend)\n%%BoundingBox: 0 0 %2 %3\n"
               "%%DocumentData: Clean7Bit\n%%EndComments\n%%BeginSetup\n"
               "[{\n%%BeginFeature: *PageSize\n<< /PageSize [%2 %3] >> setpagedevice\n%%EndFeature\n"
               "} stopped cleartomark\n%%EndSetup\n")
                .arg(QString::fromStdString(CleanText(title)))
                .arg(Points(width_))
                .arg(Points(height_))
                .toStdString();
}

int PostScriptJobContext::Escape(int32_t code, const uint8_t* input, int32_t inputSize) {
  if (code == kEscapeQuerySupport) {
    if (input == nullptr || inputSize < 4) return 0;
    const int32_t asked = input[0] | input[1] << 8 | input[2] << 16 | input[3] << 24;
    return asked == kEscapePostScriptPassthrough || asked == kEscapeQuerySupport ? 1 : 0;
  }
  if (code != kEscapePostScriptPassthrough || input == nullptr || inputSize < 2) return 0;
  const int32_t count = input[0] | input[1] << 8;
  // The count may not reach past the input: 7 bytes can carry a count of at most 5.
  if (count > inputSize - 2) return -1;
  Send(std::string_view(reinterpret_cast<const char*>(input + 2), static_cast<size_t>(count)));
  return failed_ ? -1 : count;
}

void PostScriptJobContext::BeginSheet(const RECT& clip) {
  ++sheets_;
  // Device pixels run right and down from the sheet's top-left corner.
  const double unit = kPointsPerInch / kPostScriptJobResolution;
  // PostScript's y axis runs up, so the origin moves to the top edge and y is negated: on a sheet
  // 6600 pixels high, y 0 lands at 792 points and y 6600 at 0.
  Send(QString("%%Page: %1 %1\nsave\n0 %2 translate %3 %4 scale\nnewpath %5 %6 %7 %8 rectclip\n")
           .arg(sheets_)
           .arg(height_ * unit, 0, 'f', 4)
           .arg(unit, 0, 'f', 6)
           .arg(-unit, 0, 'f', 6)
           .arg(clip.left)
           .arg(clip.top)
           .arg(clip.right - clip.left)
           .arg(clip.bottom - clip.top)
           .toStdString());
}

void PostScriptJobContext::EndSheet() { Send("restore\nshowpage\n"); }

bool PostScriptJobContext::EndJob() {
  Send(QString("%%Trailer\n%%Pages: %1\n%%EOF\n").arg(sheets_).toStdString());
  return !failed_;
}

void PostScriptJobContext::Send(std::string_view bytes) {
  if (!header_.empty()) {
    // The header must be empty before the nested call, or Send would call itself without end.
    const std::string header = std::move(header_);
    header_.clear();
    Send(header);
  }
  if (!failed_ && !bytes.empty() && !sink_(bytes)) failed_ = true;
}

}  // namespace penmoor
