/*
 * Builds the achievements list once, in Start: it takes the platform's states by index,
 * instantiates the row template for each and fills in the children it finds by name. State i, name
 * i and row i belong together, so the platform's list and _names must share one order. The counted
 * rows then set the height of the parent, and Close destroys the whole overlay.
 */
#include "game/services/CAchievementsOverlay.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/Language.h"
#include "game/services/AchievementIds.h"
#include "game/services/GameServices.h"

namespace grumo {

ENG_REGISTER(CAchievementsOverlay)

void CAchievementsOverlay::Reflect(TypeBuilder<CAchievementsOverlay>& t) {
  t.field("_rowTemplate", &CAchievementsOverlay::_rowTemplate)
      .field("_rowParent", &CAchievementsOverlay::_rowParent)
      .field("_rowHeight", &CAchievementsOverlay::_rowHeight)
      .field("_names", &CAchievementsOverlay::_names)
      .field("_doneText", &CAchievementsOverlay::_doneText)
      .field("_lockedText", &CAchievementsOverlay::_lockedText)
      .field("_title", &CAchievementsOverlay::_title)
      .property("rowCount", [](const CAchievementsOverlay& o) { return o.rowCount(); })
      .op("Close", &CAchievementsOverlay::Close);
}

std::string CAchievementsOverlay::CheckContent() const {
  // Start stops when the names run out, so a missing pair would drop its row without a word; this
  // check reports it.
  if (_names.size() != AchievementIds::kConstants.size())
    return "_names needs one text pair per achievement (" + std::to_string(AchievementIds::kConstants.size()) + ")";
  return {};
}

void CAchievementsOverlay::Start() {
  int country = CurrentLanguage();
  if (Transform* t = transform()->Find("Window/Title"))
    if (auto* label = t->gameObject()->GetComponent<Text>()) label->SetText(_title.Get(country));
  RectTransform* parent = _rowParent.get();
  if (!parent) return;
  auto states = GameServices::Get().Achievements();
  for (size_t i = 0; i < states.size() && i < _names.size(); ++i) {
    GameObject* row = Instantiate(_rowTemplate, {0, 0}, 0, parent->gameObject());
    if (!row) return;
    bool done = states[i].progress >= 100.0;
    row->name = "Row" + std::to_string(i + 1);
    // Rows step down from the parent: at the default height of 96 the third row sits at y = -192.
    if (auto* rt = row->GetComponent<RectTransform>())
      rt->SetAnchoredPosition({0, -_rowHeight * static_cast<float>(i)});
    if (Transform* n = row->transform().Find("Name"))
      if (auto* label = n->gameObject()->GetComponent<Text>()) label->SetText(_names[i].Get(country));
    if (Transform* s = row->transform().Find("State"))
      if (auto* label = s->gameObject()->GetComponent<Text>()) {
        label->SetText((done ? _doneText : _lockedText).Get(country));
        label->SetColor(done ? Color{0.2f, 0.6f, 0.2f, 1} : Color{0.55f, 0.55f, 0.55f, 1});
      }
    if (Transform* tm = row->transform().Find("Time"))
      if (auto* label = tm->gameObject()->GetComponent<Text>())
        label->SetText(done ? states[i].updated.substr(0, 16) : std::string());  // to the minute
    if (Transform* ic = row->transform().Find("Icon"))
      if (auto* image = ic->gameObject()->GetComponent<Image>()) {
        // Icon numbers run two ahead of the index, so the first row shows UI_ToolDesc_2.
        image->SetSprite(SpriteRef{"Tool/UI_ToolDesc_" + std::to_string(i + 2)});
        if (!done) image->SetColor({0.35f, 0.35f, 0.35f, 0.8f});
      }
    ++rows_;
  }
  // Sized from the rows really made: 10 rows of 96 give a height of 960, and the width stays as it
  // was.
  parent->SetSizeDelta({parent->sizeDelta().x, _rowHeight * static_cast<float>(rows_)});
}

void CAchievementsOverlay::Close() { Destroy(gameObject()); }

}  // namespace grumo
