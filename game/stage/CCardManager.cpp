/*
 * Deals a random hand of tool cards and handles the choice of one. SetMyCard fills myCards, the
 * pool; Start picks the spawn points by the pool's size, and CardSpawn draws from the pool onto
 * those points. ChoiceCardSelect then passes the chosen card's tool to CGameManager. Start has to
 * come before CardSpawn, because the number of cardPoints limits the hand.
 */
#include "game/stage/CCardManager.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/content/RefTraits.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ExecutionOrder.h"
#include "game/data/Tags.h"
#include "game/stage/CGameManager.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletInfo.h"

namespace grumo {

ENG_REGISTER(CCardManager)

void CCardManager::Reflect(TypeBuilder<CCardManager>& t) {
  ReflectInstance(t);
  t.order(order::kCardManager)
      .field("_allCards", &CCardManager::_allCards)
      .field("myCards", &CCardManager::myCards)
      .field("readyCards", &CCardManager::readyCards)
      .field("_cardStopPos", &CCardManager::_cardStopPos)
      .field("_card2Points", &CCardManager::_card2Points)
      .field("_card3Points", &CCardManager::_card3Points)
      .field("cardPoints", &CCardManager::cardPoints)
      .field("frontCards", &CCardManager::frontCards)
      .field("cardTouch", &CCardManager::cardTouch)
      .field("dealtCards", &CCardManager::dealtCards)
      .op("CardSpawn", &CCardManager::CardSpawn)
      .op("ChoiceCardSelect", &CCardManager::ChoiceCardSelect)
      .op("AllCardDelete", &CCardManager::AllCardDelete)
      .op("SetMyCard", &CCardManager::SetMyCard);
}

void CCardManager::Awake() { _instance = Ref<CCardManager>(this); }

void CCardManager::OnDestroy() {
  // Cleared only while it still points here, so a newer manager that has registered itself in
  // Awake keeps its place.
  if (_instance.get() == this) _instance.reset();
}

void CCardManager::Start() {
  SetMyCard();
  // The layout is chosen once, from the pool at this moment; later hands use the same points even
  // if more tools open.
  if (myCards.size() == 2) {
    cardPoints = _card2Points;
  } else if (myCards.size() >= 3) {
    cardPoints = _card3Points;
  } else {
    Log::Info("No Card Spawn");
  }
}

TemplateRef CCardManager::ToolOfCard(const TemplateRef& card) {
  auto info = ReadTemplateComponent<CBulletInfo>(card);
  return info ? info->_bulletPrefab : TemplateRef{};
}

int CCardManager::ToolIndexOf(GameObject* card) {
  CBulletInfo* info = card ? card->GetComponent<CBulletInfo>() : nullptr;
  if (!info) return 0;
  // The index lives on the tool's template, not on the card, hence the second step. A missing card
  // or component gives 0.
  auto common = ReadTemplateComponent<CBulletCommon>(info->_bulletPrefab);
  return common ? common->_toolIndex : 0;
}

void CCardManager::SetMyCard() {
  CGameManager* gm = CGameManager::Instance();
  int open = gm ? gm->openTools : 0;
  // The clamp keeps the copy inside _allCards: 20 open tools with 16 cards give 16, and no game
  // manager gives 0.
  size_t n = static_cast<size_t>(std::clamp(open, 0, static_cast<int>(_allCards.size())));
  myCards.assign(_allCards.begin(), _allCards.begin() + static_cast<std::ptrdiff_t>(n));
  // A card whose tool has not been made yet cannot be played: leave it out.
  std::string missing;
  int unbuilt = 0;
  std::erase_if(myCards, [&](const TemplateRef& card) {
    if (!ToolOfCard(card).empty()) return false;
    // Looked up in _allCards because positions in myCards shift as cards are dropped. Index 4 is
    // reported as tool 5.
    auto at = std::find(_allCards.begin(), _allCards.end(), card);
    missing += (missing.empty() ? "" : ", ") + std::to_string(at - _allCards.begin() + 1);
    ++unbuilt;
    return true;
  });
  // SetMyCard runs again for every hand; the flag keeps this to one message per manager.
  if (unbuilt > 0 && !unbuiltToolsLogged_) {
    unbuiltToolsLogged_ = true;
    Log::Info(std::string(unbuilt == 1 ? "The card of tool " : "The cards of tools ") + missing +
              " stand for no tool yet; dealing from the " + std::to_string(myCards.size()) + " built of the " +
              std::to_string(n) + " open tools");
  }
}

void CCardManager::CardSpawn() {
  // Drawing takes cards out of the pool, so it is refilled before each hand.
  SetMyCard();
  readyCards.clear();
  // Stops when points or cards run out: 3 points and 2 cards deal 2. Erasing each pick keeps it
  // from being drawn twice.
  for (size_t i = 0; i < cardPoints.size() && !myCards.empty(); ++i) {
    int pick = Random::Range(0, static_cast<int>(myCards.size()));
    readyCards.push_back(myCards[static_cast<size_t>(pick)]);
    myCards.erase(myCards.begin() + pick);
  }
  frontCards.clear();
  for (size_t i = 0; i < readyCards.size(); ++i) {
    float angle = Random::Range(-kMaxTilt, kMaxTilt);
    GameObject* point = cardPoints[i].get();
    // A missing point does not drop the card, so the hand keeps one entry for each ready card.
    Vec2 at = point ? point->transform().position() : Vec2{};
    frontCards.emplace_back(Instantiate(readyCards[i], at, angle));
  }
  dealtCards = frontCards;
  if (CGameManager* gm = CGameManager::Instance()) gm->cardExist = true;
}

void CCardManager::ChoiceCardSelect(GameObject* choiceCard) {
  if (!choiceCard) return;
  // Removed first, so the loop below reaches only the rejected cards.
  std::erase_if(frontCards, [&](const Handle<GameObject>& h) { return h.get() == choiceCard; });
  if (Animator* a = choiceCard->GetComponent<Animator>()) a->SetTrigger("Choice");
  Destroy(choiceCard, kCardLife);
  for (auto& h : frontCards)
    if (GameObject* other = h.get()) {
      if (Animator* a = other->GetComponent<Animator>()) a->SetTrigger("NoChoice");
      Destroy(other, kCardLife);
    }
  CGameManager* gm = CGameManager::Instance();
  if (!gm) return;
  // The delayed Destroy above leaves the card alive for now, so its component can still be read.
  if (CBulletInfo* info = choiceCard->GetComponent<CBulletInfo>()) gm->LoadBullet(info->_bulletPrefab);
  gm->cardExist = false;
}

void CCardManager::AllCardDelete() {
  // Searching by tag also finds a picked card still playing its animation, which frontCards no
  // longer lists.
  for (GameObject* card : gameObject()->engine().FindGameObjectsWithTag(tags::kCard)) Destroy(card);
}

}  // namespace grumo
