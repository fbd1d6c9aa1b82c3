// Page Setup, Print and Print Preview of the drawing view. Printing takes
// the program's own PostScript to a queue that takes it as it stands,
// unless the "Disable Postscript" setting or the document's switch says
// no, or the sheets are only previewed; otherwise it draws through Qt.
#pragma once

#include <cstdint>

class QPrinter;
class QWidget;

namespace penmoor {

class CTabloDoc;
class CTabloView;

inline constexpr uint32_t kStrMarginsTooLarge = 103;

void RegisterPrintStrings();
void AddPrintCommands(CTabloView& view);

enum class PrintPath { kDriver, kPostScript };
// The path a job on printer would take.
PrintPath ChoosePrintPath(const CTabloDoc& doc, const QPrinter& printer, bool preview);

// Prints pages from..to (1-based) of doc on printer: the sheets of those
// pages, with the Printing note unless previewing. Margins leaving no
// room, a failed job: told to the user; false then and when cancelled.
bool PrintDrawing(CTabloDoc& doc, QPrinter& printer, int32_t fromPage, int32_t toPage, bool preview,
                  QWidget* parent);

void RunPageSetup(CTabloDoc& doc, QWidget* parent);
void RunPrint(CTabloDoc& doc, QWidget* parent);
void RunPrintPreview(CTabloDoc& doc, QWidget* parent);

}  // namespace penmoor
