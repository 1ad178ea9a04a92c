/*
 * Drives buttons by press, drag and release as well as by Click and Invoke, and checks what the
 * calls bound to them do. A bound call names a target path, an operation and arguments; CallTarget
 * sits at the receiving end and records what arrived. For a call that does not fit, the reason is
 * read from the log or from the text CheckBoundCall returns. The last tests read such calls from
 * JSON, with a loader context that throws on a problem.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace eng {
namespace {

// What bound calls reach.
class CallTarget : public Component {
  ENG_COMPONENT(CallTarget)
 public:
  // Add sums its argument instead of counting, so total shows which number a call carried and not
  // just that it ran.
  int total = 0, presses = 0, releases = 0;
  std::string lastName;
  void Add(int n) { total += n; }
  void Press() { ++presses; }
  void Let() { ++releases; }
  // A null object is recorded as a word, which keeps it apart from the empty lastName of a target
  // that was not called.
  void Name(GameObject* g) { lastName = g ? g->name : "null"; }

 private:
  // Bound calls look operations up by these strings, so a method not listed here cannot be reached
  // from a button.
  static void Reflect(TypeBuilder<CallTarget>& t) {
    t.op("Add", &CallTarget::Add)
        .op("Press", &CallTarget::Press)
        .op("Let", &CallTarget::Let)
        .op("Name", &CallTarget::Name);
  }
};
ENG_REGISTER(CallTarget)

bool Logged(const std::string& needle) {
  const auto& h = Log::History();
  return std::any_of(h.begin(), h.end(), [&](const std::string& l) { return l.find(needle) != std::string::npos; });
}

class ButtonTest : public test::UiFixture {
 protected:
  ButtonTest() {
    managers = e.CreateObject("Managers");
    target = e.CreateObject("Counter", managers)->AddComponent<CallTarget>();
    // Centred on (360, 640), the button covers x 260 to 460 and y 590 to 690. Of the release
    // points used below, (380, 650) is inside and (360, 900) is outside.
    buttonObj = Box("Go", {360, 640}, {200, 100});
    button = buttonObj->AddComponent<Button>();
    button->onClick().push_back({"Managers/Counter", "Add", {Value(3)}});
    button->onPress().push_back({"Managers/Counter", "Press", {}});
    button->onRelease().push_back({"Managers/Counter", "Let", {}});
  }
  GameObject* managers;
  CallTarget* target;
  GameObject* buttonObj;
  Button* button;
};

struct ClickCase {
  bool interactable;
  Vec2 releaseAt;
  int clicks, presses, releases;
};

// UiFixture already brings in ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class ButtonClicks : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, ClickNeedsInteractableAndAReleaseInside) {
  const ClickCase c = GetParam();
  button->SetInteractable(c.interactable);
  ui().Press({360, 640});
  // The pointer has to leave before it is let go. A release outside still runs onRelease for an
  // interactable button, but not onClick.
  ui().Drag(c.releaseAt);
  ui().Release(c.releaseAt);
  EXPECT_EQ(target->total, 3 * c.clicks);
  EXPECT_EQ(target->presses, c.presses);
  EXPECT_EQ(target->releases, c.releases);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonClicks,
                         ::testing::Values(ClickCase{true, {380, 650}, 1, 1, 1},   // released inside
                                           ClickCase{true, {360, 900}, 0, 1, 1},   // slid off, let go
                                           ClickCase{false, {380, 650}, 0, 0, 0},  // gray: nothing runs
                                           ClickCase{false, {360, 900}, 0, 0, 0}));

TEST_F(ButtonTest, PressTintsTheGraphicAndDisabledShowsGray) {
  auto* img = buttonObj->GetComponent<Image>();
  EXPECT_EQ(img->tint(), (Color{1, 1, 1, 1}));
  ui().Press({360, 640});
  EXPECT_TRUE(button->pressed());
  // Just the direction of the change is checked, so the exact pressed and disabled colours can be
  // altered without touching this test.
  EXPECT_LT(img->tint().r, 1);
  ui().Release();
  EXPECT_EQ(img->tint(), (Color{1, 1, 1, 1}));
  button->SetInteractable(false);
  EXPECT_LT(img->tint().a, 1);
}

TEST_F(ButtonTest, ArgumentsNameObjectsAndBadCallsAreLogged) {
  // One click runs all five calls in order. The first and last succeed and the three between them
  // fail, and a failure does not stop the calls after it, so total ends at 5. The argument
  // "@Canvas/Go" is turned into the object at that path, and ":CallTarget" picks the component on
  // the target.
  button->onClick() = {{"Managers/Counter", "Name", {Value("@Canvas/Go")}},
                       {"Nobody", "Add", {Value(1)}},
                       {"Managers/Counter", "Add", {Value("three")}},
                       {"Managers/Counter", "Fly", {}},
                       {"Managers/Counter:CallTarget", "Add", {Value(5)}}};
  Log::ClearHistory();
  // Click reports that the button accepted the click, not that its calls worked: three of them
  // fail here.
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(target->lastName, "Go");
  EXPECT_EQ(target->total, 5);
  EXPECT_TRUE(Logged("Button 'Canvas/Go': cannot call Add on 'Nobody': no object 'Nobody'"));
  EXPECT_TRUE(Logged("cannot call Add on 'Managers/Counter': the arguments do not fit"));
  EXPECT_TRUE(Logged("cannot call Fly on 'Managers/Counter': no component there has that operation"));
}

TEST_F(ButtonTest, CheckingACallFindsWhatRunningItWouldWithoutRunningIt) {
  struct Case {
    BoundCall call;
    std::string problem;  // "" when the call fits
  };
  // The counts in the messages tell two faults apart: 1 expected, 0 given is a missing argument,
  // while 1 expected, 1 given means the number is right but the type is not.
  const Case cases[] = {
      {{"Managers/Counter", "Add", {Value(1)}}, ""},
      {{"Managers/Counter:CallTarget", "Name", {Value("@Canvas/Go")}}, ""},
      {{"Nobody", "Add", {Value(1)}}, "no object 'Nobody'"},
      {{"Managers/Counter", "Fly", {}}, "no component there has that operation"},
      {{"Managers/Counter:Button", "Add", {Value(1)}}, "object 'Managers/Counter' has no Button"},
      {{"Managers/Counter", "Add", {}}, "the arguments do not fit CallTarget.Add (1 expected, 0 given)"},
      {{"Managers/Counter", "Add", {Value("three")}}, "the arguments do not fit CallTarget.Add (1 expected, 1 given)"},
      {{"Managers/Counter", "Name", {Value("@Canvas/Gone")}}, "argument @Canvas/Gone: no object 'Canvas/Gone'"},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckBoundCall(e, c.call), c.problem) << c.call.target << " " << c.call.call;
  EXPECT_EQ(target->total, 0);
  EXPECT_EQ(target->lastName, "");
}

TEST_F(ButtonTest, ClickOperationReachesContentAndAutomation) {
  Value result;
  // Two answers come back: Invoke's own return says that the operation ran, and result holds what
  // Click returned. A disabled button therefore gives true with a result of false.
  ASSERT_TRUE(button->Invoke("Click", {}, &result));
  EXPECT_EQ(target->total, 3);
  EXPECT_EQ(result, Value(true));
  button->SetInteractable(false);
  ASSERT_TRUE(button->Invoke("Click", {}, &result));
  EXPECT_EQ(result, Value(false));
  EXPECT_EQ(target->total, 3);
}

// Just enough of a loader to read fields from JSON.
class ThrowingContext : public LoadContext {
 public:
  // Must not return, so it throws, and that is what lets a test see a rejected entry.
  [[noreturn]] void Fail(const std::string& problem) override { throw std::runtime_error(problem); }
  void DeferRef(const std::string&, std::function<void(GameObject*)>) override {}
  void CheckAsset(AssetKind, const std::string&) override {}
  std::shared_ptr<const Template> LoadTemplate(const std::string&) override { return nullptr; }
};

TEST(BoundCallJson, ReadsTargetCallAndArgs) {
  ThrowingContext ctx;
  BoundCall b;
  FieldTraits<BoundCall>::FromJson(
      json::parse(R"({"target": "LobbyManager", "call": "TripStartButtonClick", "args": [2, 0.5, "x", true, "@A/B"]})"),
      b, ctx);
  EXPECT_EQ(b.target, "LobbyManager");
  EXPECT_EQ(b.call, "TripStartButtonClick");
  ASSERT_EQ(b.args.size(), 5u);
  EXPECT_EQ(b.args[0], Value(2));
  EXPECT_EQ(b.args[1], Value(0.5f));
  EXPECT_EQ(b.args[2], Value("x"));
  EXPECT_EQ(b.args[3], Value(true));
  // Reading keeps the @ form as a plain string; it is resolved to an object when the call is run
  // or checked.
  EXPECT_EQ(b.args[4], Value("@A/B"));
}

TEST(BoundCallJson, RejectsMalformedEntries) {
  ThrowingContext ctx;
  BoundCall b;
  // In order: no target, an unknown key "arg", args as an object instead of a list, and a list
  // where the whole entry should be an object.
  for (const char* bad : {R"({"call": "X"})", R"({"target": "A", "call": "X", "arg": []})",
                          R"({"target": "A", "call": "X", "args": {"a": 1}})", R"(["A", "X"])"})
    EXPECT_THROW(FieldTraits<BoundCall>::FromJson(json::parse(bad), b, ctx), std::runtime_error) << bad;
}

}  // namespace
}  // namespace eng
