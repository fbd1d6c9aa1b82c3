// The toolkit's symbols and lists: named texts, and named lists of texts
// numbered from 1, through which the program and its dialogs talk.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace penmoor {

class SetupSymbols {
 public:
  std::string Symbol(std::string_view name) const;
  void SetSymbol(std::string_view name, std::string value);

  // A list of `count` copies of `value`, replacing any list of that name.
  void MakeList(std::string_view name, size_t count, const std::string& value);
  void SetList(std::string_view name, std::vector<std::string> items);
  void AddItem(std::string_view name, std::string value);
  size_t Length(std::string_view name) const;
  // An item number outside the list is a fatal error (SetupFatal).
  const std::string& Item(std::string_view name, size_t item) const;
  void ReplaceItem(std::string_view name, size_t item, std::string value);
  const std::vector<std::string>& List(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> symbols_;
  std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

// The code of a dialog's ending event: the sum of its first two characters,
// as the program compares them.
enum DialogEvent : int {
  kEventContinue = 'C' + 'O',
  kEventCancel = 'C' + 'A',
  kEventExit = 'E' + 'X',
  kEventPath = 'P' + 'A',
  kEventCustom = 'C' + 'U',
};
int EventCode(std::string_view event);

inline constexpr char kDialogEventSymbol[] = "DLGEVENT";

}  // namespace penmoor
