/*
 * Maps a tool index to the abilities its panels show, and reads their numbers out of the tool's
 * template. The two list functions pick a row of a fixed table; AbilityText then looks up the
 * component and field named by an entry through reflection and formats what it finds.
 * ToolTemplateOf supplies the template to read from. Absent data comes back as an empty list or
 * nullopt.
 */
#include "game/lobby/ToolPanelTable.h"

#include <array>
#include <cstdio>

#include "engine/content/TemplateFields.h"
#include "game/tools/CBulletInfo.h"
#include "game/tools/ToolIndex.h"

namespace grumo {

namespace {

constexpr const char* kCommon = "CBulletCommon";

// These strings are lookup keys for the type registry and the field search, so their spelling must
// match the registered names exactly; a mismatch makes AbilityText return nullopt.
constexpr ToolAbility kDamages{"CBulletLevelDamage", "_damages"};
constexpr ToolAbility kThrowPowers{"CBulletLevelThrowPower", "_throwPowers"};
constexpr ToolAbility kRediuses{"CBulletLevelRedius", "_rediuses"};
constexpr ToolAbility kExplosions{"CBulletLevelExplosion", "_explosionDamages"};
constexpr ToolAbility kAttackCounts{"CBulletLevelAttackCount", "_attackCounts"};
constexpr ToolAbility kSubBullets{"CBulletLevelSubBullet", "_subBulletCounts"};
constexpr ToolAbility kPercents{"CBulletLevelPecentDamage", "_percentDamages"};
constexpr ToolAbility kDamage{kCommon, "_damage"};
constexpr ToolAbility kThrowPower{kCommon, "_throwPower"};
constexpr ToolAbility kDestroyTime{kCommon, "_destroyTime"};

struct Row {
  std::vector<ToolAbility> desc, upgrade;
};

// Rows stand in tool index order, so inserting one in the middle shifts every later tool. Index 3
// reads element 2: two description lines but one upgrade pair. The upgrade lists hold only
// per-level entries, since a value on CBulletCommon has no level and would read the same before
// and after.
const std::array<Row, ToolIndex::kCount>& Rows() {
  static const std::array<Row, ToolIndex::kCount> rows = {{
      {{kDamages, kThrowPowers}, {kDamages, kThrowPowers}},                       // stone
      {{kDamages, kThrowPowers}, {kDamages, kThrowPowers}},                       // ball
      {{kRediuses, kThrowPower}, {kRediuses}},                                    // magnet
      {{kExplosions, kThrowPowers}, {kExplosions, kThrowPowers}},                 // dynamite
      {{kExplosions, kAttackCounts, kThrowPower}, {kExplosions, kAttackCounts}},  // boomerang
      {{kDamage, kExplosions, kThrowPowers}, {kExplosions, kThrowPowers}},        // cola
      {{kPercents, kThrowPower}, {kPercents}},                                    // ghost
      {{kDamage, kSubBullets, kThrowPower}, {kDamages, kSubBullets}},             // rock
      {{kThrowPowers, kDestroyTime}, {kThrowPowers}},                             // tornado
      {{kAttackCounts, kThrowPowers}, {kAttackCounts, kThrowPowers}},             // bomb bug
      {{kSubBullets, kThrowPowers}, {kSubBullets, kThrowPowers}},                 // hedgehog
      {{kExplosions, kThrowPowers}, {kExplosions, kThrowPowers}},                 // missile
      {{kExplosions, kAttackCounts, kThrowPower}, {kExplosions, kAttackCounts}},  // shuriken
      {{kDamages, kThrowPowers}, {kDamages, kThrowPowers}},                       // spike ball
      {{kDamage, kSubBullets, kThrowPower}, {kDamages, kSubBullets}},             // honeycomb
      {{}, {}},                                                                   // stone statue
  }};
  return rows;
}

const Row* RowOf(int toolIndex) {
  if (toolIndex < ToolIndex::kFirst || toolIndex > ToolIndex::kLast) return nullptr;
  return &Rows()[static_cast<size_t>(toolIndex - 1)];
}

// A lasting empty list, so the functions below can return a reference for an unknown tool too.
const std::vector<ToolAbility> kNone;

// "%g" drops trailing zeros and keeps six significant digits: 7.50 gives "7.5" and 12.0 gives
// "12". A value that is neither int nor float has no text.
std::optional<std::string> NumberText(const Value& v) {
  if (auto* i = v.As<int>()) return std::to_string(*i);
  if (auto* f = v.As<float>()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(*f));
    return std::string(buf);
  }
  return std::nullopt;
}

}  // namespace

// Compares the text and not the pointers, so an entry built elsewhere with an equal name is
// classed the same way.
bool ToolAbility::perLevel() const { return std::string_view(component) != kCommon; }

const std::vector<ToolAbility>& DescAbilities(int toolIndex) {
  const Row* r = RowOf(toolIndex);
  return r ? r->desc : kNone;
}

const std::vector<ToolAbility>& UpgradeAbilities(int toolIndex) {
  const Row* r = RowOf(toolIndex);
  return r ? r->upgrade : kNone;
}

std::optional<std::string> AbilityText(const TemplateRef& tool, const ToolAbility& ability, int level) {
  if (!tool.tpl) return std::nullopt;
  const TypeInfo* type = TypeRegistry::Find(ability.component);
  if (!type) return std::nullopt;
  std::unique_ptr<Component> c = ReadTemplateComponent(*tool.tpl, *type);
  if (!c) return std::nullopt;
  const FieldInfo* f = c->Type().FindField(ability.field);
  if (!f) return std::nullopt;
  Value v = f->get(*c);
  // A common value is printed as stored, and `level` is not checked for it.
  if (!ability.perLevel()) return NumberText(v);
  auto* list = v.As<Value::List>();
  // Levels start at 1, so level 3 reads element 2. With five elements, level 0 or 6 gives nullopt,
  // as does a field that is not a list.
  if (!list || level < 1 || level > static_cast<int>(list->size())) return std::nullopt;
  return NumberText((*list)[static_cast<size_t>(level - 1)]);
}

TemplateRef ToolTemplateOf(const TemplateRef& own, const TemplateRef& card) {
  if (!own.empty()) return own;
  // A card without a CBulletInfo gives an empty reference.
  auto info = ReadTemplateComponent<CBulletInfo>(card);
  return info ? info->_bulletPrefab : TemplateRef{};
}

}  // namespace grumo
