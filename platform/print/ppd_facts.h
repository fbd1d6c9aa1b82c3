// What printing needs from a queue's PPD: whether the queue takes the
// program's own PostScript as it stands (a PostScript printer with no
// filter of its own converting the job) and the paper sources it offers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace penmoor {

struct PpdFacts {
  bool takesPostScript = false;
  std::vector<std::string> sources;  // the InputSlot choices' option names
  std::vector<std::string> sourceTexts;  // as shown to the user
};

PpdFacts ReadPpdFacts(std::string_view ppd);
// The queue's PPD from the print server; empty facts when it has none.
PpdFacts QueuePpdFacts(const std::string& queue);
// The PPD's name of a printer choice's source (kSourceUser + n: the
// queue's source n); empty for the default or a source it lacks.
std::string QueueInputSlot(const std::string& queue, int16_t source);

}  // namespace penmoor
