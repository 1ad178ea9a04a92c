#pragma once
#include <string>

#include "engine/content/AssetTypes.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

class CToolInfo;

// A tool's panel in the description window: " LV 3  name", its ability lines
// read from the tool's own template at its saved level, and its description.
// CToolDesc1 .. CToolDesc16 (CToolDescFamily.h) differ only in their tool; the
// ability lines each tool shows come from the shared table (ToolPanelTable.h).
// A line whose number the template does not hold is hidden.
class CToolDesc : public Component {
  ENG_COMPONENT(CToolDesc)
 public:
  int toolIndex = 0;
  Handle<Text> _toolTitle, _toolDesc;
  Handle<Text> _toolAbility1, _toolAbility2, _toolAbility3;
  LocText _toolAbilities1, _toolAbilities2, _toolAbilities3;
  TemplateRef _bulletPrefab;
  // The tool's card, which names its template when `_bulletPrefab` is unset.
  TemplateRef _toolCard;
  Handle<CToolInfo> _toolInfo;
  int countryNum = 0;
  int toolLevel = 1;

  void RefreshToolDesc();

 protected:
  explicit CToolDesc(int index) : toolIndex(index) {}
  template <class D>
  static void ReflectFamily(TypeBuilder<D>& t) {
    t.template base<CToolDesc>();
  }

 private:
  static void Reflect(TypeBuilder<CToolDesc>& t);
};

}  // namespace grumo
