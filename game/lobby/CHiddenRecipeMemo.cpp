/*
 * Fills eight labels with the seven hints and the closing monologue for the current language.
 * Start and the language-change operation both run the same refresh, so the labels follow a
 * language switch.
 */
#include "game/lobby/CHiddenRecipeMemo.h"

#include "engine/content/RefTraits.h"
#include "game/lobby/LobbyFormat.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CHiddenRecipeMemo)

void CHiddenRecipeMemo::Reflect(TypeBuilder<CHiddenRecipeMemo>& t) {
  using M = CHiddenRecipeMemo;
  t.field("_thinkRecipeText", &M::_thinkRecipeText)
      .field("_thinkRecipe1Strings", &M::_thinkRecipe1Strings)
      .field("_thinkRecipe2Strings", &M::_thinkRecipe2Strings)
      .field("_thinkRecipe3Strings", &M::_thinkRecipe3Strings)
      .field("_thinkRecipe4Strings", &M::_thinkRecipe4Strings)
      .field("_thinkRecipe5Strings", &M::_thinkRecipe5Strings)
      .field("_thinkRecipe6Strings", &M::_thinkRecipe6Strings)
      .field("_thinkRecipe7Strings", &M::_thinkRecipe7Strings)
      .field("_lastMonologueStrings", &M::_lastMonologueStrings)
      .field("countryNum", &M::countryNum)
      .op("HiddenRecipeMemoTextRefresh", &M::HiddenRecipeMemoTextRefresh)
      .op(kLanguageChanged, &M::HiddenRecipeMemoTextRefresh);
}

std::string CHiddenRecipeMemo::CheckContent() const {
  if (_thinkRecipeText.size() != 8)
    return "_thinkRecipeText has " + std::to_string(_thinkRecipeText.size()) + " labels, not 8";
  return {};
}

void CHiddenRecipeMemo::Start() { HiddenRecipeMemoTextRefresh(); }

void CHiddenRecipeMemo::HiddenRecipeMemoTextRefresh() {
  countryNum = CurrentLanguage();
  // Language 0 reads slot 0 and every other value reads slot 1, so a language numbered 2 also
  // shows slot 1.
  const int c = countryNum == 0 ? 0 : 1;
  LocText* all[] = {&_thinkRecipe1Strings, &_thinkRecipe2Strings, &_thinkRecipe3Strings, &_thinkRecipe4Strings,
                    &_thinkRecipe5Strings, &_thinkRecipe6Strings, &_thinkRecipe7Strings, &_lastMonologueStrings};
  for (size_t i = 0; i < 8; ++i) {
    // s is a reference, so the converted text replaces the stored one and a later refresh converts
    // it again.
    std::string& s = all[i]->texts[static_cast<size_t>(c)];
    s = ReplaceLineBreakEscapes(s);
    // A short label list or an empty handle skips only that label; its string is still converted
    // and the rest are still filled.
    if (i < _thinkRecipeText.size())
      if (Text* t = _thinkRecipeText[i].get()) t->SetText(s);
  }
}

}  // namespace grumo
