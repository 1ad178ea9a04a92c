#pragma once
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "game/tools/BulletLevelTable.h"

namespace grumo {

// How many secondary objects a tool releases at its saved level.
class CBulletLevelSubBullet : public BulletLevelTable<CBulletLevelSubBullet, int> {
  ENG_COMPONENT(CBulletLevelSubBullet)
 public:
  static constexpr const char* kTable = "_subBulletCounts";
  std::vector<int> _subBulletCounts;
  int _subBulletCount = 0;

  const std::vector<int>& Entries() const { return _subBulletCounts; }
  int* Result(CBulletCommon*) { return &_subBulletCount; }
  // The most secondary objects any level releases.
  int LargestCount() const;

 private:
  static void Reflect(TypeBuilder<CBulletLevelSubBullet>& t);
};

// Content check of a tool that builds secondary object i from templates[i]:
// empty when its level table (on the same object) never asks for more
// objects than there are templates.
std::string CheckSubBulletTemplates(const GameObject& tool, const char* field,
                                    const std::vector<TemplateRef>& templates);

}  // namespace grumo
