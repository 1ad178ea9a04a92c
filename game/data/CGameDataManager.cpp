/*
 * Keeps the player's progress in PlayerPrefs and prepares that store when the game starts. Awake
 * lets one manager survive scene changes, writes the device language and, when no date stamp is
 * stored, fills in the first-run state; Start then draws the hidden codes and stores them. Later
 * calls read and write the store directly, so progress has no second copy in fields that could
 * fall out of step. Hearts and tool boxes need no running timer here: a value is stored with a
 * time stamp, and the next call works out what the time since then has changed.
 */
#include "game/data/CGameDataManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemInfo.h"
#include "game/ExecutionOrder.h"
#include "game/data/SaveKeys.h"
#include "game/data/Tags.h"
#include "game/services/AchievementIds.h"
#include "game/services/GameServices.h"
#include "game/tools/ToolIndex.h"

namespace grumo {

ENG_REGISTER(CGameDataManager)

void CGameDataManager::Reflect(TypeBuilder<CGameDataManager>& t) {
  ReflectInstance(t);
  // The low order number makes this Awake run ahead of the other managers, so on a first run they
  // find a filled store.
  t.order(order::kGameDataManager)
      .field("levelThrowCount", &CGameDataManager::levelThrowCount)
      .field("levelHeartCount", &CGameDataManager::levelHeartCount)
      .field("_heartRechargeTime", &CGameDataManager::_heartRechargeTime)
      .field("levelRequireExp", &CGameDataManager::levelRequireExp)
      .field("_maxToolBoxCount", &CGameDataManager::_maxToolBoxCount)
      .field("_toolBoxOpenRechargeTime", &CGameDataManager::_toolBoxOpenRechargeTime)
      .field("cookCount", &CGameDataManager::cookCount)
      .field("cookBaseSuccessRates", &CGameDataManager::cookBaseSuccessRates)
      .field("cookMtrlCount", &CGameDataManager::cookMtrlCount)
      .field("toolCount", &CGameDataManager::toolCount)
      .field("storyCount", &CGameDataManager::storyCount)
      .field("puzzleCount", &CGameDataManager::puzzleCount)
      .field("chapterCount", &CGameDataManager::chapterCount)
      .field("stages", &CGameDataManager::stages)
      .field("grumoCount", &CGameDataManager::grumoCount)
      .field("hiddenCodeTrip", &CGameDataManager::hiddenCodeTrip)
      .field("hiddenCodeCook", &CGameDataManager::hiddenCodeCook)
      .field("hiddenCodeTool", &CGameDataManager::hiddenCodeTool)
      .field("hiddenCodeStory", &CGameDataManager::hiddenCodeStory)
      .op("GameDataInitialization", &CGameDataManager::GameDataInitialization)
      .op("ResearchDataInitialization", &CGameDataManager::ResearchDataInitialization)
      .op("HiddenCodeSetting", &CGameDataManager::HiddenCodeSetting)
      .op("SaveGameDataDate", &CGameDataManager::SaveGameDataDate)
      .op("SaveSoundOnOff", &CGameDataManager::SaveSoundOnOff)
      .op("SaveBgmOnOff", &CGameDataManager::SaveBgmOnOff)
      .op("SaveGetCookMtrlCount", &CGameDataManager::SaveGetCookMtrlCount)
      .op("SaveChapterPlayCount", &CGameDataManager::SaveChapterPlayCount)
      .op("SaveChapterClearCount", &CGameDataManager::SaveChapterClearCount)
      .op("SaveChapterFailCount", &CGameDataManager::SaveChapterFailCount)
      .op("SavePlayerLevel", &CGameDataManager::SavePlayerLevel)
      .op("SaveExp", &CGameDataManager::SaveExp)
      .op("SaveChapterOpen", &CGameDataManager::SaveChapterOpen)
      .op("SaveCookOpen", &CGameDataManager::SaveCookOpen)
      .op("SaveUseCookMtrlCount", &CGameDataManager::SaveUseCookMtrlCount)
      .op("SaveCookSuccessCount", &CGameDataManager::SaveCookSuccessCount)
      .op("SaveCookSuccessRate", &CGameDataManager::SaveCookSuccessRate)
      .op("SaveToolOpen", &CGameDataManager::SaveToolOpen)
      .op("SaveSpannerCount", &CGameDataManager::SaveSpannerCount)
      .op("SaveToolLevel", &CGameDataManager::SaveToolLevel)
      .op("SaveToolPieceCount", &CGameDataManager::SaveToolPieceCount)
      .op("SaveStoryOpen", &CGameDataManager::SaveStoryOpen)
      .op("SavePuzzlePut", &CGameDataManager::SavePuzzlePut)
      .op("SaveReadyTutorial", &CGameDataManager::SaveReadyTutorial)
      .op("SaveEndTutorial", &CGameDataManager::SaveEndTutorial)
      .op("SaveHiddenStoryCodeUnlock", &CGameDataManager::SaveHiddenStoryCodeUnlock)
      .op("SaveHiddenRecipeCodeUnlock", &CGameDataManager::SaveHiddenRecipeCodeUnlock)
      .op("HeartFullRecharge", &CGameDataManager::HeartFullRecharge)
      .op("HeartUse", &CGameDataManager::HeartUse)
      .op("ToolBoxCountFullRecharge", &CGameDataManager::ToolBoxCountFullRecharge)
      .op("SaveToolBoxCount", &CGameDataManager::SaveToolBoxCount)
      .op("ResetToolBoxOpen", &CGameDataManager::ResetToolBoxOpen)
      .op("SaveToolBoxOpenRestTime", &CGameDataManager::SaveToolBoxOpenRestTime);
}

// Returns the first problem found as text, or an empty string when the tables fit together. The
// size tests come before the value tests, so a message about a short table is not hidden by one
// about its numbers.
std::string CGameDataManager::CheckContent() const {
  auto positive = [](const std::vector<int>& v) {
    return std::all_of(v.begin(), v.end(), [](int x) { return x > 0; });
  };
  if (levelRequireExp.empty()) return "levelRequireExp needs at least one level";
  // Each entry of levelRequireExp is the step from one level to the next, so there is one level
  // more than entries: 9 entries make 10 levels, and the throw and heart tables then need at least
  // 10 elements. Longer tables pass.
  size_t levels = levelRequireExp.size() + 1;
  if (levelThrowCount.size() < levels)
    return "levelThrowCount needs one element per level (" + std::to_string(levels) + "), has " +
           std::to_string(levelThrowCount.size());
  if (levelHeartCount.size() < levels)
    return "levelHeartCount needs one element per level (" + std::to_string(levels) + "), has " +
           std::to_string(levelHeartCount.size());
  // Must match exactly, unlike the level tables, where spare elements are allowed.
  if (stages.size() != static_cast<size_t>(chapterCount))
    return "stages needs one element per chapter (" + std::to_string(chapterCount) + "), has " +
           std::to_string(stages.size());
  if (cookBaseSuccessRates.size() != static_cast<size_t>(cookCount))
    return "cookBaseSuccessRates needs one element per recipe (" + std::to_string(cookCount) + "), has " +
           std::to_string(cookBaseSuccessRates.size());
  // cookBaseSuccessRates is left out of this test on purpose of range: a recipe may start with a
  // rate of 0.
  if (!positive(levelThrowCount) || !positive(levelHeartCount) || !positive(levelRequireExp) || !positive(stages))
    return "level and stage tables must hold numbers above 0";
  // HeartUse divides by this time, so zero must not get through.
  if (_heartRechargeTime <= 0) return "_heartRechargeTime must be above 0";
  if (_maxToolBoxCount < 0 || _toolBoxOpenRechargeTime < 0) return "tool-box values must not be negative";
  return {};
}

namespace {
// The numbers are those of keys::kCountry; a device in any language but Korean gets English.
int DeviceLanguage() { return SystemInfo::language() == SystemLanguage::Korean ? 0 : 1; }
}  // namespace

// --- lifecycle -----------------------------------------------------------------

void CGameDataManager::Awake() {
  // Loading a scene that has its own manager brings a second one to life while the first still
  // exists.
  if (CGameDataManager* other = InstanceOrNull(); other && other != this) {
    // The manager of an earlier scene lives on; this copy must not touch the store.
    duplicate_ = true;
    // The flag is set as well as the object destroyed, because Start tests it before it touches
    // the store.
    Destroy(gameObject());
    return;
  }
  _instance = Ref<CGameDataManager>(this);
  // The object has to outlive its scene, since later scenes use the same instance.
  gameObject()->engine().DontDestroyOnLoad(gameObject());
  // Written at every start and not just the first, so the stored language follows the device if
  // its setting changes between runs.
  PlayerPrefs::SetInt(keys::kCountry, DeviceLanguage());
  // The date stamp doubles as the sign that a save exists. GameDataInitialization writes it, so
  // the next start skips this block and keeps the progress.
  if (PlayerPrefs::GetString(keys::kDate).empty()) {
    GameDataInitialization();
    ResearchDataInitialization();
  }
}

void CGameDataManager::Start() {
  if (duplicate_) return;
  // Drawing must come first, since the writes below copy the fields. The codes of the previous run
  // are replaced.
  HiddenCodeSetting();
  PlayerPrefs::SetInt(keys::kHiddenCodeTrip, hiddenCodeTrip);
  PlayerPrefs::SetInt(keys::kHiddenCodeCook, hiddenCodeCook);
  PlayerPrefs::SetInt(keys::kHiddenCodeTool, hiddenCodeTool);
  PlayerPrefs::SetInt(keys::kHiddenCodeStory, hiddenCodeStory);
}

void CGameDataManager::OnDestroy() {
  // Only the registered manager clears the reference; a duplicate being destroyed must leave the
  // survivor reachable.
  if (_instance.get() == this) _instance.reset();
}

// Changes the fields only. A call from anywhere but Start leaves the stored codes as they were.
void CGameDataManager::HiddenCodeSetting() {
  hiddenCodeTrip = Random::Range(0, 100000);
  hiddenCodeCook = Random::Range(0, 100000);
  hiddenCodeTool = Random::Range(0, 100000);
  hiddenCodeStory = Random::Range(0, 100000);
}

// --- initialisation --------------------------------------------------------------

void CGameDataManager::GameDataInitialization() {
  // A first-time player on a non-Korean device must not meet Korean first.
  PlayerPrefs::SetInt(keys::kCountry, DeviceLanguage());
  PlayerPrefs::SetInt(keys::kSound, 1);
  PlayerPrefs::SetInt(keys::kBgm, 1);
  PlayerPrefs::SetInt(keys::kOpenWindowCount, 0);
  // Sets the six menu tutorials to 0, not due; SaveReadyTutorial and SaveEndTutorial move them on
  // to 1 and 2.
  for (int i = 1; i <= 6; ++i) PlayerPrefs::SetInt(ItemKey(keys::kTutorialMenu, i), 0);
  PlayerPrefs::SetString(keys::kDate, Clock::NowStamp());
  // Must be stored before HeartFullRecharge, which reads the level back to find the heart maximum.
  // On a reset from level 8, the other order would hand out the hearts of level 8.
  PlayerPrefs::SetInt(keys::kPlayerLevel, 1);
  PlayerPrefs::SetInt(keys::kExp, 0);
  HeartFullRecharge();
  ToolBoxCountFullRecharge();
  ResetToolBoxOpen();
  PlayerPrefs::SetInt(keys::kOpenChapters, 1);
  PlayerPrefs::SetInt(keys::kOpenCooks, 1);
  for (int n = 1; n <= cookCount; ++n) PlayerPrefs::SetInt(ItemKey(keys::kCookSuccessCount, n), 0);
  // Item numbers start at 1 and the table at 0, so recipe 1 takes element 0. A recipe beyond the
  // end of a short table starts at 0 instead of reading outside it.
  for (int n = 1; n <= cookCount; ++n) {
    size_t i = static_cast<size_t>(n - 1);
    PlayerPrefs::SetInt(ItemKey(keys::kCookSuccessRate, n),
                        i < cookBaseSuccessRates.size() ? cookBaseSuccessRates[i] : 0);
  }
  // Two counters per material: the open one counts pieces ever collected, the other the stock.
  // Cooking lowers only the stock, so a used-up material still counts as discovered.
  for (int m = 1; m <= cookMtrlCount; ++m) {
    PlayerPrefs::SetInt(ItemKey(keys::kCookMtrlOpen, m), 0);
    PlayerPrefs::SetInt(ItemKey(keys::kCookMtrlCount, m), 0);
  }
  PlayerPrefs::SetInt(keys::kSpannerCount, 0);
  PlayerPrefs::SetInt(keys::kOpenTools, 1);
  for (int t = 1; t <= toolCount; ++t) {
    PlayerPrefs::SetInt(ItemKey(keys::kToolLevel, t), 1);
    PlayerPrefs::SetInt(ItemKey(keys::kToolPiece, t), 0);
  }
  for (int s = 1; s <= storyCount; ++s) PlayerPrefs::SetInt(ItemKey(keys::kStory, s), 0);
  for (int p = 1; p <= puzzleCount; ++p) PlayerPrefs::SetInt(ItemKey(keys::kPuzzle, p), 0);
  PlayerPrefs::SetInt(keys::kHiddenStoryCodeUnlock, 0);
  PlayerPrefs::SetInt(keys::kHiddenRecipeCodeUnlock, 0);
}

// Zeroes the counters of plays, deaths, cooking tries and ads. Chapter clear counts are here too
// and serve as chapter progress, so GameDataInitialization alone does not reset that progress.
void CGameDataManager::ResearchDataInitialization() {
  for (int c = 1; c <= chapterCount; ++c) {
    PlayerPrefs::SetInt(ItemKey(keys::kChapterPlayCount, c), 0);
    PlayerPrefs::SetInt(ItemKey(keys::kChapterClearCount, c), 0);
    PlayerPrefs::SetInt(ItemKey(keys::kChapterFailCount, c), 0);
  }
  for (int g = 1; g <= grumoCount; ++g) PlayerPrefs::SetInt(ItemKey(keys::kGrumoDie, g), 0);
  for (int n = 1; n <= cookCount; ++n) {
    PlayerPrefs::SetInt(ItemKey(keys::kCookTryCount, n), 0);
    PlayerPrefs::SetInt(ItemKey(keys::kCookFailCount, n), 0);
  }
  PlayerPrefs::SetInt(keys::kToolAdsCount, 0);
  PlayerPrefs::SetInt(keys::kHeartAdsCount, 0);
}

// --- progress writes -------------------------------------------------------------

void CGameDataManager::SaveGameDataDate() { PlayerPrefs::SetString(keys::kDate, Clock::NowStamp()); }
// Any value other than 1 is stored as 0, so readers meet just these two.
void CGameDataManager::SaveSoundOnOff(int soundSwitch) { PlayerPrefs::SetInt(keys::kSound, soundSwitch == 1 ? 1 : 0); }
void CGameDataManager::SaveBgmOnOff(int bgmSwitch) { PlayerPrefs::SetInt(keys::kBgm, bgmSwitch == 1 ? 1 : 0); }

// Adds the materials picked up in a stage to the store. Without a collector in the scene, or
// without a list on it, nothing is written. The list is not emptied here, so a second call with
// the same list counts its pieces again.
void CGameDataManager::SaveGetCookMtrlCount() {
  GameObject* collector = gameObject()->engine().FindWithTag(tags::kDropItemCollector);
  if (!collector) return;
  // The collector's list of material numbers, read through its field table.
  Value list;
  // The first component that has the field wins. The field is looked up by its name as text, so
  // renaming it in the collector makes this search find nothing, with no compile error.
  for (auto& c : collector->components())
    if (const FieldInfo* f = c->Type().FindField("_pickupMtrls")) {
      list = f->get(*c);
      break;
    }
  auto* items = list.As<Value::List>();
  if (!items) return;
  // One entry is one piece, and the store is read anew for each: the list 3, 3, 7 raises material
  // 3 by two and material 7 by one.
  for (const Value& v : *items) {
    int m = 0;
    // An entry that is not a number is passed over and the rest still count.
    if (!v.ToInt(m)) continue;
    std::string countKey = ItemKey(keys::kCookMtrlCount, m), openKey = ItemKey(keys::kCookMtrlOpen, m);
    int count = PlayerPrefs::GetInt(countKey), open = PlayerPrefs::GetInt(openKey);
    PlayerPrefs::SetInt(countKey, SaturatingAdd(count, 1));
    PlayerPrefs::SetInt(openKey, SaturatingAdd(open, 1));
  }
}

void CGameDataManager::SaveChapterPlayCount(int chapter) { IncrementKey(ItemKey(keys::kChapterPlayCount, chapter)); }
void CGameDataManager::SaveChapterClearCount(int chapter) { IncrementKey(ItemKey(keys::kChapterClearCount, chapter)); }
void CGameDataManager::SaveChapterFailCount(int chapter) { IncrementKey(ItemKey(keys::kChapterFailCount, chapter)); }
// Leaves the hearts alone. A higher maximum takes effect at the next HeartUse or
// HeartFullRecharge.
void CGameDataManager::SavePlayerLevel(int level) { PlayerPrefs::SetInt(keys::kPlayerLevel, level); }
void CGameDataManager::SaveExp(int exp) { PlayerPrefs::SetInt(keys::kExp, exp); }
// Stores the number as given, without comparing it to the old one, so a smaller number would lower
// the stored progress. SaveCookOpen works the same way.
void CGameDataManager::SaveChapterOpen(int chapterNum) { PlayerPrefs::SetInt(keys::kOpenChapters, chapterNum); }
void CGameDataManager::SaveCookOpen(int cookIndex) { PlayerPrefs::SetInt(keys::kOpenCooks, cookIndex); }

// Takes the ingredients of one cooking try out of stock. The three material numbers must differ,
// because each write starts from the stock read at the top. Stocks are not held at zero, so the
// caller has to make sure there is enough.
void CGameDataManager::SaveUseCookMtrlCount(int cookIndex, int m1, int m2, int m3, int use1, int use2, int use3) {
  // All three stocks are read before any is written.
  int a = PlayerPrefs::GetInt(ItemKey(keys::kCookMtrlCount, m1));
  int b = PlayerPrefs::GetInt(ItemKey(keys::kCookMtrlCount, m2));
  int c = PlayerPrefs::GetInt(ItemKey(keys::kCookMtrlCount, m3));
  // Widening before the minus sign keeps the negation itself from overflowing, even for the
  // smallest int.
  PlayerPrefs::SetInt(ItemKey(keys::kCookMtrlCount, m1), SaturatingAdd(a, -static_cast<long long>(use1)));
  PlayerPrefs::SetInt(ItemKey(keys::kCookMtrlCount, m2), SaturatingAdd(b, -static_cast<long long>(use2)));
  PlayerPrefs::SetInt(ItemKey(keys::kCookMtrlCount, m3), SaturatingAdd(c, -static_cast<long long>(use3)));
  // Counts the try whatever its outcome; SaveCookSuccessCount or SaveCookSuccessRate records how
  // it ended.
  IncrementKey(ItemKey(keys::kCookTryCount, cookIndex));
}

void CGameDataManager::SaveCookSuccessCount(int cookIndex) {
  IncrementKey(ItemKey(keys::kCookSuccessCount, cookIndex));
}

// Belongs to a failed try: it raises the recipe's rate and counts the failure. A stored rate of 40
// with an increase of 5 becomes 45. No upper limit is applied here.
void CGameDataManager::SaveCookSuccessRate(int cookIndex, int increseSuccessRate) {
  std::string key = ItemKey(keys::kCookSuccessRate, cookIndex);
  PlayerPrefs::SetInt(key, SaturatingAdd(PlayerPrefs::GetInt(key), increseSuccessRate));
  IncrementKey(ItemKey(keys::kCookFailCount, cookIndex));
}

void CGameDataManager::SaveToolOpen(int toolIndex) {
  PlayerPrefs::SetInt(keys::kOpenTools, toolIndex);
  // Opening this one tool makes menu tutorial 5 due.
  if (toolIndex == ToolIndex::kBall) SaveReadyTutorial(5);
  // The bounds keep numbers without a listed tool away from the achievement lookup.
  if (toolIndex >= ToolIndex::kBall && toolIndex <= ToolIndex::kLast) {
    GameServices& services = GameServices::Get();
    // Reports every tool from the first up to the new one, not just the new one, so an achievement
    // that was not reported earlier gets another chance.
    for (int k = ToolIndex::kBall; k <= toolIndex; ++k) services.ReportProgress(AchievementIds::ForTool(k), 100.0);
  }
}

void CGameDataManager::SaveSpannerCount(int spannerCount) { PlayerPrefs::SetInt(keys::kSpannerCount, spannerCount); }
// Goes up one level per call, whereas SaveToolPieceCount below replaces the stored count with the
// one given.
void CGameDataManager::SaveToolLevel(int toolIndex) { IncrementKey(ItemKey(keys::kToolLevel, toolIndex)); }
void CGameDataManager::SaveToolPieceCount(int toolIndex, int toolPieceCount) {
  PlayerPrefs::SetInt(ItemKey(keys::kToolPiece, toolIndex), toolPieceCount);
}
void CGameDataManager::SaveStoryOpen(int storyIndex) { PlayerPrefs::SetInt(ItemKey(keys::kStory, storyIndex), 1); }
void CGameDataManager::SavePuzzlePut(int puzzleIndex) { PlayerPrefs::SetInt(ItemKey(keys::kPuzzle, puzzleIndex), 1); }
// Overwrites whatever state is stored, so calling it for a finished tutorial makes that tutorial
// due again.
void CGameDataManager::SaveReadyTutorial(int i) { PlayerPrefs::SetInt(ItemKey(keys::kTutorialMenu, i), 1); }
void CGameDataManager::SaveEndTutorial(int i) { PlayerPrefs::SetInt(ItemKey(keys::kTutorialMenu, i), 2); }
void CGameDataManager::SaveHiddenStoryCodeUnlock() { PlayerPrefs::SetInt(keys::kHiddenStoryCodeUnlock, 1); }
void CGameDataManager::SaveHiddenRecipeCodeUnlock() { PlayerPrefs::SetInt(keys::kHiddenRecipeCodeUnlock, 1); }

// --- hearts and tool boxes -------------------------------------------------------

namespace {
// A stamp that does not parse counts as "now": no time has passed. The game
// only ever writes well-formed stamps; this keeps a damaged one harmless.
LocalTime StoredTime(const char* key, LocalTime now) {
  auto t = ParseTimeStamp(PlayerPrefs::GetString(key));
  return t ? *t : now;
}
}  // namespace

// Level 3 reads element 2. A stored level of 0 counts as 1, and one past the table uses the last
// element.
int CGameDataManager::MaxHeartsOfLevel() const {
  // Also protects the clamp below, which is undefined when its upper bound of 0 lies under its
  // lower bound of 1.
  if (levelHeartCount.empty()) return 0;
  // A damaged level must not read outside the table.
  int level = std::clamp(PlayerPrefs::GetInt(keys::kPlayerLevel), 1, static_cast<int>(levelHeartCount.size()));
  return levelHeartCount[static_cast<size_t>(level - 1)];
}

// Time stamp, heart count and pass time describe one state and are written together. Leaving an
// old pass time would give the next heart too early.
void CGameDataManager::HeartFullRecharge() {
  PlayerPrefs::SetString(keys::kHeartNowTime, Clock::NowStamp());
  PlayerPrefs::SetInt(keys::kHeartCount, MaxHeartsOfLevel());
  PlayerPrefs::SetInt(keys::kHeartPassTime, 0);
}

// Settles the hearts earned since the last stamp, then takes away the used ones. With 600 seconds
// per heart, a maximum of 5, 2 hearts, 100 seconds carried over and 1300 elapsed, the total is
// 1400: two hearts earned make 4, and 200 seconds carry over. Using one stores 3.
void CGameDataManager::HeartUse(int useHeartCount) {
  // One clock reading serves both the elapsed time and the new stamp, so no time slips between
  // them.
  LocalTime now = Clock::Now();
  double elapsed = SecondsBetween(StoredTime(keys::kHeartNowTime, now), now);
  int hearts = PlayerPrefs::GetInt(keys::kHeartCount);
  int pass = PlayerPrefs::GetInt(keys::kHeartPassTime);
  double recharge = static_cast<double>(_heartRechargeTime);
  int maxHearts = MaxHeartsOfLevel();
  double total = elapsed + pass;
  int earned = SaturatingAdd(hearts, SaturatingInt(total / recharge));
  // At the maximum the carried time is dropped, so waiting with full hearts earns no head start on
  // the next one.
  int newPass = earned < maxHearts ? SaturatingInt(std::fmod(total, recharge)) : 0;
  PlayerPrefs::SetString(keys::kHeartNowTime, FormatTimeStamp(now));
  // The cap comes before the subtraction: 7 earned with a maximum of 5 and 1 used leaves 4, not 5.
  PlayerPrefs::SetInt(keys::kHeartCount,
                      SaturatingAdd(std::min(earned, maxHearts), -static_cast<long long>(useHeartCount)));
  PlayerPrefs::SetInt(keys::kHeartPassTime, newPass);
}

void CGameDataManager::ToolBoxCountFullRecharge() {
  PlayerPrefs::SetString(keys::kToolBoxCountNowTime, Clock::NowStamp());
  PlayerPrefs::SetInt(keys::kToolBoxCount, _maxToolBoxCount);
}

// Takes opened boxes off the count, after a refill if a day has passed. The refill goes to the
// maximum however many days went by: with 1 box left, a maximum of 5 and three days gone, opening
// one stores 4.
void CGameDataManager::SaveToolBoxCount(int openToolBoxCount) {
  LocalTime now = Clock::Now();
  int days = DaysBetween(StoredTime(keys::kToolBoxCountNowTime, now), now);
  int boxes = PlayerPrefs::GetInt(keys::kToolBoxCount);
  if (days > 0) {
    ToolBoxCountFullRecharge();
    // The count was read before the refill, so the local copy has to follow it or the write below
    // would undo the refill.
    boxes = _maxToolBoxCount;
  }
  PlayerPrefs::SetString(keys::kToolBoxCountNowTime, FormatTimeStamp(now));
  PlayerPrefs::SetInt(keys::kToolBoxCount, SaturatingAdd(boxes, -static_cast<long long>(openToolBoxCount)));
}

// Starts the wait for the next box from its full length, 1800 seconds by default.
void CGameDataManager::ResetToolBoxOpen() {
  PlayerPrefs::SetString(keys::kToolBoxOpenNowTime, Clock::NowStamp());
  PlayerPrefs::SetInt(keys::kToolBoxOpenRestTime, _toolBoxOpenRechargeTime);
}

// Takes the time since the last stamp off the remaining wait and restarts the stamp, so the same
// seconds are not taken off twice. With 1800 seconds left and 500 elapsed, 1300 remain.
void CGameDataManager::SaveToolBoxOpenRestTime() {
  LocalTime now = Clock::Now();
  double elapsed = SecondsBetween(StoredTime(keys::kToolBoxOpenNowTime, now), now);
  PlayerPrefs::SetString(keys::kToolBoxOpenNowTime, Clock::NowStamp());
  int rest =
      SaturatingAdd(PlayerPrefs::GetInt(keys::kToolBoxOpenRestTime), -static_cast<long long>(SaturatingInt(elapsed)));
  // A wait that ran out long ago is stored as 0, never as a negative time.
  PlayerPrefs::SetInt(keys::kToolBoxOpenRestTime, std::max(rest, 0));
}

}  // namespace grumo
