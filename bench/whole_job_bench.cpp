// The whole job as someone converting a drawing runs it: a process that
// opens a saved drawing (a 50,000-edge grid, faces filled and every edge
// stroked) and writes it as a 1920 x 1080 PNG, timed from start to exit,
// with and without anti-aliasing; beside it rsvg-convert and, when it is
// installed, Inkscape turn the same drawing written as SVG (the paths our
// renderer draws, in device pixels) into the same PNG. A tool that is
// missing is skipped.
//
// This program is both sides of ours: run as
//   whole_job_bench --png DRAWING OUTPUT.png AA(0|1)
// it does the job once; otherwise it writes the two files and times each
// job as a child process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_documents.h"
#include "bench/device_capture.h"
#include "model/document/document_page.h"
#include "model/document/tablo_doc.h"

extern char** environ;

namespace penmoor {
namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr RECT kClip{0, 0, kWidth, kHeight};
constexpr int64_t kEdges = 50000;
constexpr int16_t kLineTwips = 12;

// The page's bounds stretched over the image.
Matrix ViewOf(const CTabloDoc& doc) {
  Matrix view;
  Matrix::RectToRect(doc.bounds, {0, kWidth, 0, kHeight}, view);
  return view;
}

PlanarMap& RootMap(CTabloDoc& doc) { return static_cast<CPicShape&>(*doc.firstPage->root).map; }

// ---- Our side: open, draw, write ------------------------------------------

int DrawingToPng(const char* drawing, const char* png, bool antiAlias) {
  CTabloDoc doc;
  if (!doc.OnOpenDocument(drawing)) {
    std::fprintf(stderr, "%s: %s\n", drawing, doc.LastError().c_str());
    return 1;
  }
  doc.firstPage->Acquire();
  std::vector<uint32_t> pixels(size_t{kWidth} * kHeight, 0xFFFFFF);
  DibSection dib{reinterpret_cast<uint8_t*>(pixels.data()), kWidth, kHeight, kWidth * 4, 32, nullptr, nullptr};
  CScanConverter converter(kClip, antiAlias, &dib);
  bench::ScanRenderer renderer(ViewOf(doc), converter, kClip);
  renderer.DrawShape(RootMap(doc));
  renderer.FlushRaster();
  const QImage image(reinterpret_cast<const uchar*>(pixels.data()), kWidth, kHeight, kWidth * 4, QImage::Format_RGB32);
  const bool saved = image.save(png, "PNG");
  doc.firstPage->Release();
  return saved ? 0 : 1;
}

// ---- The files ------------------------------------------------------------

void AppendPathData(std::ostream& out, const bench::DeviceOutline& o) {
  out << "M" << o.start.x << " " << o.start.y;
  for (const bench::DevicePiece& p : o.pieces) {
    if (p.curve)
      out << "Q" << p.control.x << " " << p.control.y << " " << p.end.x << " " << p.end.y;
    else
      out << "L" << p.end.x << " " << p.end.y;
  }
  if (o.closed) out << "Z";
}

std::string SvgColour(uint32_t colour) {  // 0xFF000000 | B << 16 | G << 8 | R
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
  return text;
}

void WriteSvg(const std::vector<bench::DeviceDraw>& draws, const std::filesystem::path& path) {
  std::ofstream out(path);
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" viewBox=\"0 0 " << kWidth << " " << kHeight << "\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  for (const bench::DeviceDraw& d : draws) {
    out << "<path d=\"";
    AppendPathData(out, d.outline);
    out << "\" fill=\"" << (d.fillColour ? SvgColour(*d.fillColour) : "none") << "\" fill-rule=\"evenodd\"";
    if (d.lineColour)
      out << " stroke=\"" << SvgColour(*d.lineColour) << "\" stroke-width=\"" << d.lineWidth
          << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    out << "/>\n";
  }
  out << "</svg>\n";
}

struct JobFiles {
  std::string drawing, svg;
  bool ok = false;
};

// Written once: the drawing through the document's own save, then the SVG
// from what our renderer draws of it.
const JobFiles& Files() {
  static const JobFiles files = [] {
    JobFiles f{BenchFile("grid-50k.pmr").string(), BenchFile("grid-50k.svg").string()};
    CTabloDoc doc;
    doc.OnNewDocument();
    doc.SetBounds(Rect{kGridOrigin.x, kGridOrigin.x + kGridExtent, kGridOrigin.y, kGridOrigin.y + kGridExtent});
    FillWithGrid(static_cast<CPicShape&>(*doc.firstPage->root), kEdges, kLineTwips);
    if (!doc.DoSave(f.drawing, true)) return f;
    bench::CaptureRenderer capture(ViewOf(doc), kClip);
    capture.DrawShape(RootMap(doc));
    WriteSvg(capture.draws, f.svg);
    f.ok = true;
    return f;
  }();
  return files;
}

// ---- Timing the jobs ------------------------------------------------------

// Runs a program to its end; its exit status, 127 when it cannot start.
int RunProcess(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  const int started = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (started != 0) return 127;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

enum Job { kOursAliased, kOursAntiAliased, kRsvg, kInkscape };

std::vector<std::string> CommandFor(int job, const JobFiles& f, const std::string& png) {
  switch (job) {
    case kOursAliased:
    case kOursAntiAliased:
      return {std::filesystem::read_symlink("/proc/self/exe").string(), "--png", f.drawing, png,
              job == kOursAntiAliased ? "1" : "0"};
    case kRsvg:
      return {"rsvg-convert", "-w", std::to_string(kWidth), "-h", std::to_string(kHeight), "-o", png, f.svg};
    default:
      return {"inkscape", "--export-type=png", "--export-filename=" + png, "-w", std::to_string(kWidth), "-h",
              std::to_string(kHeight), f.svg};
  }
}

void WholeJob(benchmark::State& state) {
  const JobFiles& f = Files();
  if (!f.ok) {
    state.SkipWithError("the drawing could not be written");
    return;
  }
  const int job = int(state.range(0));
  const std::string png = BenchFile("job-" + std::to_string(job) + ".png").string();
  const auto command = CommandFor(job, f, png);
  for (auto _ : state) {
    const int status = RunProcess(command);
    if (status == 127) {
      state.SkipWithError((command[0] + " is not installed").c_str());
      return;
    }
    if (status != 0) {
      state.SkipWithError((command[0] + " failed").c_str());
      return;
    }
  }
}

BENCHMARK(WholeJob)
    ->ArgName("job")  // 0 ours aliased, 1 ours anti-aliased, 2 rsvg-convert, 3 Inkscape
    ->DenseRange(kOursAliased, kInkscape)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace penmoor

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--png") == 0)
    return penmoor::DrawingToPng(argv[2], argv[3], std::strcmp(argv[4], "1") == 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
