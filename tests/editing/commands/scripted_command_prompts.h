// The editing commands' dialogs answered by the test: each question is
// recorded with what it was shown, and answered from a queue (an empty
// queue answers Cancel).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/commands/command_prompts.h"

namespace penmoor {

// Installs itself as the command prompts when constructed, so a command run during its life
// reaches these overrides instead of a dialog. Each override stores its argument first and then
// takes the next answer from the queue of its own kind, so answers must be queued before the
// command runs. The destructor installs null, not the prompts that were there before, so two of
// these must not overlap.
class ScriptedCommandPrompts : public CommandPrompts {
 public:
  ScriptedCommandPrompts() { SetCommandPrompts(this); }
  ~ScriptedCommandPrompts() { SetCommandPrompts(nullptr); }

  std::optional<double> AskScalePercent(double percent) override {
    shownPercents.push_back(percent);
    return Take(percents);
  }
  std::optional<AlignChoices> AskAlign(const AlignChoices& choices) override {
    shownAlign.push_back(choices);
    return Take(aligns);
  }
  std::optional<MaskedTextStyle> AskFont(const MaskedTextStyle& style, const std::string& sample) override {
    shownFonts.push_back(style);
    samples.push_back(sample);
    // Runs after the question is recorded and before the answer is taken, so the callback can
    // inspect the question or still queue its answer.
    if (whileOpen) whileOpen();
    return Take(fonts);
  }
  std::optional<ParagraphValues> AskParagraph(const ParagraphValues& values) override {
    shownParagraphs.push_back(values);
    if (whileOpen) whileOpen();
    return Take(paragraphs);
  }
  std::optional<FillStyleChoice> AskFillStyle(const FillStyleChoice& choice) override {
    shownFills.push_back(choice);
    return Take(fills);
  }
  std::optional<uint32_t> AskColour(uint32_t initial) override {
    shownColours.push_back(initial);
    return Take(colours);
  }

  // An entry may itself be nullopt, which scripts a Cancel between two real answers.
  std::deque<std::optional<double>> percents;
  std::deque<std::optional<AlignChoices>> aligns;
  std::deque<std::optional<MaskedTextStyle>> fonts;
  std::deque<std::optional<ParagraphValues>> paragraphs;
  std::deque<std::optional<FillStyleChoice>> fills;
  std::deque<std::optional<uint32_t>> colours;
  std::vector<double> shownPercents;
  std::vector<AlignChoices> shownAlign;
  std::vector<MaskedTextStyle> shownFonts;
  std::vector<std::string> samples;
  std::vector<ParagraphValues> shownParagraphs;
  std::vector<FillStyleChoice> shownFills;
  std::vector<uint32_t> shownColours;
  // Runs while a text dialog is open.
  std::function<void()> whileOpen;

 private:
  template <typename T>
  static std::optional<T> Take(std::deque<std::optional<T>>& queue) {
    if (queue.empty()) return std::nullopt;
    // Copied before the pop, which destroys the element in the queue.
    std::optional<T> front = queue.front();
    queue.pop_front();
    return front;
  }
};

}  // namespace penmoor
