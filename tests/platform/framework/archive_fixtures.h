// Archive test fixtures: bytes in hex ("FF FF 01 00"), and small
// persistent classes: a Leaf holding one int32, and a Node holding a byte
// and two child objects. Every object a factory makes is kept in Made(),
// as the document's read-objects chain keeps them, so objects of a failed
// load are freed too.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/framework/archive.h"
#include "platform/framework/class_registry.h"
#include "platform/framework/persistent_object.h"
#include "platform/framework/runtime_class.h"

namespace penmoor {

using Bytes = std::vector<uint8_t>;

inline Bytes Hex(const std::string& text) {
  std::istringstream in(text);
  Bytes bytes;
  unsigned byte;
  while (in >> std::hex >> byte) bytes.push_back(static_cast<uint8_t>(byte));
  return bytes;
}

inline std::string HexOf(const Bytes& bytes) {
  std::string text;
  char cell[4];
  for (uint8_t b : bytes) {
    std::snprintf(cell, sizeof cell, text.empty() ? "%02X" : " %02X", b);
    text += cell;
  }
  return text;
}

inline std::vector<std::unique_ptr<PersistentObject>>& Made() {
  static std::vector<std::unique_ptr<PersistentObject>> made;
  return made;
}

template <class T>
PersistentObject* MakeTracked() {
  Made().push_back(std::make_unique<T>());
  return Made().back().get();
}

class Leaf : public PersistentObject {
 public:
  static const RuntimeClass kClass;

  explicit Leaf(int32_t v = 0) : value(v) {}
  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  void Serialize(Archive& archive) override {
    if (archive.IsStoring()) {
      archive.WriteI32(value);
    } else {
      value = archive.ReadI32();
    }
  }

  int32_t value;
};

class Node : public PersistentObject {
 public:
  static const RuntimeClass kClass;

  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  void Serialize(Archive& archive) override {
    if (archive.IsStoring()) {
      archive.WriteU8(mark);
      archive.WriteObject(first);
      archive.WriteObject(second);
    } else {
      mark = archive.ReadU8();
      first = archive.ReadObject();
      second = archive.ReadObject();
    }
  }

  uint8_t mark = 0;
  PersistentObject* first = nullptr;
  PersistentObject* second = nullptr;
};

// A Node is not a Leaf; a BigLeaf is one.
class BigLeaf : public Leaf {
 public:
  static const RuntimeClass kClass;
  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
};

inline const RuntimeClass Leaf::kClass{"Leaf", 1, MakeTracked<Leaf>, nullptr};
inline const RuntimeClass Node::kClass{"Node", 0, MakeTracked<Node>, nullptr};
inline const RuntimeClass BigLeaf::kClass{"BigLeaf", 1, MakeTracked<BigLeaf>, &Leaf::kClass};

inline const ClassRegistration kLeafRegistration{Leaf::kClass};
inline const ClassRegistration kNodeRegistration{Node::kClass};
inline const ClassRegistration kBigLeafRegistration{BigLeaf::kClass};

}  // namespace penmoor
