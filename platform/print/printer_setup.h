// A document's printer choice on a QPrinter and back. A queue that is not
// there (or none named) prints on the default queue.
#pragma once

#include <optional>

#include "platform/print/printer_blocks.h"

class QPrinter;
class QPageLayout;
class QPageSize;

namespace penmoor {

struct PrintSettings;

// The queue a choice prints on: its own when the system has it, else
// the default queue (empty when there is none).
std::string ResolveQueue(const PrinterChoice& choice);
// The choice on the queue it resolves to, with that queue's default
// paper when it names none.
PrinterChoice CompleteChoice(PrinterChoice choice);
void ApplyChoice(const PrinterChoice& choice, QPrinter& printer);
PrinterChoice ChoiceOf(const QPrinter& printer);

QPageSize PageSizeOf(const PrinterChoice& choice);
// The whole sheet, turned as the choice prints it.
QPageLayout SheetLayoutOf(const PrinterChoice& choice);

struct PaperTwips {
  double width;
  double height;
};
// The sheet the choice prints on, turned as it prints; nothing when the
// system has no printer for it.
std::optional<PaperTwips> PrinterPaperTwips(const PrinterChoice& choice);
// Paper number, size and name of a page size.
void SetPaper(PrinterChoice& choice, const QPageSize& size);

// The document's blocks read as a choice (an empty choice when they are
// missing or unreadable), and a choice written into them.
PrinterChoice DocumentPrinter(const PrintSettings& settings);
void SetDocumentPrinter(PrintSettings& settings, const PrinterChoice& choice);

}  // namespace penmoor
