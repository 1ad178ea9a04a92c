/*
 * Gives each tool its own component type while the behaviour stays in CToolDesc. A class hands its
 * number to the base constructor, which stores it in toolIndex; RefreshToolDesc then uses that
 * number to pick the saved level and the ability list. Nothing is overridden here, so a change to
 * the base reaches all of these panels.
 */
#pragma once
#include "game/lobby/CToolDesc.h"

namespace grumo {

// The sixteen registered panel classes, one per tool; they differ only in
// their tool index (what each shows is in ToolPanelTable.cpp).
class CToolDesc1 : public CToolDesc {
  ENG_COMPONENT(CToolDesc1)
 public:
  // The number is the tool's own, counted from 1, and goes into the save key as it stands:
  // CToolDesc1 reads the level saved for tool 1. It must differ from class to class, or two panels
  // would show the same tool's level and abilities.
  CToolDesc1() : CToolDesc(1) {}

 private:
  // ReflectFamily names CToolDesc as the reflected base, and this class adds no field or op of its
  // own. A new field that belongs to all panels therefore goes in CToolDesc::Reflect, not here.
  static void Reflect(TypeBuilder<CToolDesc1>& t) { ReflectFamily(t); }
};

class CToolDesc2 : public CToolDesc {
  ENG_COMPONENT(CToolDesc2)
 public:
  CToolDesc2() : CToolDesc(2) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc2>& t) { ReflectFamily(t); }
};

class CToolDesc3 : public CToolDesc {
  ENG_COMPONENT(CToolDesc3)
 public:
  CToolDesc3() : CToolDesc(3) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc3>& t) { ReflectFamily(t); }
};

class CToolDesc4 : public CToolDesc {
  ENG_COMPONENT(CToolDesc4)
 public:
  CToolDesc4() : CToolDesc(4) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc4>& t) { ReflectFamily(t); }
};

class CToolDesc5 : public CToolDesc {
  ENG_COMPONENT(CToolDesc5)
 public:
  CToolDesc5() : CToolDesc(5) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc5>& t) { ReflectFamily(t); }
};

class CToolDesc6 : public CToolDesc {
  ENG_COMPONENT(CToolDesc6)
 public:
  CToolDesc6() : CToolDesc(6) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc6>& t) { ReflectFamily(t); }
};

class CToolDesc7 : public CToolDesc {
  ENG_COMPONENT(CToolDesc7)
 public:
  CToolDesc7() : CToolDesc(7) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc7>& t) { ReflectFamily(t); }
};

class CToolDesc8 : public CToolDesc {
  ENG_COMPONENT(CToolDesc8)
 public:
  CToolDesc8() : CToolDesc(8) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc8>& t) { ReflectFamily(t); }
};

class CToolDesc9 : public CToolDesc {
  ENG_COMPONENT(CToolDesc9)
 public:
  CToolDesc9() : CToolDesc(9) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc9>& t) { ReflectFamily(t); }
};

class CToolDesc10 : public CToolDesc {
  ENG_COMPONENT(CToolDesc10)
 public:
  CToolDesc10() : CToolDesc(10) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc10>& t) { ReflectFamily(t); }
};

class CToolDesc11 : public CToolDesc {
  ENG_COMPONENT(CToolDesc11)
 public:
  CToolDesc11() : CToolDesc(11) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc11>& t) { ReflectFamily(t); }
};

class CToolDesc12 : public CToolDesc {
  ENG_COMPONENT(CToolDesc12)
 public:
  CToolDesc12() : CToolDesc(12) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc12>& t) { ReflectFamily(t); }
};

class CToolDesc13 : public CToolDesc {
  ENG_COMPONENT(CToolDesc13)
 public:
  CToolDesc13() : CToolDesc(13) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc13>& t) { ReflectFamily(t); }
};

class CToolDesc14 : public CToolDesc {
  ENG_COMPONENT(CToolDesc14)
 public:
  CToolDesc14() : CToolDesc(14) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc14>& t) { ReflectFamily(t); }
};

class CToolDesc15 : public CToolDesc {
  ENG_COMPONENT(CToolDesc15)
 public:
  CToolDesc15() : CToolDesc(15) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc15>& t) { ReflectFamily(t); }
};

// The highest index, matching the 1 to 16 range that CToolInfo::CheckContent accepts. A further
// tool would need a class here as well as its ability entries.
class CToolDesc16 : public CToolDesc {
  ENG_COMPONENT(CToolDesc16)
 public:
  CToolDesc16() : CToolDesc(16) {}

 private:
  static void Reflect(TypeBuilder<CToolDesc16>& t) { ReflectFamily(t); }
};

}  // namespace grumo
