/*
 * Cuts a script into steps: ParseDialogScript takes it line by line, ScriptWords splits each line,
 * and the first word becomes the step's kind. Neither the kind nor the number of words is checked
 * here.
 */
#include "platform/setupkit/dialog_script.h"

#include "platform/setupkit/text_lines.h"

namespace penmoor {

std::vector<std::string> ScriptWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // An escaped quote stays in the word without ending the quoting; outside quotes a backslash is
    // an ordinary character.
    if (quoted && c == '\\' && i + 1 < line.size()) {
      word += line[++i];
    } else if (c == '"') {
      quoted = !quoted;
      // Set even if nothing follows, so that "" gives an empty word.
      inWord = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has no specified content, so it is cleared before the next word.
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::vector<ScriptStep> ParseDialogScript(std::string_view text) {
  std::vector<ScriptStep> steps;
  ForEachLine(text, [&](std::string_view line) {
    std::vector<std::string> words = ScriptWords(line);
    // Only a first word starting with "#" makes a comment; a later "#" is ordinary text.
    if (words.empty() || words.front().starts_with('#')) return;
    ScriptStep step{std::move(words.front()), {}};
    step.words.assign(std::make_move_iterator(words.begin() + 1),
                      std::make_move_iterator(words.end()));
    steps.push_back(std::move(step));
  });
  return steps;
}

}  // namespace penmoor
