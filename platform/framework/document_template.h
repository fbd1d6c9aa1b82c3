// DocumentTemplate: what the documents of one kind share; here the titles
// of untitled documents ("Drawing1", "Drawing2", ...).
#pragma once

#include <string>
#include <utility>

namespace penmoor {

class Document;

class DocumentTemplate {
 public:
  explicit DocumentTemplate(std::string untitledBase) : untitledBase_(std::move(untitledBase)) {}

  // Titles the document with the next untitled number, which advances.
  void SetDefaultTitle(Document& document);
  int UntitledCount() const { return untitledCount_; }

 private:
  std::string untitledBase_;
  int untitledCount_ = 0;
};

}  // namespace penmoor
