/*
 * Fetches a queue's PPD through libcups and scans it line by line for the few keywords printing
 * depends on. QueuePpdFacts gets the text and ReadPpdFacts parses it; QueueInputSlot runs both to
 * turn a stored source number into an option name, so each lookup of a queue's own source asks for
 * the PPD again.
 */
#include "platform/print/ppd_facts.h"

#include "platform/print/printer_blocks.h"

#include <cups/ppd.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace penmoor {
namespace {

// A line shorter than the key gives a shorter substr and simply compares unequal.
bool StartsWith(std::string_view line, std::string_view key) { return line.substr(0, key.size()) == key; }

// "*InputSlot Upper/Upper Tray: ..." gives "Upper" and "Upper Tray".
void AddSource(std::string_view line, PpdFacts& facts) {
  std::string_view rest = line.substr(std::string_view("*InputSlot ").size());
  const size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return;
  rest = rest.substr(0, colon);
  const size_t slash = rest.find('/');
  const std::string_view name = rest.substr(0, slash);
  if (name.empty()) return;
  // Both lists grow together, so one index serves name and text; a choice without a slash uses its
  // name for both.
  facts.sources.emplace_back(name);
  facts.sourceTexts.emplace_back(slash == std::string_view::npos ? name : rest.substr(slash + 1));
}

}  // namespace

PpdFacts ReadPpdFacts(std::string_view ppd) {
  PpdFacts facts;
  bool postScript = false;
  bool filtered = false;
  while (!ppd.empty()) {
    const size_t end = ppd.find('\n');
    std::string_view line = ppd.substr(0, end);
    // A last line without a newline still counts, and then empties the text to end the loop.
    ppd = end == std::string_view::npos ? std::string_view() : ppd.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (StartsWith(line, "*PSVersion:")) postScript = true;
    if (StartsWith(line, "*cupsFilter:") || StartsWith(line, "*cupsFilter2:")) filtered = true;
    if (StartsWith(line, "*InputSlot ")) AddSource(line, facts);
  }
  // Decided after the scan, since the two kinds of line may come in either order; one filter line
  // is enough to rule the queue out.
  facts.takesPostScript = postScript && !filtered;
  return facts;
}

std::string QueueInputSlot(const std::string& queue, int16_t source) {
  if (source < kSourceUser) return {};
  const std::vector<std::string> sources = QueuePpdFacts(queue).sources;
  // Source 258 is index 2, the third InputSlot line; a number past the list gives an empty name.
  const size_t index = static_cast<size_t>(source - kSourceUser);
  return index < sources.size() ? sources[index] : std::string();
}

PpdFacts QueuePpdFacts(const std::string& queue) {
  if (queue.empty()) return {};
  // Deprecated in libcups, yet still the one call that hands over a
  // queue's PPD, whose PostScript and filter lines decide the path.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  const char* file = cupsGetPPD2(CUPS_HTTP_DEFAULT, queue.c_str());
#pragma GCC diagnostic pop
  if (file == nullptr) return {};
  const std::string path = file;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // libcups leaves the PPD in a temporary file that the caller must remove, here once its text has
  // been read.
  unlink(path.c_str());
  return ReadPpdFacts(text.str());
}

}  // namespace penmoor
