// Pages of PostScript and PDF files rendered by the test tools into RGB
// pictures: Ghostscript for PostScript, pdftoppm for PDF. One tool call
// renders every page of a file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/pnm_tools.h"

namespace penmoor {

// Every page of file at dpi, in order; empty when the tool failed.
inline std::vector<RgbPicture> RenderPostScriptPages(const std::filesystem::path& file,
                                                     const std::filesystem::path& folder, int dpi) {
  const std::string stem = (folder / file.stem()).string();
  RunTool("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r" + std::to_string(dpi) + " -sOutputFile=" + stem +
          "-%d.png " + file.string() + " && for f in " + stem + "-*.png; do pngtopnm \"$f\" > \"${f%.png}.ppm\"; done");
  std::vector<RgbPicture> pages;
  for (int n = 1;; ++n) {
    RgbPicture page = ReadPpm(stem + "-" + std::to_string(n) + ".ppm");
    if (page.width == 0) return pages;
    pages.push_back(std::move(page));
  }
}

inline std::vector<RgbPicture> RenderPdfPages(const std::filesystem::path& file, const std::filesystem::path& folder,
                                              int dpi) {
  const std::string stem = (folder / file.stem()).string() + "-pdf";
  RunTool("pdftoppm -r " + std::to_string(dpi) + " " + file.string() + " " + stem);
  std::vector<RgbPicture> pages;
  for (int n = 1;; ++n) {
    // pdftoppm numbers pages without padding below ten pages.
    RgbPicture page = ReadPpm(stem + "-" + std::to_string(n) + ".ppm");
    if (page.width == 0) return pages;
    pages.push_back(std::move(page));
  }
}

}  // namespace penmoor
