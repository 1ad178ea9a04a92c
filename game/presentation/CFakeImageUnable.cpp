#include "game/presentation/CFakeImageUnable.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace grumo {

ENG_REGISTER(CFakeImageUnable)

void CFakeImageUnable::Start() {
  // A layout picture may be a world sprite or an interface image.
  if (auto* r = gameObject()->GetComponent<SpriteRenderer>()) r->SetEnabled(false);
  if (auto* i = gameObject()->GetComponent<Image>()) i->SetEnabled(false);
}

}  // namespace grumo
