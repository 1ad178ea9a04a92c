#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Shows one of two texts on the Text of its object, by the current language
// (0 Korean, 1 English); "\n" in the content becomes a line break. Redrawn by
// every language change, so fixed captions need no refresh list.
class CLocalizedText : public Component {
  ENG_COMPONENT(CLocalizedText)
 public:
  LocText _texts;
  int countryNum = -1;  // the language shown

  void Start() override { Refresh(); }
  // Shows the text of the current language again (after a language switch).
  void Refresh();

 private:
  static void Reflect(TypeBuilder<CLocalizedText>& t);
};

// Turns each two-character sequence backslash-n into a line break.
std::string WithLineBreaks(std::string s);

}  // namespace grumo
