#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace grumo {

using namespace eng;

// A picture that stays a black silhouette with a question mark until the
// saved number under `_checkData` is above 0 (a material found, a recipe cooked).
class CSilhouetteSub : public Component {
  ENG_COMPONENT(CSilhouetteSub)
 public:
  std::string _checkData;
  Handle<Image> _mainImage;
  Handle<GameObject> _question;

  void RefreshSilhouetteSub();

 private:
  static void Reflect(TypeBuilder<CSilhouetteSub>& t);
};

}  // namespace grumo
