// Laying out and typing into a text of 65,000 characters: a fresh
// layout of all of it, and one typed character at a time near the middle,
// with and without the page change and undo step that typing makes. The
// typing benchmarks run at 16,000 characters too, to show what grows
// with the text.
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <string>

#include "model/document/document_page.h"
#include "model/text/pic_text.h"
#include "tests/support/page_fakes.h"

namespace penmoor {
namespace {

constexpr int32_t kTextLength = 65000;

// Paragraphs of ordinary words, so lines wrap and kerning pairs occur.
std::string SampleBytes(int32_t length = kTextLength) {
  const std::string words = "Waves of AVA type quickly over the lazy dog; ";
  std::string bytes;
  while (static_cast<int32_t>(bytes.size()) < length - 1) {
    bytes += words;
    if (bytes.size() % 700 < words.size()) bytes += '\r';
  }
  bytes.resize(length - 1);
  return bytes;
}

// Where the benchmarks type: 300 characters into the paragraph holding
// the text's middle, so texts of every length lay out the same tail of
// a paragraph per keystroke and differ only in what lies around it.
int32_t TypingPlace(const CPicText& text) {
  constexpr int32_t kIntoParagraph = 300;
  int32_t start = text.CharCount() / 2;
  while (start > 0 && text.chars[start - 1].code != kParagraphEnd) --start;
  return start + kIntoParagraph;
}

CPicText* NewSampleText(int32_t length = kTextLength) {
  auto* text = new CPicText();
  text->SetWidth(7200);
  text->InsertString(SampleBytes(length).c_str());
  text->EnsureLayout();
  return text;
}

void BM_LayoutWholeText(benchmark::State& state) {
  std::unique_ptr<CPicText> text(NewSampleText());
  for (auto _ : state) {
    text->ExtendDirtyRange(0, text->CharCount());
    text->EnsureLayout();
  }
  state.SetItemsProcessed(state.iterations() * text->CharCount());
}
BENCHMARK(BM_LayoutWholeText)->Unit(benchmark::kMillisecond);

// Typing without a change open: insertion and the incremental layout.
void BM_TypeCharacter(benchmark::State& state) {
  std::unique_ptr<CPicText> text(NewSampleText(static_cast<int32_t>(state.range(0))));
  const int32_t middle = TypingPlace(*text);
  int64_t typed = 0;
  for (auto _ : state) {
    if (text->CharCount() >= kMaxTextChars) {
      state.PauseTiming();
      text->SetSelection(middle, middle + static_cast<int32_t>(typed));
      text->DeleteSelection();
      text->EnsureLayout();
      typed = 0;
      state.ResumeTiming();
    }
    if (typed == 0) text->SetSelection(middle, middle);
    text->InsertString("x");
    text->EnsureLayout();
    ++typed;
  }
}
BENCHMARK(BM_TypeCharacter)->Arg(4000)->Arg(16000)->Arg(kTextLength)->Unit(benchmark::kMicrosecond);

// Typing as the view does it: each character a typing change of the
// page, joined into one undo step that saves what each one replaced.
void BM_TypeCharacterInPageChange(benchmark::State& state) {
  FakeApplication app;
  FakePageDocument doc;
  CDocumentPage page;
  page.Init(doc);
  CPicText* text = NewSampleText(static_cast<int32_t>(state.range(0)));
  page.root->InsertChild(text, InsertWhere::kFrontmost);
  const int32_t middle = TypingPlace(*text);
  int64_t typed = 0;
  for (auto _ : state) {
    // The joined step grows by an action each character: start over now
    // and then so memory stays bounded.
    if (typed == 300 || text->CharCount() >= kMaxTextChars) {
      state.PauseTiming();
      page.TrimUndo(0);
      text->SetSelection(middle, middle + static_cast<int32_t>(typed));
      text->DeleteSelection();
      text->EnsureLayout();
      typed = 0;
      state.ResumeTiming();
    }
    page.BeginChange(kChangeTyping);
    try {
      if (typed == 0) text->SetSelection(middle, middle);
      text->InsertString("x");
    } catch (...) {
      page.AbortChange(std::current_exception());
    }
    page.EndChange();
    ++typed;
  }
}
BENCHMARK(BM_TypeCharacterInPageChange)->Arg(4000)->Arg(16000)->Arg(kTextLength)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace penmoor
