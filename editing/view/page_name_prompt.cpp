/*
 * Holds the one installed prompt as a pointer it doesn't own, null at first.
 */
#include "editing/view/page_name_prompt.h"

namespace penmoor {
namespace {

PageNamePrompt* g_pageNamePrompt = nullptr;

}  // namespace

void SetPageNamePrompt(PageNamePrompt* prompt) { g_pageNamePrompt = prompt; }
PageNamePrompt* GetPageNamePrompt() { return g_pageNamePrompt; }

}  // namespace penmoor
