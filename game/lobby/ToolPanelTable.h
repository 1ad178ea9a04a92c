#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Template.h"

namespace grumo {

using eng::TemplateRef;

// Where one number of a tool's panels comes from in the tool's own template:
// a per-level table of one of its level components (the element of the
// tool's level), or a value stored on its CBulletCommon (shown as stored).
struct ToolAbility {
  const char* component;  // "CBulletLevelDamage", ..., or "CBulletCommon"
  const char* field;      // "_damages", ..., or "_damage", "_throwPower", "_destroyTime"
  bool perLevel() const;
};

// The description window's ability lines of a tool (two or three; none for
// the statue) and the upgrade result's before/after pairs (one or two; none
// for the statue). Tools outside 1..16 have none.
const std::vector<ToolAbility>& DescAbilities(int toolIndex);
const std::vector<ToolAbility>& UpgradeAbilities(int toolIndex);

// The ability's number for a tool at `level` as the panels print it (ints as
// digits, floats in their shortest general form: 7.5, 12), or nullopt when the
// template lacks the component, the field or the level's element.
std::optional<std::string> AbilityText(const TemplateRef& tool, const ToolAbility& ability, int level);

// The tool's thrown-tool template: `own` when set, else the one its card names.
TemplateRef ToolTemplateOf(const TemplateRef& own, const TemplateRef& card);

}  // namespace grumo
