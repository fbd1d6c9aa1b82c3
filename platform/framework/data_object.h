// Data handed to the clipboard or to a drag: every format's bytes, made
// when the data is offered, so a later change of the source cannot alter
// or free what a reader gets. Formats are MIME names, kept in the order
// they were set (the order of preference).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace penmoor {

class DataObject {
 public:
  // Replaces the bytes of a format already set.
  void Set(std::string format, std::vector<uint8_t> bytes) {
    if (auto* entry = Find(format)) {
      entry->second = std::move(bytes);
      return;
    }
    entries_.emplace_back(std::move(format), std::move(bytes));
  }
  const std::vector<uint8_t>* Get(std::string_view format) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.first == format; });
    return it == entries_.end() ? nullptr : &it->second;
  }
  bool Has(std::string_view format) const { return Get(format) != nullptr; }
  std::vector<std::string> Formats() const {
    std::vector<std::string> names;
    for (const auto& e : entries_) names.push_back(e.first);
    return names;
  }
  bool Empty() const { return entries_.empty(); }

 private:
  using Entry = std::pair<std::string, std::vector<uint8_t>>;
  Entry* Find(std::string_view format) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.first == format; });
    return it == entries_.end() ? nullptr : &*it;
  }
  std::vector<Entry> entries_;
};

}  // namespace penmoor
