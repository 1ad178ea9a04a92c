/*
 * Checks how a "field=value" selector in square brackets picks one component among several of the
 * same class. The text is first split into path and selector, then matched against the fields, and
 * finally used as the target of a bound call by name.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/BoundCall.h"
#include "tests/engine/core/TestComponents.h"

namespace eng::test {
namespace {

// Several components of one class on one object: content names one of them
// by a field, in references and in bound calls alike.
TEST(ComponentSelector, PicksTheComponentWhoseFieldReadsAsTheValue) {
  // The brackets themselves are dropped; without them the selector half is empty.
  EXPECT_EQ(SplitSelector("Canvas/List[label=b]"), (std::pair<std::string, std::string>{"Canvas/List", "label=b"}));
  EXPECT_EQ(SplitSelector("Canvas/List"), (std::pair<std::string, std::string>{"Canvas/List", ""}));

  Engine e;
  GameObject* list = e.CreateObject("List");
  Recorder* a = list->AddComponent<Recorder>();
  Recorder* b = list->AddComponent<Recorder>();
  a->label = "a";
  b->label = "b";
  b->hits = 7;
  EXPECT_EQ(PickComponent(*list, Recorder::StaticType(), "label=b"), b);
  EXPECT_EQ(PickComponent(*list, Recorder::StaticType(), "hits=7"), b) << "ints compare as numbers";
  EXPECT_EQ(PickComponent(*list, Recorder::StaticType(), ""), a) << "no selector: the first";
  EXPECT_EQ(PickComponent(*list, Recorder::StaticType(), "label=c"), nullptr);
  // An unknown field, or a selector with no "=", matches nothing instead of falling back to the
  // first component.
  EXPECT_EQ(PickComponent(*list, Recorder::StaticType(), "nofield=1"), nullptr);
  EXPECT_EQ(PickComponent(*list, Recorder::StaticType(), "label"), nullptr);

  // Only the second recorder may count the call, so its hits go from 7 to 8.
  EXPECT_TRUE(RunBoundCall(e, BoundCall{"List:Recorder[label=b]", "Hit", {}}, "test"));
  EXPECT_EQ(b->hits, 8);
  EXPECT_EQ(a->hits, 0);
  EXPECT_NE(CheckBoundCall(e, BoundCall{"List:Recorder[label=z]", "Hit", {}}).find("with label=z"), std::string::npos);
}

}  // namespace
}  // namespace eng::test
