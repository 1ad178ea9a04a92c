#pragma once

// The order in which components start and update when it matters; lower goes
// first, and every component not listed here runs at 0, in the order its
// object was made. One line each on why.
namespace grumo::order {

// The save: first-run state and language are written before any other manager reads the store.
inline constexpr int kGameDataManager = -100;
// The lobby controller: after the save, before the timer manager, which asks it for notices.
inline constexpr int kMenuSelectManager = -50;
// The heart and tool-box timers: after the lobby controller they report to.
inline constexpr int kTimeManager = -40;
// The card manager: chooses the card spawn points that the stage controller's first deal needs.
inline constexpr int kCardManager = 5;
// The stage controller: after the card manager; its first turn may deal cards at once.
inline constexpr int kGameManager = 10;

// The lobby tutorials: after the pages, which start shown and fill their texts, so
// every page is in the current language before the manager hides the ones not due.
inline constexpr int kTutorialManager = 20;

}  // namespace grumo::order
