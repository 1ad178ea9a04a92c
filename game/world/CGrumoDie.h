#pragma once
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

class CItemDrop;
class CItemCollect;

// A Grumo's death: sound, effect, its one material into the collector, and
// its leaving the stage's enemy list (which may clear the stage).
class CGrumoDie : public Component {
  ENG_COMPONENT(CGrumoDie)
 public:
  TemplateRef _dieEffect;
  Ref<CItemDrop> _ItemDrop;
  Ref<CItemCollect> _itemCollect;
  bool _itemDropEnd = false;
  TemplateRef _dropItem;  // drawn once at creation; may be empty

  void Awake() override;
  void Die();

 private:
  CItemCollect* Collector();
  static void Reflect(TypeBuilder<CGrumoDie>& t);
};

}  // namespace grumo
