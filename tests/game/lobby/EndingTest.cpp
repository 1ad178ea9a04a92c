#include <gtest/gtest.h>

#include "game/lobby/CEnding.h"
#include "game/lobby/CEndingGate.h"
#include "tests/game/lobby/ShippedLobby.h"

namespace grumo::test {
namespace {

class Ending : public ShippedLobby {
 protected:
  CEnding* Show() { return Find("Canvas/Ending")->GetComponent<CEnding>(); }
  void PutAll(int upTo) {
    for (int n = 1; n <= upTo; ++n) Set(ItemKey(keys::kPuzzle, n), 1);
  }
};

TEST_F(Ending, IsOfferedOnlyOnceEveryPieceIsPut) {
  for (int put : {0, 7, 8}) {
    SCOPED_TRACE(std::to_string(put) + " pieces put");
    Load([put, this] { PutAll(put); });
    menu->OpenWindow("endingCaution");
    Frames(20);
    const bool ready = put == 8;
    EXPECT_EQ(Active("Canvas/EndingCautionWindow/Panel/WatchButton"), ready);
    EXPECT_EQ(Active("Canvas/EndingCautionWindow/Panel/WatchButtonGray"), !ready);
    EXPECT_EQ(Active("Canvas/EndingCautionWindow/Panel/Need"), !ready);
  }
}

TEST_F(Ending, PlaysWithItsMusicAndEndsAtItsCloseOrATouchBackInTheLobby) {
  Load([this] { PutAll(8); });
  auto* bgmEnd = Find("LobbySoundManager/bgmEnd")->GetComponent<AudioSource>();
  ASSERT_TRUE(bgmEnd);
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skipped" : "watched to the end");
    Show()->PlayEnding();
    Frames(30);
    EXPECT_TRUE(Active("Canvas/Ending"));
    EXPECT_TRUE(bgmEnd->isPlaying());
    if (skip) Show()->EndEnding();
    else Seconds(17);
    Frames(2);
    EXPECT_FALSE(Active("Canvas/Ending"));
    EXPECT_FALSE(Show()->playing);
    EXPECT_FALSE(bgmEnd->isPlaying());
  }
}

}  // namespace
}  // namespace grumo::test
