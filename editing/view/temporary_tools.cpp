/*
 * Swaps the current tool while a key is held and puts the earlier one back afterwards. The three
 * public functions share one object, which keeps the held keys, the choice to return to and the
 * choice last lent. A press records the current tool before selecting the lent one; a release
 * first checks that the lent tool is still current, then goes to the latest key still held or back
 * to the remembered choice. Selecting through Select keeps that check valid, as it records what
 * was lent.
 */
#include "editing/view/temporary_tools.h"

#include <Qt>
#include <algorithm>
#include <optional>
#include <vector>

#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/view_tools.h"

namespace penmoor {

namespace {

struct LentTool {
  int key;
  int32_t toolNumber;
  int32_t panel;
};

constexpr LentTool kLentTools[] = {
    {Qt::Key_Tab, kToolLasso, kLassoPanel},
    {Qt::Key_Space, kToolArrow, kArrowPanel},
};

const LentTool* LentBy(int key) {
  for (const LentTool& lent : kLentTools) {
    if (lent.key == key) return &lent;
  }
  return nullptr;
}

// A tool with the panel and selection code it was chosen with.
struct Choice {
  CTool* tool;
  int32_t panel;
  int32_t code;
};

class TemporaryTools {
 public:
  void Press(int key) {
    ViewToolSource* source = GetViewToolSource();
    const LentTool* lent = LentBy(key);
    // A key already held is ignored, so it enters the list once.
    if (source == nullptr || lent == nullptr || IsHeld(key)) return;
    const Choice choice = ChoiceOf(*source, *lent);
    CTool& current = source->CurrentTool();
    // If the lent tool is already current there is nothing to bring back. With the Arrow chosen,
    // Space remembers nothing, but Tab pressed next remembers the Arrow.
    if (!remembered_ && &current != choice.tool) {
      remembered_ = Choice{&current, CTool::GetPanelKind(current), source->CurrentSelectionCode()};
    }
    held_.push_back(key);
    Select(*source, choice);
  }

  void Release(int key) {
    ViewToolSource* source = GetViewToolSource();
    if (source == nullptr || !IsHeld(key)) return;
    std::erase(held_, key);
    // The user's choice wins: forgetting also empties the held keys, so the other key's later
    // release does nothing.
    if (!StillLent(*source)) {
      Forget();
    } else if (!held_.empty()) {
      // The lookup finds an entry, because Press admits only keys from the table.
      Select(*source, ChoiceOf(*source, *LentBy(held_.back())));
    } else {
      Restore(*source);
    }
  }

  void ReleaseAll() {
    ViewToolSource* source = GetViewToolSource();
    held_.clear();
    if (source != nullptr && StillLent(*source)) Restore(*source);
    Forget();
  }

 private:
  bool IsHeld(int key) const { return std::find(held_.begin(), held_.end(), key) != held_.end(); }

  static Choice ChoiceOf(ViewToolSource& source, const LentTool& lent) {
    return {&source.ToolByNumber(lent.toolNumber), lent.panel, ToolButtonIndex(lent.toolNumber)};
  }

  void Select(ViewToolSource& source, const Choice& choice) {
    source.SelectTool(*choice.tool, choice.panel, choice.code);
    lent_ = choice;
  }

  // The tool last lent is still the current one: the user chose no other.
  bool StillLent(ViewToolSource& source) const {
    // The code is compared too, so the same tool chosen under another code counts as the user's
    // choice.
    return lent_ && &source.CurrentTool() == lent_->tool && source.CurrentSelectionCode() == lent_->code;
  }

  void Restore(ViewToolSource& source) {
    if (remembered_) source.SelectTool(*remembered_->tool, remembered_->panel, remembered_->code);
    Forget();
  }

  void Forget() {
    held_.clear();
    remembered_.reset();
    lent_.reset();
  }

  std::vector<int> held_;  // in the order they went down
  std::optional<Choice> remembered_;
  std::optional<Choice> lent_;
};

TemporaryTools& Tools() {
  static TemporaryTools tools;
  return tools;
}

}  // namespace

void PressTemporaryTool(int key) { Tools().Press(key); }
void ReleaseTemporaryTool(int key) { Tools().Release(key); }
void ReleaseTemporaryTools() { Tools().ReleaseAll(); }

}  // namespace penmoor
