/*
 * Fills the trip window's rows from the save, the content and the current hearts. Start takes a
 * snapshot of cleared stages and of which chapters have their files, then writes the texts;
 * TripInfoRefresh later combines that snapshot with the open-chapter count to set frames, buttons
 * and the gauge. Both refresh methods end in ShowComingSoon, which overrides what they wrote for
 * chapters that are not ready. Row indices are zero-based, while chapter numbers start at 1.
 */
#include "game/lobby/CTripInfo.h"

#include <algorithm>

#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/data/StageFiles.h"
#include "game/lobby/CTimeManager.h"
#include "game/lobby/LobbyFormat.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CTripInfo)

void CTripInfo::Reflect(TypeBuilder<CTripInfo>& t) {
  using M = CTripInfo;
  // The language-change op is bound to the same method as TripTextRefresh, so a switch of language
  // rewrites the texts without touching the stage snapshot.
  t.field("_frames", &M::_frames)
      .field("_unLockFrames", &M::_unLockFrames)
      .field("_lockFrames", &M::_lockFrames)
      .field("_startButtons", &M::_startButtons)
      .field("_startButtonGrays", &M::_startButtonGrays)
      .field("_stageGauges", &M::_stageGauges)
      .field("_stageGaugeTexts", &M::_stageGaugeTexts)
      .field("_stageTexts", &M::_stageTexts)
      .field("_stageGrayTexts", &M::_stageGrayTexts)
      .field("_unLockButtons", &M::_unLockButtons)
      .field("_unLockButtonGrays", &M::_unLockButtonGrays)
      .field("_chapterNumTexts", &M::_chapterNumTexts)
      .field("_chapterNameTexts", &M::_chapterNameTexts)
      .field("_chapterNum01", &M::_chapterNum01)
      .field("_chapterNum02", &M::_chapterNum02)
      .field("_chapterNum03", &M::_chapterNum03)
      .field("_chapterNum04", &M::_chapterNum04)
      .field("_chapterNum05", &M::_chapterNum05)
      .field("_chapterNum06", &M::_chapterNum06)
      .field("_chapterNum07", &M::_chapterNum07)
      .field("_chapterName01", &M::_chapterName01)
      .field("_chapterName02", &M::_chapterName02)
      .field("_chapterName03", &M::_chapterName03)
      .field("_chapterName04", &M::_chapterName04)
      .field("_chapterName05", &M::_chapterName05)
      .field("_chapterName06", &M::_chapterName06)
      .field("_chapterName07", &M::_chapterName07)
      .field("_missonNameTexts", &M::_missonNameTexts)
      .field("_missonName", &M::_missonName)
      .field("_comingSoonText", &M::_comingSoonText)
      .field("_lastStages", &M::_lastStages)
      .field("countryNum", &M::countryNum)
      .op("TripInfoRefresh", &M::TripInfoRefresh)
      .op("TripTextRefresh", &M::TripTextRefresh)
      .op(kLanguageChanged, &M::TripTextRefresh);
}

namespace {

// Gives null for an index outside the list, so Show and Write skip rows that a shorter list does
// not have.
template <class T>
T* At(const std::vector<Handle<T>>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)].get() : nullptr;
}

void Show(const std::vector<Handle<GameObject>>& v, int i, bool shown) {
  if (GameObject* g = At(v, i)) g->SetActive(shown);
}

void Write(const std::vector<Handle<Text>>& v, int i, const std::string& s) {
  if (Text* t = At(v, i)) t->SetText(s);
}

}  // namespace

// With 3 of 7 stages cleared in chapter 2 the label is "Stage 2-4"; with 7 of 7 it is "Hard Mode".
// A stage count of 0 also gives "Hard Mode", as no cleared count is below it.
std::string CTripInfo::StageLabel(int chapter, int cleared, int stageCount) {
  if (cleared < stageCount) return "Stage " + std::to_string(chapter) + "-" + std::to_string(cleared + 1);
  return "Hard Mode";
}

// Takes a zero-based k, so 0 gives _chapterNum01. Outside 0..6 the result is null; TripTextRefresh
// dereferences it unchecked because its loop stays inside that range.
const LocText* CTripInfo::ChapterNum(int k) const {
  const LocText* all[] = {&_chapterNum01, &_chapterNum02, &_chapterNum03, &_chapterNum04,
                          &_chapterNum05, &_chapterNum06, &_chapterNum07};
  return k >= 0 && k < 7 ? all[k] : nullptr;
}

const LocText* CTripInfo::ChapterName(int k) const {
  const LocText* all[] = {&_chapterName01, &_chapterName02, &_chapterName03, &_chapterName04,
                          &_chapterName05, &_chapterName06, &_chapterName07};
  return k >= 0 && k < 7 ? all[k] : nullptr;
}

void CTripInfo::Start() {
  CGameDataManager* data = CGameDataManager::Instance();
  if (data) {
    // A negative count would turn into a huge size_t, hence the floor of 0.
    _lastStages.assign(static_cast<size_t>(std::max(data->chapterCount, 0)), 0);
    for (int c = 1; c <= data->chapterCount; ++c) {
      int cleared = PlayerPrefs::GetInt(ItemKey(keys::kChapterClearCount, c));
      // The stage list may be shorter than the chapter count; a chapter beyond its end counts as
      // having 0 stages.
      int stageCount = c - 1 < static_cast<int>(data->stages.size()) ? data->stages[static_cast<size_t>(c - 1)] : 0;
      // Capping the saved count keeps the gauge at 100% or less: a save of 9 in a chapter of 7
      // stages is held as 7.
      _lastStages[static_cast<size_t>(c - 1)] = std::min(cleared, stageCount);
    }
    chapterReady.clear();
    for (int c = 1; c <= data->chapterCount; ++c) {
      int stageCount = c - 1 < static_cast<int>(data->stages.size()) ? data->stages[static_cast<size_t>(c - 1)] : 0;
      chapterReady.push_back(MissingStageFiles(c, stageCount).empty());
    }
  }
  TripTextRefresh();
}

// An index without an entry counts as ready, so nothing is marked as coming soon while
// chapterReady is still empty.
bool CTripInfo::Ready(int i) const {
  return i < 0 || i >= static_cast<int>(chapterReady.size()) || chapterReady[static_cast<size_t>(i)];
}

// Rows of chapters not in the content yet: their locked look, the line that
// they are on their way, and no usable start or unlock button.
void CTripInfo::ShowComingSoon() {
  // The count is not capped here because the loop already ends at chapterReady's size. It starts
  // at 1 since the first chapter has no locked row. For chapter 3, i is 2: its frames are at index
  // 2, its text and unlock buttons at index 1.
  int n = PlayerPrefs::GetInt(keys::kOpenChapters);
  for (int i = 1; i < static_cast<int>(chapterReady.size()); ++i) {
    if (Ready(i)) continue;
    Write(_missonNameTexts, i - 1, _comingSoonText.Get(countryNum));
    if (i < n) {  // opened in the save, but not playable
      Show(_unLockFrames, i, false);
      Show(_lockFrames, i, true);
    }
    Show(_unLockButtons, i - 1, false);
    Show(_unLockButtonGrays, i - 1, true);
  }
}

void CTripInfo::TripTextRefresh() {
  countryNum = CurrentLanguage();
  for (int k = 0; k < 7; ++k) {
    Write(_chapterNumTexts, k, ChapterNum(k)->Get(countryNum));
    Write(_chapterNameTexts, k, ChapterName(k)->Get(countryNum));
  }
  CGameDataManager* data = CGameDataManager::Instance();
  // There is one locked row fewer than chapters, so 7 chapters give 6 rows. Without game data
  // every text in the list is written.
  int lockedRows = data ? data->chapterCount - 1 : static_cast<int>(_missonNameTexts.size());
  for (int i = 0; i < lockedRows; ++i) Write(_missonNameTexts, i, _missonName.Get(countryNum));
  // Must follow the loop above, which would otherwise put the ordinary text back over the
  // coming-soon line.
  ShowComingSoon();
}

void CTripInfo::TripInfoRefresh() {
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) return;
  const int count = data->chapterCount;
  auto stagesOf = [&](int i) {
    return i >= 0 && i < static_cast<int>(data->stages.size()) ? data->stages[static_cast<size_t>(i)] : 0;
  };
  // Reads the snapshot made in Start, not the save, so stages cleared since then do not show until
  // Start runs again.
  auto lastOf = [&](int i) {
    return i >= 0 && i < static_cast<int>(_lastStages.size()) ? _lastStages[static_cast<size_t>(i)] : 0;
  };
  CTimeManager* timer = CTimeManager::Instance();
  // Without a timer the hearts count as 0, which greys out the start buttons.
  int hearts = timer ? timer->currentHeart : 0;
  // A save that claims more chapters than exist shows them all, no more.
  int n = std::min(PlayerPrefs::GetInt(keys::kOpenChapters), count);

  for (int i = 0; i < n; ++i) {
    std::string label = StageLabel(i + 1, lastOf(i), stagesOf(i));
    bool grey = hearts < 1;
    Show(_startButtons, i, !grey);
    Show(_startButtonGrays, i, grey);
    Write(grey ? _stageGrayTexts : _stageTexts, i, label);
  }
  // Only the newest open chapter gets its gauge updated, and only while another chapter remains to
  // be opened.
  if (n >= 1 && n < count) {
    int last = lastOf(n - 1), total = stagesOf(n - 1);
    if (Image* g = At(_stageGauges, n - 1))
      g->SetFillAmount(total > 0 ? static_cast<float>(last) / static_cast<float>(total) : 0.f);
    // With 3 of 7 stages cleared this is 300 / 7 = 42.857, shown as "42.9%". A total of 0 gives 0
    // rather than a division by zero.
    double percent = total > 0 ? static_cast<double>(last * 100) / static_cast<double>(total) : 0.0;
    Write(_stageGaugeTexts, n - 1, FormatN1(percent) + "%");
  }

  n = std::min(PlayerPrefs::GetInt(keys::kOpenChapters), count);
  // Switching all frames off first hides the rows past the locked one; the code below turns back
  // on just those in use.
  for (auto& f : _frames)
    if (GameObject* g = f.get()) g->SetActive(false);
  for (int i = 0; i < n; ++i) {
    Show(_frames, i, true);
    Show(_unLockFrames, i, true);
    Show(_lockFrames, i, false);
  }
  // With 3 of 7 chapters open, row 3 appears locked as chapter 4, and its unlock button is at
  // index 2. The test for n >= 1 also keeps n - 1 from going negative.
  if (n >= 1 && n < count) {
    Show(_frames, n, true);
    Show(_unLockFrames, n, false);
    Show(_lockFrames, n, true);
    int last = lastOf(n - 1), total = stagesOf(n - 1);
    Log::Info("openChapters " + std::to_string(n));
    Log::Info("_lastStages[openChapters-1] " + std::to_string(last));
    Log::Info("CGameDataManager.Instance.stages[openChapters-1] " + std::to_string(total));
    bool ready = last >= total;
    Show(_unLockButtons, n - 1, ready);
    Show(_unLockButtonGrays, n - 1, !ready);
  }
  // Runs last so that a next chapter without its files loses the unlock button just shown for it.
  ShowComingSoon();
}

}  // namespace grumo
