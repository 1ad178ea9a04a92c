/*
 * Exposes the per-level release counts and checks a tool's templates against them. The check sizes
 * against the largest level, so content that passes has a template for each object at any level in
 * the table.
 */
#include "game/tools/CBulletLevelSubBullet.h"

#include <fmt/format.h>

#include <algorithm>

namespace grumo {

ENG_REGISTER(CBulletLevelSubBullet)

void CBulletLevelSubBullet::Reflect(TypeBuilder<CBulletLevelSubBullet>& t) {
  ReflectLevel(t, &CBulletLevelSubBullet::_subBulletCounts)
      .field("_subBulletCount", &CBulletLevelSubBullet::_subBulletCount);
}

int CBulletLevelSubBullet::LargestCount() const {
  // max_element returns end() for an empty range, which must not be dereferenced; an empty table
  // counts as 0.
  return _subBulletCounts.empty() ? 0 : *std::max_element(_subBulletCounts.begin(), _subBulletCounts.end());
}

std::string CheckSubBulletTemplates(const GameObject& tool, const char* field,
                                    const std::vector<TemplateRef>& templates) {
  auto* level = tool.GetComponent<CBulletLevelSubBullet>();
  if (!level) return fmt::format("{} needs a CBulletLevelSubBullet beside it for its counts", field);
  const int largest = level->LargestCount();
  // With counts 2, 3, 5 and four templates, 4 < 5 reports the shortage.
  if (templates.size() < static_cast<size_t>(largest))
    return fmt::format("{} holds {} templates but a level of _subBulletCounts asks for {}", field, templates.size(),
                       largest);
  for (size_t i = 0; i < templates.size(); ++i)
    if (!templates[i].tpl) return fmt::format("{}/{} names no template", field, i);
  return {};
}

}  // namespace grumo
