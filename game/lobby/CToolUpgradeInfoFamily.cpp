/*
 * Registers each of the sixteen numbered panel classes from the header with a line of its own; the
 * base they share, CToolUpgradeInfo, gets no line here.
 */
#include "game/lobby/CToolUpgradeInfoFamily.h"

namespace grumo {

ENG_REGISTER(CToolUpgradeInfo1)
ENG_REGISTER(CToolUpgradeInfo2)
ENG_REGISTER(CToolUpgradeInfo3)
ENG_REGISTER(CToolUpgradeInfo4)
ENG_REGISTER(CToolUpgradeInfo5)
ENG_REGISTER(CToolUpgradeInfo6)
ENG_REGISTER(CToolUpgradeInfo7)
ENG_REGISTER(CToolUpgradeInfo8)
ENG_REGISTER(CToolUpgradeInfo9)
ENG_REGISTER(CToolUpgradeInfo10)
ENG_REGISTER(CToolUpgradeInfo11)
ENG_REGISTER(CToolUpgradeInfo12)
ENG_REGISTER(CToolUpgradeInfo13)
ENG_REGISTER(CToolUpgradeInfo14)
ENG_REGISTER(CToolUpgradeInfo15)
ENG_REGISTER(CToolUpgradeInfo16)

}  // namespace grumo
