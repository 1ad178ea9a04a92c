#pragma once

namespace grumo {

// The reward of a watched video: 0 a spanner, 1..15 one piece of that tool.
// A player with no spanner and fewer than four open tools always gets a
// spanner; otherwise the first network draws 1..15 once 15 tools are open
// (never a spanner) and 0..openTools below that; the second network draws
// 0..openTools with tool 16 left out.
int DrawFirstNetworkReward(int openTools, int spannerCount);
int DrawSecondNetworkReward(int openTools, int spannerCount);

}  // namespace grumo
