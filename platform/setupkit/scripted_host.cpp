// The dialog host that answers from a script and writes what it showed to
// standard output, one line each, for the tests to read.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/setupkit/dialog_host.h"
#include "platform/setupkit/dialog_outputs.h"
#include "platform/setupkit/dialog_script.h"
#include "platform/setupkit/setup_error.h"

namespace penmoor {
namespace {

std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    // A line break in a box text would otherwise look like a second message to the reader of the
    // output.
    if (c == '\n') c = ' ';
  }
  return line;
}

size_t Number(const std::string& text) {
  size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12x" stops early, and an empty text, "-1" or a value too
  // large for size_t is an error.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw ScriptMismatch("not a number: \"" + text + "\"");
  }
  return value;
}

// "NAME=VALUE" sets a symbol, "LIST:ITEM=VALUE" an item of a list.
void ApplyValue(const std::string& word, SetupSymbols& symbols) {
  // The first "=" splits the word, and ":" is looked for only before it, so values may hold both:
  // "LIST:2=a=b" sets item 2 of LIST to "a=b".
  const size_t equals = word.find('=');
  if (equals == std::string::npos) throw ScriptMismatch("no value in \"" + word + "\"");
  const std::string name = word.substr(0, equals);
  std::string value = word.substr(equals + 1);
  if (const size_t colon = name.find(':'); colon != std::string::npos) {
    symbols.ReplaceItem(name.substr(0, colon), Number(name.substr(colon + 1)), std::move(value));
  } else {
    symbols.SetSymbol(name, std::move(value));
  }
}

// "?NAME" shows what the dialog shows of a list: "NAME=item|item|...".
std::string ShownList(const std::string& name, const SetupSymbols& symbols) {
  std::string line = name + "=";
  const std::vector<std::string>& items = symbols.List(name);
  for (size_t i = 0; i < items.size(); ++i) line += (i ? "|" : "") + items[i];
  return line;
}

// Plays the script's steps strictly in order, with next_ as the position. Dialogs and boxes each
// use up one step and throw ScriptMismatch when it does not fit, so a test fails at the first
// difference between script and setup.
class ScriptedHost : public DialogHost {
 public:
  explicit ScriptedHost(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

  void DoDialog(int id, SetupSymbols& symbols) override {
    const ScriptStep& step = Next("dialog");
    // A dialog step holds the id, then the event to report, then any number of values to set or
    // lists to show.
    if (step.words.size() < 2 || step.words[0] != std::to_string(id)) {
      throw ScriptMismatch("dialog " + std::to_string(id) + " shown, the script answers " +
                           (step.words.empty() ? std::string("nothing") : step.words[0]));
    }
    // Done before the script's words, so "?NAME" can show what was filled in and a value can
    // replace it.
    FillDialogOutputs(id, symbols);
    Say("dialog " + std::to_string(id) + " " + step.words[1]);
    // Words act in order: a "?NAME" after a value shows the list as changed, one before it shows
    // it unchanged.
    for (size_t i = 2; i < step.words.size(); ++i) {
      if (step.words[i].starts_with('?')) {
        Say(ShownList(step.words[i].substr(1), symbols));
      } else {
        ApplyValue(step.words[i], symbols);
      }
    }
    // Set last, so no value in the step can override the event.
    symbols.SetSymbol(kDialogEventSymbol, step.words[1]);
  }

  BoxAnswer MessageBox(std::string_view caption, std::string_view text, BoxButtons buttons,
                       BoxIcon) override {
    // Written before the step is taken, so the output names the box even when the script has no
    // answer for it.
    Say("box " + std::string(caption) + ": " + OneLine(text));
    const ScriptStep& step = Next("box");
    const std::string answer = step.words.empty() ? std::string() : step.words[0];
    // The answer must be one the box offers; "YES" to a box with only OK is a mismatch.
    if (buttons == BoxButtons::kOk && answer == "OK") return BoxAnswer::kOk;
    if (buttons == BoxButtons::kYesNo && (answer == "YES" || answer == "NO")) {
      return answer == "YES" ? BoxAnswer::kYes : BoxAnswer::kNo;
    }
    throw ScriptMismatch("box \"" + std::string(caption) + "\" cannot be answered " + answer);
  }

  void ShowNote(int id) override { Say("note " + std::to_string(id)); }
  void CloseNote() override {}

  bool KeepCopying(size_t done, size_t) override {
    // Only looks at the next step and does not use it up, since this is asked repeatedly while
    // most answers are to go on.
    if (next_ >= steps_.size() || steps_[next_].kind != "progress") return true;
    const ScriptStep& step = steps_[next_];
    if (step.words.size() != 2 || step.words[0] != "CANCEL") {
      throw ScriptMismatch("a progress step is \"progress CANCEL N\"");
    }
    // With "progress CANCEL 3", calls with 1 and 2 return true and leave the step; the call with 3
    // uses it up and cancels. If 3 never comes, the step remains and the next dialog or box
    // throws.
    if (Number(step.words[1]) != done) return true;
    ++next_;
    Say("progress cancelled after " + std::to_string(done));
    return false;
  }

 private:
  const ScriptStep& Next(const std::string& kind) {
    if (next_ >= steps_.size()) throw ScriptMismatch("the script has no step for a " + kind);
    const ScriptStep& step = steps_[next_++];
    if (step.kind != kind) {
      throw ScriptMismatch("a " + kind + " is shown, the script has a " + step.kind);
    }
    return step;
  }

  static void Say(const std::string& line) {
    // Flushed after each line, so the output up to a failure is not lost in the buffer.
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
  }

  std::vector<ScriptStep> steps_;
  size_t next_ = 0;
};

}  // namespace

std::unique_ptr<DialogHost> MakeScriptedHost(const std::filesystem::path& script) {
  std::ifstream in(script, std::ios::binary);
  if (!in) throw ScriptMismatch("cannot read the script \"" + script.string() + "\"");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return std::make_unique<ScriptedHost>(ParseDialogScript(text));
}

std::filesystem::path ScriptArgument(int argc, char** argv) {
  // Stops one short of the end, so a "--script" without a path after it is ignored.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--script") return argv[i + 1];
  }
  return {};
}

}  // namespace penmoor
