#pragma once
#include <vector>

#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The memo of recipe hints the recipe code opens: seven hints and a closing
// monologue, in the current language.
class CHiddenRecipeMemo : public Component {
  ENG_COMPONENT(CHiddenRecipeMemo)
 public:
  std::vector<Handle<Text>> _thinkRecipeText;
  LocText _thinkRecipe1Strings, _thinkRecipe2Strings, _thinkRecipe3Strings, _thinkRecipe4Strings, _thinkRecipe5Strings,
      _thinkRecipe6Strings, _thinkRecipe7Strings, _lastMonologueStrings;
  int countryNum = 0;

  void Start() override;
  std::string CheckContent() const override;
  void HiddenRecipeMemoTextRefresh();

 private:
  static void Reflect(TypeBuilder<CHiddenRecipeMemo>& t);
};

}  // namespace grumo
