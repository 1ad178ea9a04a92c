#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/ui/Text.h"

namespace grumo {

// Shows the entry of the current language in the label, with its
// backslash-n sequences turned into line breaks (and stored back so). Returns
// the language index used.
int ShowNoticeText(eng::LocText& texts, const eng::Handle<eng::Text>& label);

}  // namespace grumo
