// The drawing's own format of copied objects, a flat archive:
//
//   uint8 flag (1: the receiver makes the objects black and white)
//   the objects, back to front, each as an archived object
//   a null object
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace penmoor {

class CDocumentPage;
class CPicObj;
class CPicShape;
class CTabloDoc;
class CTabloView;

// Written when asked: what a reader later gets cannot change with the
// drawing. page: where embedded items of the objects belong.
std::vector<uint8_t> WritePictureData(const std::vector<CPicObj*>& objects, bool removeColor, CTabloDoc* doc,
                                      CDocumentPage* page);

// The selected children of the group, back to front.
std::vector<CPicObj*> SelectedChildren(const CPicObj& group);

// Adds the objects frontmost and selected to the view's edited group,
// black and white when the flag says so. Runs inside the caller's change
// of the view's page; damaged data throws the archive's error, and the
// aborted change removes what was read.
void ReadPictureData(CTabloView& view, const std::vector<uint8_t>& bytes);

// The objects of written data in a group of their own, on no page, for
// the pictures offered beside them (black and white when the flag says
// so); null when the data cannot be read. Outside any change of a page.
std::unique_ptr<CPicShape> ReadPictureSnapshot(const std::vector<uint8_t>& bytes, CTabloDoc* doc,
                                               CDocumentPage* page);

}  // namespace penmoor
