/*
 * Carries text between a drawing and the clipboard in two forms, styled runs and plain UTF-8.
 * AddTextFormats writes both from one selection; each reader passes IntoText a function that
 * inserts its form, and IntoText chooses the text to receive it. Characters inside a text are
 * single Latin-1 bytes, so plain text is converted in both directions.
 */
#include "editing/clipboard/text_data.h"

#include <QString>
#include <algorithm>
#include <functional>
#include <string>

#include "editing/clipboard/clipboard_formats.h"
#include "editing/view/tablo_view.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "platform/clipboard/mime_bridge.h"
#include "platform/framework/archive.h"
#include "platform/framework/memory_stream.h"

namespace penmoor {
namespace {

// The text to receive what is read: the edited one, its selection gone,
// or a new one, frontmost and selected.
void IntoText(CTabloView& view, const std::function<void(CPicText&)>& insert) {
  if (auto* edited = dynamic_cast<CPicText*>(view.EditedText())) {
    view.UpdateTextHighlight(kHideCaret);
    edited->DeleteSelection();
    insert(*edited);
    return;
  }
  CPicShape* group = view.EditedShape();
  if (group == nullptr) return;
  auto* text = new CPicText();
  // In the group before anything is inserted, so if the insertion throws, the caller's aborted
  // change finds the new text there and can remove it.
  group->InsertChild(text, InsertWhere::kFrontmost);
  insert(*text);
  text->SetSelected(true);
}

// One byte a character: what a text cannot hold becomes '?'.
std::string TextBytes(const std::vector<uint8_t>& utf8) {
  // The bytes a, b, 0, c give "ab"; without a 0 the search ends at the end of the data and all of
  // it is decoded.
  const auto end = std::find(utf8.begin(), utf8.end(), uint8_t{0});
  const QString decoded =
      QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), static_cast<qsizetype>(end - utf8.begin()));
  std::string bytes;
  bytes.reserve(static_cast<size_t>(decoded.size()));
  // U+00E9 is kept as the byte 0xE9, while U+20AC becomes '?'. The loop runs over UTF-16 units, so
  // a character above U+FFFF gives two question marks.
  for (QChar c : decoded) bytes.push_back(c.unicode() < 0x100 ? static_cast<char>(c.unicode()) : '?');
  return bytes;
}

}  // namespace

void AddTextFormats(const CPicText& text, DataObject& data) {
  MemoryStream stream;
  Archive runs(stream, Archive::Mode::kStore);
  text.WriteSelectionRuns(runs);
  runs.Close();
  data.Set(kFormattedTextFormat, stream.Bytes());
  std::string bytes;
  text.GetText(bytes, true);
  // The counterpart of TextBytes: the byte 0xE9 is read as U+00E9 and goes out as the two UTF-8
  // bytes C3 A9.
  const QByteArray utf8 = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).toUtf8();
  data.Set(kUtf8TextFormat, std::vector<uint8_t>(utf8.begin(), utf8.end()));
}

void ReadFormattedText(CTabloView& view, const std::vector<uint8_t>& bytes) {
  IntoText(view, [&bytes](CPicText& text) {
    MemoryStream stream(bytes);
    Archive runs(stream, Archive::Mode::kLoad);
    text.PasteRuns(runs);
  });
}

void ReadPlainText(CTabloView& view, const std::vector<uint8_t>& bytes) {
  const std::string text = TextBytes(bytes);
  IntoText(view, [&text](CPicText& into) { into.InsertString(text.c_str()); });
}

}  // namespace penmoor
