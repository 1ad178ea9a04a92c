#pragma once

namespace grumo {

// The tool index: 1-based, in opening order. It is the suffix of the tool's
// saved keys ("gdToolLevel3"), the number of its card and of its panels.
// Code that must single out one tool names it here; a tool's own behaviour
// lives in its component, never in a test of this number elsewhere.
namespace ToolIndex {
inline constexpr int kStone = 1;  // loaded without cards when only one tool is open
inline constexpr int kBall = 2;   // opening it makes a lobby tutorial due
inline constexpr int kMagnet = 3;
inline constexpr int kDynamite = 4;
inline constexpr int kBoomerang = 5;
inline constexpr int kCola = 6;
inline constexpr int kGhost = 7;
inline constexpr int kRock = 8;
inline constexpr int kTornado = 9;
inline constexpr int kBombBug = 10;
inline constexpr int kHedgehog = 11;
inline constexpr int kMissile = 12;
inline constexpr int kShuriken = 13;
inline constexpr int kSpikeBall = 14;
inline constexpr int kHoneycomb = 15;
inline constexpr int kStoneStatue = 16;  // dropped from above (its template says so)

inline constexpr int kFirst = kStone;
inline constexpr int kLast = kStoneStatue;
inline constexpr int kCount = 16;
}  // namespace ToolIndex

}  // namespace grumo
