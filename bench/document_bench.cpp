// Opening and saving drawings of 1, 10, 100 and 1,000 pages, each page's
// root holding a grid of about 1,000 edges (924: the largest grid of at
// most 1,000). Opening reads only the record, so it should stay nearly
// flat as pages grow; the first page costs one page stream more. Save As
// of an opened document copies the streams of pages never loaded; a new
// document's save writes every page.
//
// Each size's file is written once, through the document's own save. The
// files live in a folder of the build tree.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "bench/bench_documents.h"
#include "model/document/document_page.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"

namespace penmoor {
namespace {

constexpr int64_t kEdgesPerPage = 1000;
constexpr int16_t kGridLineTwips = 20;

// A new document of pages pages, every one loaded and dirty.
std::unique_ptr<CTabloDoc> NewDocument(int pages) {
  auto doc = std::make_unique<CTabloDoc>();
  doc->OnNewDocument();
  CDocumentPage* last = doc->firstPage;
  FillWithGrid(static_cast<CPicShape&>(*last->root), kEdgesPerPage, kGridLineTwips);
  for (int i = 1; i < pages; ++i) {
    auto* page = new CDocumentPage();
    page->Init(*doc);
    FillWithGrid(static_cast<CPicShape&>(*page->root), kEdgesPerPage, kGridLineTwips);
    doc->InsertPageAfter(page, last);
    last = page;
  }
  return doc;
}

// The saved file of a document of that many pages, written on first use.
std::string SavedDocument(int pages) {
  static std::set<int> written;
  const std::string path = BenchFile("pages-" + std::to_string(pages) + ".pmr").string();
  if (written.insert(pages).second && !NewDocument(pages)->DoSave(path, true)) {
    written.erase(pages);
    return {};
  }
  return path;
}

// The saved file for the benchmark's page count, written before timing
// starts; empty (and the benchmark skipped) when it cannot be written.
std::string SavedPath(benchmark::State& state) {
  const std::string path = SavedDocument(static_cast<int>(state.range(0)));
  if (path.empty()) state.SkipWithError("the document could not be written");
  return path;
}

bool Open(benchmark::State& state, CTabloDoc& doc, const std::string& path) {
  if (doc.OnOpenDocument(path)) return true;
  state.SkipWithError(doc.LastError().c_str());
  return false;
}

// Every iteration after the first also frees the document opened before.
void BM_OpenDocument(benchmark::State& state) {
  const std::string path = SavedPath(state);
  if (path.empty()) return;
  CTabloDoc doc;
  for (auto _ : state) {
    if (!Open(state, doc, path)) return;
  }
}

void BM_OpenAndAcquireFirstPage(benchmark::State& state) {
  const std::string path = SavedPath(state);
  if (path.empty()) return;
  CTabloDoc doc;
  for (auto _ : state) {
    if (!Open(state, doc, path)) return;
    doc.firstPage->Acquire();
    if (doc.firstPage->loaded == 0) {
      state.SkipWithError("the first page did not load");
      return;
    }
    doc.firstPage->Release();
  }
}

// Alternates between two targets, so each save is a Save As to a file
// other than the one the document stands for.
void BM_SaveAsOpened(benchmark::State& state) {
  const std::string path = SavedPath(state);
  CTabloDoc doc;
  if (path.empty() || !Open(state, doc, path)) return;
  const std::string stem = "save-as-" + std::to_string(state.range(0));
  const std::string targets[] = {BenchFile(stem + "-a.pmr").string(), BenchFile(stem + "-b.pmr").string()};
  int next = 0;
  for (auto _ : state) {
    if (!doc.DoSave(targets[next], true)) {
      state.SkipWithError(doc.LastError().c_str());
      return;
    }
    next ^= 1;
  }
}

// Save Copy As, so the document stays new and every page is written each
// time.
void BM_SaveNewDocument(benchmark::State& state) {
  const std::unique_ptr<CTabloDoc> doc = NewDocument(static_cast<int>(state.range(0)));
  const std::string target = BenchFile("new-" + std::to_string(state.range(0)) + ".pmr").string();
  for (auto _ : state) {
    if (!doc->DoSave(target, false)) {
      state.SkipWithError(doc->LastError().c_str());
      return;
    }
  }
}

void PageCounts(benchmark::internal::Benchmark* b) {
  for (int pages : {1, 10, 100, 1000}) b->Arg(pages);
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_OpenDocument)->Apply(PageCounts);
BENCHMARK(BM_OpenAndAcquireFirstPage)->Apply(PageCounts);
BENCHMARK(BM_SaveAsOpened)->Apply(PageCounts);
BENCHMARK(BM_SaveNewDocument)->Apply(PageCounts);

}  // namespace
}  // namespace penmoor
