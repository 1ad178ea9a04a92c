#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The drop table of a Grumo: one entry is drawn at its creation, each with
// the same chance; an empty entry means no material.
class CItemDrop : public Component {
  ENG_COMPONENT(CItemDrop)
 public:
  std::vector<TemplateRef> _dropItems;

  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CItemDrop>& t);
};

}  // namespace grumo
