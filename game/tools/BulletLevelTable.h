#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/ToolLevel.h"

namespace grumo {

using namespace eng;

// What every level component of a tool shares (CBulletLevelDamage,
// CBulletLevelThrowPower, ...): a table with one entry per tool level, the
// level read at creation from the saved level of the tool's CBulletCommon,
// and the level's entry taken into a result. A level component names its
// table and its result and says where the result goes:
//
//   class CBulletLevelExplosion : public BulletLevelTable<CBulletLevelExplosion, int> {
//     static constexpr const char* kTable = "_explosionDamages";   // the table's content name
//     std::vector<int> _explosionDamages;                          // the table
//     int _explosionDamage = 0;                                    // the result
//     const std::vector<int>& Entries() const { return _explosionDamages; }
//     int* Result(CBulletCommon*) { return &_explosionDamage; }    // null: no result this time
//     static void Reflect(TypeBuilder<C>& t) { ReflectLevel(t, &C::_explosionDamages).field(...); }
//   };
//
// Its tool is the CBulletCommon of the same object unless the class says
// otherwise (ToolCommon). `_toolIndex` reads that tool's index; content does
// not repeat it (a table read from a template without building it has no
// tool: read the index from the template's CBulletCommon).
template <class D, class Entry>
class BulletLevelTable : public Component {
 public:
  int toolLevel = 0;

  void Awake() override {
    CBulletCommon* common = self().ToolCommon();
    int index = common ? common->_toolIndex : 0;
    toolLevel = ReadToolLevel(index);
    Entry* out = self().Result(common);
    if (out && !TakeLevelEntry(self().Entries(), toolLevel, *out))
      LogShortLevelTable(D::StaticType().name.c_str(), index, toolLevel, self().Entries().size());
  }

  std::string CheckContent() const override { return CheckLevelTable(D::kTable, self().Entries().size()); }

  // The tool whose level counts; the one on the same object by default.
  CBulletCommon* ToolCommon() const {
    GameObject* g = gameObject();
    return g ? g->GetComponent<CBulletCommon>() : nullptr;
  }
  int toolIndex() const {
    const CBulletCommon* c = self().ToolCommon();
    return c ? c->_toolIndex : 0;
  }
  // Entry `level` − 1, or `fallback` when the table has none.
  Entry EntryAt(int level, Entry fallback) const {
    TakeLevelEntry(self().Entries(), level, fallback);
    return fallback;
  }

 protected:
  // The fields every level component registers: `_toolIndex` (read-only,
  // from the tool), `toolLevel` and the table under its content name.
  static TypeBuilder<D>& ReflectLevel(TypeBuilder<D>& t, std::vector<Entry> D::*table) {
    return t.property("_toolIndex", [](const D& d) { return d.toolIndex(); })
        .field("toolLevel", static_cast<int D::*>(&BulletLevelTable::toolLevel))
        .field(D::kTable, table);
  }

 private:
  const D& self() const { return static_cast<const D&>(*this); }
  D& self() { return static_cast<D&>(*this); }
};

}  // namespace grumo
