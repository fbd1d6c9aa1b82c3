// CPicText: a block of styled characters laid out in a frame and placed
// in its parent by a matrix. The frame's left and right fix the wrapping
// width (or follow the widest paragraph with auto width); its top is
// where the first line starts and its bottom follows the text.
//
// Layout is a cache of the characters: edits mark a character range
// dirty and every query, draw or hit test first brings the layout up to
// date (EnsureLayout). Only the dirty range is measured again, and lines
// whose range, edges and baseline did not change keep their layout.
//
// Every editing operation records undo and marks the object changed; the
// caller opens the page change around it.
//
// Index of the sources:
//   pic_text.cpp           life, bounds, transform, commit
//   text_layout*.cpp       measuring, line breaking, alignment, queries
//   text_selection.cpp     selection and caret moves
//   text_edit.cpp          insertion, deletion, text out
//   pic_text_styles.cpp    the style table and restyling
//   pic_text_frame.cpp     width, auto width, anchoring
//   pic_text_undo.cpp      the text's undo action
//   text_runs.cpp          the stored runs and the object's record
//   pic_text_draw.cpp, pic_text_hit.cpp, text_highlight.cpp
//   text_erase.cpp         erasing the characters under an eraser's stroke
//   glyph_*.cpp            glyph outlines and the probes that test them
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "model/objects/pic_obj.h"
#include "model/text/gap_buffer.h"
#include "model/text/measured_font.h"
#include "model/text/text_records.h"
#include "model/text/text_style.h"

namespace penmoor {

class ByteArchive;
class CPicTextUndo;
struct PlanarMap;

enum class CaretMove : uint8_t {
  kUp = 0,
  kLeft = 1,
  kRight = 2,
  kDown = 3,
  kLineStart = 4,
  kLineEnd = 5,
  kTextStart = 6,
  kTextEnd = 7,
};

// MoveAnchorTo's flags: which point of the frame goes to the given point.
inline constexpr uint32_t kAnchorRight = 0x02;
inline constexpr uint32_t kAnchorCentre = 0x06;
inline constexpr uint32_t kAnchorLineBottom = 0x08;
inline constexpr uint32_t kAnchorBaseline = 0x18;

// The box's handle that sets the frame's width: its top-right corner.
inline constexpr uint16_t kFrameWidthHandle = 2;

// The caret or selection outline in device pixels: a polygon filled with
// the alternate (even-odd) rule.
struct HighlightRegion {
  std::vector<Point> points;
};

class CPicText : public CPicObj {
 public:
  static const RuntimeClass kClass;

  // A two-inch square frame holding one paragraph mark in the default style.
  CPicText();

  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  // The object part, then uint8 0, the matrix, the frame, uint8 auto
  // width and the runs of every character but the last paragraph mark.
  void Serialize(Archive& archive) override;

  void GetBounds(Rect& bounds, bool geometryOnly) const override;
  void Draw(CRenderer& renderer) const override;
  void Transform(const Matrix& m) override;
  bool HitTest(ObjectHitQuery& query) const override;
  // Hands out the area the layout changes touched.
  void FinishChange(ChangedAreas& areas) override;
  int16_t ClassifyAgainst(const Path& region) const override;
  bool GetMatrix(Matrix& out) const override;

  // ---- Layout queries (text space unless said otherwise). ----
  void EnsureLayout() const;
  // The line holding the character (the last line past the end); top is
  // where that line starts.
  int32_t FindLineAt(int32_t index, int32_t& top) const;
  int32_t LineAtY(int32_t y) const;
  // The first character whose left half lies beyond x, never past the
  // line's last character.
  int32_t CharAtX(int32_t line, int32_t x) const;
  int32_t CaretX(int32_t index) const;
  // A document point to the character under it; 0 without lines.
  int32_t CharAtPoint(const Point& documentPoint) const;
  // The width handle (the box's top-right corner) in the document.
  void GetFrameHandlePoint(Point& out) const;
  // The lines' extent of [first, end), widened by the characters' ink and
  // advances, united into out.
  void UnionCharBounds(int32_t first, int32_t end, Rect& out) const;
  void ExtendDirtyRange(int32_t first, int32_t end);
  // Marks the range (widened to the end of its line) for layout and its
  // present ink for repainting.
  void InvalidateRange(int32_t first, int32_t end);

  // ---- Selection and caret. ----
  // Orders and clamps to the characters before the last paragraph mark.
  void SetSelection(int32_t a, int32_t b);
  void GetSelection(int32_t& start, int32_t& end) const;
  void ExtendSelection(int32_t index, bool byWord);
  void SelectWord(int32_t a, int32_t b);
  static bool IsWordBreakChar(uint16_t code);
  void MoveCaret(CaretMove move, bool extend);
  bool IsBlank() const;

  // ---- Text. ----
  // Inserts at the caret with one style; false when the text would pass
  // kMaxTextChars or memory runs out (nothing is inserted then).
  bool InsertChars(const uint16_t* codes, int32_t n, int32_t style);
  // Decodes bytes (a lead byte and the byte after it form one code);
  // false when some could not be inserted.
  bool InsertBytes(const uint8_t* bytes, int32_t length, int32_t style);
  // In the style current at the caret.
  void InsertString(const char* text);
  void SetText(const char* text);
  void DeleteSelection();
  // The selection, or all but the last paragraph mark; double-byte codes
  // as lead then trail byte.
  void GetText(std::string& out, bool selectionOnly) const;

  // ---- Text runs (the stored form of characters). ----
  void WriteRuns(ByteArchive& archive, int32_t first, int32_t count) const;
  // Inserts the runs at the caret. Damaged runs throw the archive's error.
  void ReadRuns(ByteArchive& archive);
  void WriteSelectionRuns(ByteArchive& archive) const;
  void PasteRuns(ByteArchive& archive);

  // ---- Styles. ----
  // An equal style in use, else a free or new slot; 0 when the table is full.
  int32_t FindOrAddStyle(const TextStyle& style);
  void MarkStylesInUse();
  void GetCharStyle(int32_t index, TextStyle& out) const;
  // The style at the caret or of the range's first character, and the
  // attributes the whole range shares.
  TextStyleMask GetCurrentStyle(TextStyle& out, bool atSelection) const;
  void ApplyStyleToRange(const TextStyle& style, TextStyleMask mask, int32_t first, int32_t end);
  // The pending style's index when a caret took the style, else -1.
  int32_t ApplyStyle(const TextStyle& style, TextStyleMask mask, bool toSelection);

  // ---- Frame and placement. ----
  void SetWidth(int32_t width);
  void SetAutoWidth(bool on);
  void MoveAnchorTo(const Point& documentPoint, uint32_t anchorFlags);

  // ---- Undo and the highlight. ----
  using CPicObj::RecordUndo;
  // At most one action without and one with the whole text per part of a
  // step (joined typing makes a part per keystroke).
  void RecordUndo(bool withText);
  void BuildHighlightRegion(CRenderer& renderer, HighlightRegion& out) const;

  // ---- Erasing. ----
  // Deletes the characters under the filled faces of paint (an eraser's
  // stroke in the parent's map units): those whose boxes lie inside, and
  // of those whose boxes it crosses, the ones whose glyphs it covers.
  void EraseUnder(PlanarMap& paint);

  int32_t CharCount() const { return static_cast<int32_t>(chars.size()); }
  int32_t LineCount() const { return static_cast<int32_t>(lines.size()); }
  // The style of a character.
  const TextStyle& StyleOf(int32_t index) const { return styles[chars[index].style]; }

  Matrix matrix;  // text space to the parent's
  Rect frame;
  Rect box;        // the frame grown by kTextBoxMargin
  Rect inkBounds;  // the lines' ink and the box
  bool autoWidth = false;
  int32_t selStart = 0;
  int32_t selEnd = 0;
  int32_t anchor = 0;  // the fixed end while the selection is extended
  int32_t undoStamp = 0;      // the change serial of the last action recorded
  int32_t undoTextStamp = 0;  // and of the last one with the text
  bool layoutPending = false;
  int32_t dirtyFirst = -1;  // characters to lay out again; -1, -1 for none
  int32_t dirtyEnd = -1;
  Rect dirtyRect;  // document area to repaint, handed out by FinishChange
  // The frame the lines were laid out in.
  Rect laidFrame{};
  int32_t pendingStyle = -1;  // style of the next typed characters; -1 none
  int32_t desiredX = kNoDesiredX;
  std::vector<TextStyle> styles;  // a slot is used while kStyleInUse is set
  GapBuffer<TextChar> chars;      // always ends with kParagraphEnd
  std::vector<TextLine> lines;

 private:
  // Layout with the dirty state; the const entry points call it through
  // EnsureLayout.
  void Layout();
  void MeasureChars();
  void FitAutoWidth();
  void LayoutLines();
  // The first line to break again; -1 when the last layout no longer
  // holds (a new frame, no lines yet), so every line is.
  int32_t FirstLineToBreak() const;
  struct LineBreak {
    int32_t count;
    int32_t left;
    int32_t right;
  };
  LineBreak BreakLine(int32_t start, const TextStyle& paragraph) const;
  // line holds the line's previous layout when reused.
  void LayoutLine(TextLine& line, int32_t start, const LineBreak& room, int32_t top, bool reused,
                  const TextStyle& paragraph);
  void PlaceLine(TextLine& line, const LineBreak& room, uint8_t alignment);
  // Without bringing the layout up to date.
  int32_t LineHolding(int32_t index) const;
  int32_t LineTop(int32_t lineIndex) const;
  void RangeBounds(int32_t first, int32_t end, Rect& out) const;
  int32_t PenX(const TextLine& line, int32_t index) const;
  // A rectangle of text space into dirtyRect.
  void AddDirty(const Rect& textArea);
  void AddDirtyStrip(int32_t x1, int32_t x2, int32_t y1, int32_t y2);
  void AddRangeInkToDirty(int32_t first, int32_t end);

  // Edits without undo and without marking.
  bool InsertCharsAt(int32_t at, const uint16_t* codes, int32_t n, int32_t style);
  void ShiftRangesForInsert(int32_t at, int32_t n);
  void ShiftRangesForDelete(int32_t first, int32_t end);
  // The characters [first, end) are about to become count characters:
  // records them for undo (see RecordTextChange) and marks the change.
  void PrepareEdit(int32_t first, int32_t end, int32_t count);
  // The part's text action: the replaced characters only, so typing into
  // a long text saves what each keystroke replaced, not the whole text.
  // Changes of one part that follow each other on the spot widen one
  // action; others add one. Throws MemoryException.
  void RecordTextChange(int32_t first, int32_t end, int32_t count);
  // The count characters just recorded as inserted did not go in.
  void ForgetInsertion(int32_t count);
  int32_t ParagraphStart(int32_t index) const;
  int32_t ParagraphEnd(int32_t index) const;

  MeasuredFontCache fonts_;
  // The text action of part undoTextStamp that holds replaced characters
  // only; null when that part saved the whole text (or needed nothing).
  CPicTextUndo* openTextChange_ = nullptr;
  friend class CPicTextUndo;
};

}  // namespace penmoor
