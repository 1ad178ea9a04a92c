#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"

namespace grumo {

using namespace eng;

// Deals a small hand of tool cards at the start of every turn (two cards when
// exactly two tools are open, else three, each a different open tool) and
// resolves the pick: the chosen card and the others play their animations and
// go after two seconds, and the chosen tool is loaded for the throw.
class CCardManager : public Component, public Singleton<CCardManager> {
  ENG_COMPONENT(CCardManager)
 public:
  // Element i is the card of tool i + 1.
  std::vector<TemplateRef> _allCards;
  std::vector<TemplateRef> myCards;
  std::vector<TemplateRef> readyCards;
  Handle<GameObject> _cardStopPos;
  std::vector<Handle<GameObject>> _card2Points;
  std::vector<Handle<GameObject>> _card3Points;
  std::vector<Handle<GameObject>> cardPoints;
  std::vector<Handle<GameObject>> frontCards;
  bool cardTouch = false;
  // Every card of the current hand in spawn-point order, the picked one too
  // (frontCards loses the pick); read by automation.
  std::vector<Handle<GameObject>> dealtCards;

  // Seconds the chosen and the rejected cards stay for their animations.
  static constexpr float kCardLife = 2.0f;
  // Cards lean by up to this many degrees either way.
  static constexpr float kMaxTilt = 15.0f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CardSpawn();
  void ChoiceCardSelect(GameObject* choiceCard);
  void AllCardDelete();
  void SetMyCard();

  // The tool template a card template stands for (empty when that tool has
  // no template yet).
  static TemplateRef ToolOfCard(const TemplateRef& card);
  // Tool index of the tool a card object stands for, 0 when it stands for none.
  static int ToolIndexOf(GameObject* card);

 private:
  static void Reflect(TypeBuilder<CCardManager>& t);
  bool unbuiltToolsLogged_ = false;
};

}  // namespace grumo
