// PostScript output and the font map:
//   page: the 50,000-edge grid map (faces filled, every edge stroked) as
//         PostScript from our renderer, against cairo's PostScript surface
//         given the same paths in device units (captured once); both
//         write to a sink that only counts the bytes;
//   fonts: building the font map (fontconfig's list, then each face's
//         "name" table through FreeType) against fontconfig listing the
//         same faces with the PostScript names it keeps in its cache.
#include <benchmark/benchmark.h>
#include <cairo-ps.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <string_view>

#include "bench/bench_maps.h"
#include "bench/cairo_outline.h"
#include "bench/device_capture.h"
#include "platform/fonts/installed_styles.h"
#include "render/postscript/font_map.h"
#include "render/postscript/postscript_renderer.h"

namespace penmoor {
namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr RECT kPageClip{0, 0, kWidth, kHeight};

// Everything that the two page benchmarks need but must not time is made in the constructor. A
// grid that fails to load aborts the program, since there is no state here to report an error
// through.
struct GridPage {
  GridPage() {
    if (LoadGridMap(map, CellsForEdges(50000), 12, styles) != 0) std::abort();
    // Rectangles list both x limits, then both y limits. The square grid is stretched over the
    // 1920 x 1080 page, so x and y scales differ. The view must be set before the capture below,
    // which takes it to get device pixels.
    Matrix::RectToRect({kGridOrigin.x, kGridOrigin.x + kGridExtent, kGridOrigin.y, kGridOrigin.y + kGridExtent},
                       {0, kWidth, 0, kHeight}, view);
    bench::CaptureRenderer capture(view, kPageClip);
    capture.DrawShape(map);
    device = std::move(capture.draws);
  }
  PlanarMap map;
  GridStyles styles;
  Matrix view;
  std::vector<bench::DeviceDraw> device;
};

// The page is built on the first call and shared afterwards. Both callers fetch it before their
// timing loop, so the building is never measured.
GridPage& Page() {
  static GridPage page;
  return page;
}

void OurPostScript(benchmark::State& state) {
  GridPage& page = Page();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // A new renderer per iteration puts its set-up and tear-down inside the timing, as the cairo
    // loop does with its surface.
    CPostScriptRenderer ps;
    ps.flagsA |= RenderFlagsA::FullDrawing;
    // The sink holds a reference to bytes, which therefore lives outside the loop. The sum runs
    // over all iterations, and the kB counter divides it by their number.
    ps.SetOutput([&bytes](std::string_view text) { bytes += text.size(); });
    ps.ConcatMatrix(page.view);
    ps.SetClipRect(kGridPageBounds);
    ps.DrawShape(page.map);
  }
  state.counters["paths"] = double(page.device.size());
  state.counters["kB"] = double(bytes) / 1024 / double(state.iterations());
}

// The closure is the caller's byte counter. Any status but success would put the cairo surface
// into an error state.
cairo_status_t CountBytes(void* closure, const unsigned char*, unsigned int length) {
  *static_cast<std::size_t*>(closure) += length;
  return CAIRO_STATUS_SUCCESS;
}

void CairoPostScript(benchmark::State& state) {
  const GridPage& page = Page();
  std::size_t bytes = 0;
  for (auto _ : state) {
    cairo_surface_t* surface = cairo_ps_surface_create_for_stream(CountBytes, &bytes, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const bench::DeviceDraw& d : page.device) {
      // A draw with a fill but no line leaves its path behind, because the fill preserves it.
      // Without this call that outline would be drawn again with the next one.
      cairo_new_path(cr);
      bench::CairoAppend(cr, d.outline);
      if (d.fillColour) {
        cairo_set_source_rgb(cr, bench::Channel(*d.fillColour, 0), bench::Channel(*d.fillColour, 8),
                             bench::Channel(*d.fillColour, 16));
        cairo_fill_preserve(cr);
      }
      if (d.lineColour) {
        cairo_set_source_rgb(cr, bench::Channel(*d.lineColour, 0), bench::Channel(*d.lineColour, 8),
                             bench::Channel(*d.lineColour, 16));
        cairo_set_line_width(cr, d.lineWidth);
        cairo_stroke(cr);
      }
    }
    cairo_destroy(cr);
    // Finishing makes cairo write out what it still holds, so the whole document is counted and
    // timed within its own iteration.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
  }
  state.counters["paths"] = double(page.device.size());
  state.counters["kB"] = double(bytes) / 1024 / double(state.iterations());
}

void BuildFontMap(benchmark::State& state) {
  std::size_t entries = 0;
  for (auto _ : state) {
    FontMap map;
    map.AddInstalledFonts(ScalableFontStyles());
    entries = map.Entries().size();
  }
  state.counters["faces"] = double(entries);
}

void FontconfigNames(benchmark::State& state) {
  // Loading the configuration here keeps it out of the loop below.
  FcInit();
  int faces = 0;
  for (auto _ : state) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // File and index keep faces apart, as fontconfig merges entries that agree in all the
    // properties asked for.
    FcObjectSet* objects =
        FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_FILE, FC_INDEX, FC_POSTSCRIPT_NAME, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    faces = fonts ? fonts->nfont : 0;
    for (int i = 0; i < faces; ++i) {
      FcChar8* name = nullptr;
      // The string belongs to the pattern, so it is not freed here and is valid only until the
      // font set is destroyed. A face without the property leaves name null.
      FcPatternGetString(fonts->fonts[i], FC_POSTSCRIPT_NAME, 0, &name);
      benchmark::DoNotOptimize(name);
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
  }
  state.counters["faces"] = double(faces);
}

BENCHMARK(OurPostScript)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoPostScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildFontMap)->Unit(benchmark::kMillisecond);
BENCHMARK(FontconfigNames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
