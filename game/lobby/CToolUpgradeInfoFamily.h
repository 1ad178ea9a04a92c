/*
 * Gives each tool a distinct component type while all behaviour stays in CToolUpgradeInfo. A
 * default constructor hands the base a fixed index from 1 to 16, and Reflect forwards to the
 * base's ReflectFamily, so the shared fields are described in one place. The index is the key into
 * the shared ability table, so a class number and the number passed to the base must agree.
 */
#pragma once
#include "game/lobby/CToolUpgradeInfo.h"

namespace grumo {

// The sixteen registered panel classes, one per tool; they differ only in
// their tool index (what each shows is in ToolPanelTable.cpp).
class CToolUpgradeInfo1 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo1)
 public:
  // Needs no argument, so the index comes from the type itself; the base constructor that takes it
  // is protected, which leaves the choice to derived classes.
  CToolUpgradeInfo1() : CToolUpgradeInfo(1) {}

 private:
  // Declares CToolUpgradeInfo as the reflected base and adds no fields of its own.
  static void Reflect(TypeBuilder<CToolUpgradeInfo1>& t) { ReflectFamily(t); }
};

class CToolUpgradeInfo2 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo2)
 public:
  CToolUpgradeInfo2() : CToolUpgradeInfo(2) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo2>& t) { ReflectFamily(t); }
};

// Index 3 has a single upgrade ability in the table, `_rediuses`, so there is no source for a
// second pair.
class CToolUpgradeInfo3 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo3)
 public:
  CToolUpgradeInfo3() : CToolUpgradeInfo(3) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo3>& t) { ReflectFamily(t); }
};

class CToolUpgradeInfo4 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo4)
 public:
  CToolUpgradeInfo4() : CToolUpgradeInfo(4) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo4>& t) { ReflectFamily(t); }
};

class CToolUpgradeInfo5 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo5)
 public:
  CToolUpgradeInfo5() : CToolUpgradeInfo(5) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo5>& t) { ReflectFamily(t); }
};

class CToolUpgradeInfo6 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo6)
 public:
  CToolUpgradeInfo6() : CToolUpgradeInfo(6) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo6>& t) { ReflectFamily(t); }
};

// Index 7 also has one upgrade ability, `_percentDamages`.
class CToolUpgradeInfo7 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo7)
 public:
  CToolUpgradeInfo7() : CToolUpgradeInfo(7) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo7>& t) { ReflectFamily(t); }
};

class CToolUpgradeInfo8 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo8)
 public:
  CToolUpgradeInfo8() : CToolUpgradeInfo(8) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo8>& t) { ReflectFamily(t); }
};

// Index 9 has one upgrade ability, `_throwPowers`; it is the last of the three single-pair tools,
// after 3 and 7.
class CToolUpgradeInfo9 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo9)
 public:
  CToolUpgradeInfo9() : CToolUpgradeInfo(9) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo9>& t) { ReflectFamily(t); }
};

class CToolUpgradeInfo10 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo10)
 public:
  CToolUpgradeInfo10() : CToolUpgradeInfo(10) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo10>& t) { ReflectFamily(t); }
};

class CToolUpgradeInfo11 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo11)
 public:
  CToolUpgradeInfo11() : CToolUpgradeInfo(11) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo11>& t) { ReflectFamily(t); }
};

class CToolUpgradeInfo12 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo12)
 public:
  CToolUpgradeInfo12() : CToolUpgradeInfo(12) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo12>& t) { ReflectFamily(t); }
};

class CToolUpgradeInfo13 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo13)
 public:
  CToolUpgradeInfo13() : CToolUpgradeInfo(13) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo13>& t) { ReflectFamily(t); }
};

class CToolUpgradeInfo14 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo14)
 public:
  CToolUpgradeInfo14() : CToolUpgradeInfo(14) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo14>& t) { ReflectFamily(t); }
};

class CToolUpgradeInfo15 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo15)
 public:
  CToolUpgradeInfo15() : CToolUpgradeInfo(15) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo15>& t) { ReflectFamily(t); }
};

// Index 16 has an empty table row, so UpgradeAbilities(16) gives no pairs at all, though the index
// is within the valid range.
class CToolUpgradeInfo16 : public CToolUpgradeInfo {
  ENG_COMPONENT(CToolUpgradeInfo16)
 public:
  CToolUpgradeInfo16() : CToolUpgradeInfo(16) {}

 private:
  static void Reflect(TypeBuilder<CToolUpgradeInfo16>& t) { ReflectFamily(t); }
};

}  // namespace grumo
