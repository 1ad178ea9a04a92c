/*
 * Checks the contact-damage functions with tables of inputs and expected results, without an
 * engine or a scene. Together they cover one contact: the tag picks a kind, speed becomes a loss,
 * that loss is carried over to the other side's maximum, and the remaining hit points decide the
 * visible state.
 */
#include <gtest/gtest.h>

#include "game/world/ContactDamage.h"

namespace grumo {
namespace {

// The comparison is case-sensitive, so "ground" yields None while "Ground" is a hard surface.
// DestroyTrigger counts as a unit, unlike the similarly named DestroyObject and MDestroyObject.
TEST(ContactDamageTest, TagsSortIntoToolHitsHardSurfacesUnitsAndNothing) {
  struct Case {
    const char* tag;
    ContactKind kind;
  } cases[] = {
      {"Bullet", ContactKind::ToolHit},
      {"Ground", ContactKind::HardSurface},
      {"Roof", ContactKind::HardSurface},
      {"Wall", ContactKind::HardSurface},
      {"DestroyObject", ContactKind::HardSurface},
      {"MDestroyObject", ContactKind::HardSurface},
      {"Grumo", ContactKind::Unit},
      {"MovingObject", ContactKind::Unit},
      {"DestroyTrigger", ContactKind::Unit},
      {"DropObject", ContactKind::None},
      {"MovingBgObject", ContactKind::None},
      {"Item", ContactKind::None},
      {"ground", ContactKind::None},
      {"", ContactKind::None},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyContact(c.tag), c.kind) << c.tag;
}

// The raw loss is speed / height * maximum, then cut to a whole number and capped: 6 / 4 * 7 is
// 10.5 but costs 7. The two functions differ in these rows only where the cut leaves 0.
TEST(ContactDamageTest, StrikeDamageIsTheSpeedShareOfTheMaximum) {
  struct Case {
    float speed, height;
    int maxHp;
    int hard, unit;  // expected loss against a surface and against a unit
  } cases[] = {
      {3, 10, 10, 3, 3},                             // 3 / 10 of 10
      {0.05f, 10, 10, 1, 0},                         // a surface always costs 1; a unit touch may cost nothing
      {0, 10, 10, 1, 0},     {25, 10, 10, 10, 10},   // never more than the maximum
      {3, 10, 100, 30, 30},  {9.99f, 10, 10, 9, 9},  // truncated, not rounded
      {0.7f, 10, 10, 1, 0},                          // 0.7 rounds to 1 but truncates to 0
      {6, 4, 7, 7, 7},       {1, 3, 9, 3, 3},        // 1 / 3 * 9 in single precision is exactly 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " height " << c.height << " max " << c.maxHp);
    EXPECT_EQ(HardSurfaceDamage(c.speed, c.height, c.maxHp), c.hard);
    EXPECT_EQ(UnitContactDamage(c.speed, c.height, c.maxHp), c.unit);
  }
}

// The loss is damage / ownMax * otherMax, truncated: 5 of 10 against 7 is 3.5 and costs 3. ownMax
// belongs to the side whose damage is known, otherMax to the side being charged.
TEST(ContactDamageTest, StruckUnitLosesTheSameShareOfItsOwnMaximum) {
  struct Case {
    int damage, ownMax, otherMax, expected;
  } cases[] = {
      {30, 100, 10, 3}, {3, 10, 100, 30}, {0, 10, 50, 0}, {1, 3, 10, 3}, {5, 10, 7, 3}, {10, 10, 10, 10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SharedDamage(c.damage, c.ownMax, c.otherMax), c.expected)
        << c.damage << " of " << c.ownMax << " against " << c.otherMax;
}

// Both limits are inclusive: 90 of 100 frightens and 91 does not, 50 of 100 is half down and 51 is
// not. Hit points below zero still count for both.
TEST(ContactDamageTest, FrightAtNinetyPercentAndDecorationAtHalf) {
  struct Case {
    int cur, max;
    bool frightened, half;
  } cases[] = {
      {90, 100, true, false}, {91, 100, false, false}, {100, 100, false, false}, {50, 100, true, true},
      {51, 100, true, false}, {9, 10, true, false},    {5, 10, true, true},      {-3, 10, true, true},
      {1, 1, false, false},   {0, 1, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsFrightened(c.cur, c.max), c.frightened) << c.cur << "/" << c.max;
    EXPECT_EQ(IsHalfDown(c.cur, c.max), c.half) << c.cur << "/" << c.max;
  }
}

}  // namespace
}  // namespace grumo
