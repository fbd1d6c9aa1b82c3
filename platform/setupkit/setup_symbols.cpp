/*
 * Keeps named texts and named lists in two separate maps, so a symbol and a list may share a name.
 * Looking up an unknown name gives an empty text or an empty list, but asking for or replacing an
 * item outside the list ends the run with SetupFatal. AddItem starts a list that does not exist
 * yet, while MakeList and SetList replace the whole list.
 */
#include "platform/setupkit/setup_symbols.h"

#include "platform/setupkit/setup_error.h"

namespace penmoor {
namespace {

// List returns a reference, so the empty list for unknown names must outlive the call.
const std::vector<std::string> kNoItems;

[[noreturn]] void NoSuchItem(std::string_view name, size_t item) {
  throw SetupFatal("item " + std::to_string(item) + " of the list \"" + std::string(name) +
                   "\" does not exist");
}

}  // namespace

std::string SetupSymbols::Symbol(std::string_view name) const {
  const auto found = symbols_.find(name);
  return found == symbols_.end() ? std::string() : found->second;
}

void SetupSymbols::SetSymbol(std::string_view name, std::string value) {
  symbols_.insert_or_assign(std::string(name), std::move(value));
}

void SetupSymbols::MakeList(std::string_view name, size_t count, const std::string& value) {
  lists_.insert_or_assign(std::string(name), std::vector<std::string>(count, value));
}

void SetupSymbols::SetList(std::string_view name, std::vector<std::string> items) {
  lists_.insert_or_assign(std::string(name), std::move(items));
}

void SetupSymbols::AddItem(std::string_view name, std::string value) {
  lists_[std::string(name)].push_back(std::move(value));
}

size_t SetupSymbols::Length(std::string_view name) const { return List(name).size(); }

const std::string& SetupSymbols::Item(std::string_view name, size_t item) const {
  const std::vector<std::string>& items = List(name);
  // Items count from 1: item 3 is items[2]. Zero is refused first, since item - 1 would wrap
  // round.
  if (item == 0 || item > items.size()) NoSuchItem(name, item);
  return items[item - 1];
}

void SetupSymbols::ReplaceItem(std::string_view name, size_t item, std::string value) {
  const auto found = lists_.find(name);
  if (found == lists_.end() || item == 0 || item > found->second.size()) NoSuchItem(name, item);
  found->second[item - 1] = std::move(value);
}

const std::vector<std::string>& SetupSymbols::List(std::string_view name) const {
  const auto found = lists_.find(name);
  return found == lists_.end() ? kNoItems : found->second;
}

// "CONTINUE" gives 67 + 79 = 146, which is kEventContinue. Names shorter than two characters give
// 0, which matches no DialogEvent.
int EventCode(std::string_view event) {
  if (event.size() < 2) return 0;
  return static_cast<unsigned char>(event[0]) + static_cast<unsigned char>(event[1]);
}

}  // namespace penmoor
