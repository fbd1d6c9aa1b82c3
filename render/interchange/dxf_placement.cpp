/*
 * Composes insert maps and walks the drawing depth first. Visit hands plain entities to the
 * visitor and inserts to Insert, which calls Visit again for each copy with the copy's map put
 * before the current one. The list of open blocks, the depth limit and the entity budget are
 * shared by the whole walk and bound it. A refused insert is counted and the walk goes on; only a
 * spent budget ends it, by false passed up through every level.
 */
#include "render/interchange/dxf_placement.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace penmoor {

DxfAffine DxfAffine::After(const DxfAffine& f) const {
  return {a * f.a + c * f.b, b * f.a + d * f.b, a * f.c + c * f.d, b * f.c + d * f.d,
          a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty};
}

DxfAffine InsertAffine(const DxfEntity& insert, const DxfBlock& block, int32_t column, int32_t row) {
  const double radians = std::fmod(insert.r50, 360.0) * std::numbers::pi / 180;
  const double cs = std::cos(radians), sn = std::sin(radians);
  // Scaled about the base point, then moved by the copy's spacing (not
  // scaled), turned, and put at the insertion point.
  const double sx = insert.r41, sy = insert.r42;
  // With column 2, spacing 10, scale 3 and base x 1 this is 20 - 3 = 17, so the base point lands
  // at 3 * 1 + 17 = 20, the copy's unscaled offset.
  const double ox = column * insert.r44 - sx * block.baseX;
  const double oy = row * insert.r45 - sy * block.baseY;
  return {cs * sx, sn * sx, -sn * sy, cs * sy, cs * ox - sn * oy + insert.x, sn * ox + cs * oy + insert.y};
}

namespace {

class DxfWalk {
 public:
  DxfWalk(const DxfDocument& doc, int32_t maxDepth, DxfVisitor& visitor)
      : doc_(doc), maxDepth_(maxDepth), visitor_(visitor) {}

  DxfWalkReport Run() {
    Visit(doc_.entities, DxfAffine{});
    return report_;
  }

 private:
  // False once the budget is spent.
  bool Spend() {
    if (++visited_ <= kDxfEntityBudget) return true;
    report_.overBudget = true;
    return false;
  }

  bool Visit(const std::vector<DxfEntity>& entities, const DxfAffine& m) {
    for (const DxfEntity& e : entities) {
      if (!Spend()) return false;
      if (e.kind != DxfKind::kInsert) {
        visitor_.Entity(e, m);
      } else if (!Insert(e, m)) {
        return false;
      }
    }
    return true;
  }

  bool Insert(const DxfEntity& insert, const DxfAffine& m) {
    const auto found = doc_.blocks.find(insert.name);
    if (found == doc_.blocks.end()) {
      ++report_.unknownBlocks;
      return true;
    }
    // Catches a block that comes back through others too, such as A holding B holding A.
    for (const std::string* open : open_) {
      if (*open == insert.name) {
        ++report_.selfInserts;
        return true;
      }
    }
    if (static_cast<int32_t>(open_.size()) >= maxDepth_) {
      ++report_.tooDeep;
      return true;
    }
    // The keys can be pointed to because the document stays unchanged during the walk.
    open_.push_back(&found->first);
    visitor_.BeginInsert();
    bool more = true;
    for (int32_t row = 0; more && row < std::max<int32_t>(insert.i71, 1); ++row)
      for (int32_t column = 0; more && column < std::max<int32_t>(insert.flags, 1); ++column)
        more = Spend() && Visit(found->second.entities, m.After(InsertAffine(insert, found->second, column, row)));
    // Reached even when the budget ran out, so each BeginInsert gets its EndInsert.
    visitor_.EndInsert();
    open_.pop_back();
    return more;
  }

  const DxfDocument& doc_;
  const int32_t maxDepth_;
  DxfVisitor& visitor_;
  std::vector<const std::string*> open_;  // blocks being inserted, outermost first
  int64_t visited_ = 0;
  DxfWalkReport report_;
};

}  // namespace

DxfWalkReport WalkDxfDrawing(const DxfDocument& doc, int32_t maxDepth, DxfVisitor& visitor) {
  return DxfWalk(doc, maxDepth, visitor).Run();
}

}  // namespace penmoor
