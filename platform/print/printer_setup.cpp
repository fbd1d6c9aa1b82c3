/*
 * Translates between the stored PrinterChoice and Qt's printer, page size and layout types. A
 * choice usually starts in DocumentPrinter, is filled in by CompleteChoice and reaches a QPrinter
 * through ApplyChoice; ChoiceOf and SetDocumentPrinter lead the way back. PageSizeOf and SetPaper
 * share one table of paper numbers, so a listed paper survives the round trip by number.
 */
#include "platform/print/printer_setup.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <array>

#include "model/document/print_settings.h"

namespace penmoor {
namespace {

struct StandardPaper {
  int16_t number;
  QPageSize::PageSizeId id;
};

// Searched by number in PageSizeOf and by id in SetPaper, so both columns must stay free of
// duplicates.
constexpr std::array<StandardPaper, 10> kStandardPapers{{
    {1, QPageSize::Letter},
    {3, QPageSize::Tabloid},
    {5, QPageSize::Legal},
    {7, QPageSize::Executive},
    {8, QPageSize::A3},
    {9, QPageSize::A4},
    {11, QPageSize::A5},
    {13, QPageSize::B5},
    {20, QPageSize::Envelope10},
    {27, QPageSize::EnvelopeDL},
}};

constexpr double kTenthsPerMillimetre = 10;

}  // namespace

std::string ResolveQueue(const PrinterChoice& choice) {
  const QString queue = QString::fromStdString(choice.queue);
  if (!queue.isEmpty() && QPrinterInfo::availablePrinterNames().contains(queue)) return choice.queue;
  return QPrinterInfo::defaultPrinterName().toStdString();
}

// A listed number wins over the stored size; then the size counts if both sides are positive, and
// Letter is the last resort. A width of 2100 and length of 2970 make 210 x 297 mm.
QPageSize PageSizeOf(const PrinterChoice& choice) {
  for (const StandardPaper& paper : kStandardPapers) {
    if (paper.number == choice.paper) return QPageSize(paper.id);
  }
  if (choice.paperWidth > 0 && choice.paperLength > 0) {
    const QSizeF size(choice.paperWidth / kTenthsPerMillimetre, choice.paperLength / kTenthsPerMillimetre);
    return QPageSize(size, QPageSize::Millimeter, QString::fromStdString(choice.paperName));
  }
  return QPageSize(QPageSize::Letter);
}

void SetPaper(PrinterChoice& choice, const QPageSize& size) {
  choice.paper = kPaperUser;
  for (const StandardPaper& paper : kStandardPapers) {
    if (paper.id == size.id()) choice.paper = paper.number;
  }
  const QSizeF millimetres = size.size(QPageSize::Millimeter);
  // Adding 0.5 rounds to the nearest tenth, so Letter's 215.9 mm is stored as 2159 even if the
  // product falls a hair short.
  choice.paperWidth = static_cast<int16_t>(millimetres.width() * kTenthsPerMillimetre + 0.5);
  choice.paperLength = static_cast<int16_t>(millimetres.height() * kTenthsPerMillimetre + 0.5);
  choice.paperName = size.key().toStdString();
}

PrinterChoice CompleteChoice(PrinterChoice choice) {
  // The queue is settled first, because the default paper below is asked of that queue.
  choice.queue = ResolveQueue(choice);
  if (choice.paper == kPaperUser && (choice.paperWidth <= 0 || choice.paperLength <= 0)) {
    const QPageSize size = QPrinterInfo::printerInfo(QString::fromStdString(choice.queue)).defaultPageSize();
    SetPaper(choice, size.isValid() ? size : QPageSize(QPageSize::Letter));
  }
  return choice;
}

QPageLayout SheetLayoutOf(const PrinterChoice& choice) {
  const QPageLayout::Orientation turn =
      choice.orientation == kOrientLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  // Zero margins, so the layout covers the whole sheet.
  return QPageLayout(PageSizeOf(choice), turn, QMarginsF());
}

std::optional<PaperTwips> PrinterPaperTwips(const PrinterChoice& choice) {
  const PrinterChoice complete = CompleteChoice(choice);
  if (complete.queue.empty()) return std::nullopt;
  const QRectF points = SheetLayoutOf(complete).fullRect(QPageLayout::Point);
  constexpr double kTwipsPerPoint = 20;
  // A Letter sheet of 612 x 792 points gives 12240 x 15840 twips, with the sides swapped in
  // landscape.
  return PaperTwips{points.width() * kTwipsPerPoint, points.height() * kTwipsPerPoint};
}

// The paper source is not set here: MakeQueueDriverSurface takes it separately and puts it in the
// job request. When no queue resolves, the printer's name is left as it is.
void ApplyChoice(const PrinterChoice& choice, QPrinter& printer) {
  const std::string queue = ResolveQueue(choice);
  if (!queue.empty()) printer.setPrinterName(QString::fromStdString(queue));
  printer.setPageSize(PageSizeOf(choice));
  printer.setPageOrientation(choice.orientation == kOrientLandscape ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
  printer.setCopyCount(std::max<int>(1, choice.copies));
}

PrinterChoice ChoiceOf(const QPrinter& printer) {
  PrinterChoice choice;
  choice.queue = printer.printerName().toStdString();
  SetPaper(choice, printer.pageLayout().pageSize());
  choice.orientation =
      printer.pageLayout().orientation() == QPageLayout::Landscape ? kOrientLandscape : kOrientPortrait;
  // Clamped before narrowing to 16 bits: 40000 copies become 32767 instead of wrapping negative.
  choice.copies = static_cast<int16_t>(std::clamp(printer.copyCount(), 1, int{INT16_MAX}));
  return choice;
}

PrinterChoice DocumentPrinter(const PrintSettings& settings) {
  return DecodePrinterBlocks(settings.devMode, settings.devNames).value_or(PrinterChoice{});
}

// Both blocks are written together, since DecodePrinterBlocks yields nothing when either one is
// too short.
void SetDocumentPrinter(PrintSettings& settings, const PrinterChoice& choice) {
  settings.devMode = EncodeDevMode(choice);
  settings.devNames = EncodeDevNames(choice);
}

}  // namespace penmoor
