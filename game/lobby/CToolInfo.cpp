/*
 * Draws one entry of the tool list from the saved progress and works out which notice the lobby
 * should show. RefreshToolInfo compares the entry's index with the saved number of open tools and
 * goes to RefreshOpen, RefreshNext or neither. Those two raise the notice flags but don't lower
 * them; NoticeCheck clears the flags, refreshes, and then reads them to choose a window.
 * CheckContent tests the authored values the drawing code relies on.
 */
#include "game/lobby/CToolInfo.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CMenuSelectManager.h"
#include "game/lobby/CTimeManager.h"
#include "game/lobby/CToolNoticeInfo.h"
#include "game/lobby/LobbyFormat.h"
#include "game/presentation/Language.h"
#include "game/tools/ToolIndex.h"

namespace grumo {

ENG_REGISTER(CToolInfo)

void CToolInfo::Reflect(TypeBuilder<CToolInfo>& t) {
  using M = CToolInfo;
  t.field("_toolIndex", &M::_toolIndex)
      .field("_toolTitles", &M::_toolTitles)
      .field("_toolDescs", &M::_toolDescs)
      .field("_requireToolPieceCount", &M::_requireToolPieceCount)
      .field("toolLevel", &M::toolLevel)
      .field("currentToolPieceCount", &M::currentToolPieceCount)
      .field("_openSpannerCount", &M::_openSpannerCount)
      .field("_unlockFrame", &M::_unlockFrame)
      .field("_toolTitleText", &M::_toolTitleText)
      .field("_toolPieceGauge", &M::_toolPieceGauge)
      .field("_pieceCountText", &M::_pieceCountText)
      .field("_toolLevelUpButton", &M::_toolLevelUpButton)
      .field("_toolLevelUpButtonGray", &M::_toolLevelUpButtonGray)
      .field("_toolLevelUpButtonMax", &M::_toolLevelUpButtonMax)
      .field("_lockFrame", &M::_lockFrame)
      .field("_maxSpannerCountText", &M::_maxSpannerCountText)
      .field("_spannerGauge", &M::_spannerGauge)
      .field("_spannerGaugeText", &M::_spannerGaugeText)
      .field("_unlockButton", &M::_unlockButton)
      .field("_unlockButtonGray", &M::_unlockButtonGray)
      .field("noticeNewTool", &M::noticeNewTool)
      .field("noticeToolUpgrade", &M::noticeToolUpgrade)
      .field("tutorialMenu3", &M::tutorialMenu3)
      .op("RefreshToolInfo", &M::RefreshToolInfo)
      .op("NoticeCheck", &M::NoticeCheck)
      .op(kLanguageChanged, &M::RefreshTitle);
}

namespace {

void Show(const Handle<GameObject>& g, bool shown) {
  if (GameObject* o = g.get()) o->SetActive(shown);
}

void Write(const Handle<Text>& t, const std::string& s) {
  if (Text* text = t.get()) text->SetText(s);
}

// A whole of 0 gives 0 instead of a division by zero. 3 of 8 passes 37.5 to FormatN1. The result
// is not capped, so 12 of 8 gives 150.
std::string Percent(long long part, long long whole) {
  return FormatN1(whole > 0 ? static_cast<double>(part * 100) / static_cast<double>(whole) : 0.0) + "%";
}

// Uses the same zero rule as Percent and no cap either: 12 of 8 passes 1.5 to SetFillAmount.
void Fill(const Handle<Image>& g, long long part, long long whole) {
  if (Image* i = g.get()) i->SetFillAmount(whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.f);
}

}  // namespace

// Returns a message for the first problem found, or an empty string when the entry passes.
std::string CToolInfo::CheckContent() const {
  if (_toolIndex < ToolIndex::kFirst || _toolIndex > ToolIndex::kLast)
    return "_toolIndex " + std::to_string(_toolIndex) + " is not a tool (1 to 16)";
  // The ad rewards and the last tool's unlock take level 10 as every tool's top.
  if (TopLevel() != kTopLevel)
    return "_requireToolPieceCount holds " + std::to_string(_requireToolPieceCount.size()) +
           " requirements; a tool has " + std::to_string(kTopLevel - 1) + " (levels 1 to " + std::to_string(kTopLevel) +
           ")";
  // A requirement of 0 would let RefreshOpen offer the upgrade with no pieces gathered.
  for (size_t i = 0; i < _requireToolPieceCount.size(); ++i)
    if (_requireToolPieceCount[i] < 1) return "_requireToolPieceCount[" + std::to_string(i) + "] must be at least 1";
  // Tool 16 takes its need from the other tools' levels, so it may have no spanner cost. Tool 1
  // may have none either, and RefreshNext then leaves its unlock buttons alone.
  if (_toolIndex >= 2 && _toolIndex < ToolIndex::kLast && _openSpannerCount < 1)
    return "_openSpannerCount of tool " + std::to_string(_toolIndex) + " must be at least 1";
  if (_openSpannerCount < 0) return "_openSpannerCount must not be negative";
  // Tool 3 needs "Tool/UI_Tool_3", while tool 16 needs "Tool/UI_ToolDesc_16".
  std::string picture =
      (_toolIndex == ToolIndex::kLast ? "Tool/UI_ToolDesc_" : "Tool/UI_Tool_") + std::to_string(_toolIndex);
  if (!Assets::SpriteFile(picture)) return "tool " + std::to_string(_toolIndex) + " has no picture " + picture;
  return {};
}

// Converts the texts in place, so CToolDesc, which reads _toolDescs from here, also gets real line
// breaks once Start has run.
void CToolInfo::Start() {
  for (std::string& s : _toolDescs.texts) s = ReplaceLineBreakEscapes(s);
}

int CToolInfo::SavedLevel() const {
  return std::clamp(PlayerPrefs::GetInt(ItemKey(keys::kToolLevel, _toolIndex)), 1, TopLevel());
}

// Level 3 reads element 2. The 0 for the top level is not a cost that has been met, so callers
// must test for the top themselves.
int CToolInfo::RequirementAt(int level) const {
  if (level < 1 || level >= TopLevel()) return 0;
  return _requireToolPieceCount[static_cast<size_t>(level - 1)];
}

// Does nothing while the unlock frame is off, so a language change doesn't touch entries that are
// still locked. It uses the toolLevel field as last read and doesn't load the save.
void CToolInfo::RefreshTitle() {
  if (!_unlockFrame.get() || !_unlockFrame->activeSelf()) return;
  Write(_toolTitleText, "LV" + std::to_string(toolLevel) + " " + _toolTitles.Get(CurrentLanguage()));
}

// With 3 tools open, tools 1 to 3 are drawn as open, tool 4 as next, and tool 5 onwards has both
// frames hidden.
void CToolInfo::RefreshToolInfo() {
  const int open = PlayerPrefs::GetInt(keys::kOpenTools);
  if (_toolIndex <= open) {
    RefreshOpen();
  } else if (_toolIndex == open + 1) {
    RefreshNext();
  } else {
    Show(_unlockFrame, false);
    Show(_lockFrame, false);
  }
}

void CToolInfo::RefreshOpen() {
  Show(_unlockFrame, true);
  Show(_lockFrame, false);
  toolLevel = SavedLevel();
  currentToolPieceCount = PlayerPrefs::GetInt(ItemKey(keys::kToolPiece, _toolIndex));
  const bool top = toolLevel >= TopLevel();
  const int need = RequirementAt(toolLevel);
  if (!top) {
    // A damaged negative count shows an empty gauge, never a negative one.
    Fill(_toolPieceGauge, std::max(currentToolPieceCount, 0), need);
    Write(_pieceCountText, Percent(std::max(currentToolPieceCount, 0), need));
  } else {
    Fill(_toolPieceGauge, 1, 1);
    Write(_pieceCountText, "Max Level");
  }
  // Must follow showing the frame and reading toolLevel: with the frame off it would return early,
  // and before the read it would write the old level.
  RefreshTitle();
  // The test for the top is needed because need is 0 there and a count of 0 would pass. One of the
  // three buttons is shown: upgrade, gray or max.
  const bool ready = !top && currentToolPieceCount >= need;
  Show(_toolLevelUpButton, ready);
  Show(_toolLevelUpButtonGray, !top && !ready);
  Show(_toolLevelUpButtonMax, top);
  if (ready) noticeToolUpgrade = true;
}

void CToolInfo::RefreshNext() {
  Show(_unlockFrame, false);
  Show(_lockFrame, true);
  CGameDataManager* data = CGameDataManager::Instance();
  const int count = data ? data->toolCount : ToolIndex::kCount;
  long long have = 0, need = 0;
  if (_toolIndex == ToolIndex::kLast) {
    // The last tool opens once every other tool is at its top level; a level
    // saved past the top counts as the top.
    for (int i = 1; i < count; ++i) have += std::clamp(PlayerPrefs::GetInt(ItemKey(keys::kToolLevel, i)), 1, kTopLevel);
    // With a count of 16 the loop adds tools 1 to 15 and the need is 160 - 10 = 150. A tool saved
    // at level 0 still adds 1, so the gauge starts at 15 of 150, which is 10 percent.
    need = static_cast<long long>(count) * kTopLevel - kTopLevel;
  } else {
    have = PlayerPrefs::GetInt(keys::kSpannerCount);
    need = _openSpannerCount;
    Write(_maxSpannerCountText, std::to_string(_openSpannerCount));
  }
  // Only the display is held at 0 or above; the readiness test below uses the count as read.
  Fill(_spannerGauge, std::max(have, 0LL), need);
  Write(_spannerGaugeText, Percent(std::max(have, 0LL), need));
  if (need <= 0) return;  // an entry without a cost leaves its buttons alone
  const bool ready = have >= need;
  Show(_unlockButton, ready);
  Show(_unlockButtonGray, !ready);
  if (ready) noticeNewTool = true;
}

// The order matters: flags are cleared first, both refreshes run next, and only then are the flags
// read. Clearing later would lose a new notice, and not clearing would repeat an old one.
void CToolInfo::NoticeCheck() {
  CTimeManager* timer = CTimeManager::Instance();
  if (timer) timer->noticeToolBox = false;
  noticeNewTool = false;
  noticeToolUpgrade = false;
  RefreshToolInfo();
  if (timer) timer->ToolBoxInfoRefresh();
  tutorialMenu3 = PlayerPrefs::GetInt(ItemKey(keys::kTutorialMenu, 3));
  // With any other saved value the entry is still redrawn and the flags updated, but no window
  // opens.
  if (tutorialMenu3 != 2) return;
  CMenuSelectManager* menu = CMenuSelectManager::Instance();
  if (!menu) return;
  GameObject* badge = menu->_toolNotice.get();
  CToolNoticeInfo* notice = badge ? badge->GetComponent<CToolNoticeInfo>() : nullptr;
  // At most one notice is shown per call: the tool box comes before a new tool, and a new tool
  // before an upgrade. The window opens even if the badge has no CToolNoticeInfo to write the
  // words.
  if (timer && timer->noticeToolBox) {
    menu->OpenWindow("toolNotice");
    if (notice) notice->NoticeToolBox();
  } else if (noticeNewTool) {
    menu->OpenWindow("toolNotice");
    if (notice) notice->NoticeNewTool();
  } else if (noticeToolUpgrade) {
    menu->OpenWindow("toolNotice");
    if (notice) notice->NoticeToolUpgrade();
  }
}

}  // namespace grumo
