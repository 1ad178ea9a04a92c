#pragma once
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// A tool's panel in the upgrade result window: each ability's number before
// and after the upgrade just made, read from the tool's own template.
// CToolUpgradeInfo1 .. 16 (CToolUpgradeInfoFamily.h) differ only in their tool;
// the pairs each shows come from the shared table (ToolPanelTable.h). At
// level 1 nothing is written; a pair the template cannot give is hidden.
class CToolUpgradeInfo : public Component {
  ENG_COMPONENT(CToolUpgradeInfo)
 public:
  int toolIndex = 0;
  Handle<Text> _ability1Before, _ability1After, _ability2Before, _ability2After;
  TemplateRef _bulletPrefab;
  // The tool's card, which names its template when `_bulletPrefab` is unset.
  TemplateRef _toolCard;
  int toolLevel = 1;

  void RefreshToolUpgradeInfo();

 protected:
  explicit CToolUpgradeInfo(int index) : toolIndex(index) {}
  template <class D>
  static void ReflectFamily(TypeBuilder<D>& t) {
    t.template base<CToolUpgradeInfo>();
  }

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo>& t);
};

}  // namespace grumo
