#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace eng {
namespace {

// A framed panel with labels on it, as a window lays them out.
class LayoutCheckTest : public test::UiFixture {
 protected:
  LayoutCheckTest() { panel = Box("Panel", {360, 640}, {400, 200}); }
  Text* Label(const std::string& name, Vec2 centre, Vec2 size, const std::string& s, float fontSize = 28,
              GameObject* parent = nullptr) {
    test::RectPlacement place;
    place.size = size;
    place.pos = centre;
    GameObject* go = Rect(name, place, parent ? parent : panel);
    auto* t = go->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(fontSize);
    return t;
  }
  std::vector<std::string> Faults() {
    e.Tick(1.0f / 60);
    std::vector<std::string> out;
    for (const LayoutFault& f : CheckTextLayout(e)) out.push_back(f.text + " " + f.what + " " + f.other);
    return out;
  }
  GameObject* panel = nullptr;
};

TEST_F(LayoutCheckTest, TextsThatFitTheirFrameAndEachOtherPass) {
  Label("Title", {0, 50}, {360, 60}, "Settings", 36);
  Label("Body", {0, -30}, {360, 80}, "Sound and music", 26);
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(LayoutCheckTest, FaultsNameTheTextAndWhatItMeets) {
  struct Case {
    const char* what;
    Vec2 centre, size;
    std::string text;
    float fontSize;
    bool wrap;
    std::vector<std::string> faults;
  };
  const std::vector<Case> cases = {
      // A line too long for a frame it may not wrap in, running out at both sides.
      {"overflowing line",
       {0, 0},
       {380, 40},
       "A line of text far too long to stay on this panel",
       40,
       false,
       {"Canvas/Panel/Label leaves its frame Canvas/Panel"}},
      // Wrapped lines that grow below the panel's bottom edge.
      {"too many lines",
       {0, -60},
       {300, 40},
       "one two three four five six seven eight nine ten",
       30,
       true,
       {"Canvas/Panel/Label leaves its frame Canvas/Panel"}},
      // Crammed against the edge: inside, but without the margin.
      {"no margin", {0, 99 - 14}, {200, 28}, "Edge", 24, true, {"Canvas/Panel/Label leaves its frame Canvas/Panel"}},
      // Over the title beside it.
      {"overlapping a sibling",
       {0, 40},
       {300, 40},
       "Overlap",
       28,
       true,
       {"Canvas/Panel/Label overlaps Canvas/Panel/Title"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* title = Label("Title", {0, 50}, {360, 40}, "Title", 28)->gameObject();
    Text* label = Label("Label", c.centre, c.size, c.text, c.fontSize);
    label->SetWrap(c.wrap);
    auto faults = Faults();
    // The overlap is reported once, from whichever label is met first.
    for (auto& f : faults)
      if (f == "Canvas/Panel/Title overlaps Canvas/Panel/Label") f = "Canvas/Panel/Label overlaps Canvas/Panel/Title";
    EXPECT_EQ(faults, c.faults);
    e.DestroyImmediate(label->gameObject());
    e.DestroyImmediate(title);
  }
}

// A label on the panel (its text about -60..60 across the panel's centre) and
// one picture put somewhere by each case.
TEST_F(LayoutCheckTest, PicturesPaintedOverATextCoverIt) {
  test::FixtureAssets assets;  // Test/Heart: clear below y 92 of its 100
  // A picture centred at a panel point (the panel's centre is 0, 0).
  auto picture = [&](const char* name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
    test::RectPlacement place;
    place.size = size;
    place.pos = centre;
    GameObject* go = Rect(name, place, parent ? parent : panel);
    go->AddComponent<Image>();
    return go;
  };
  struct Case {
    const char* what;
    std::function<void(GameObject* label)> add;
    std::vector<std::string> faults;
    bool pictureFirst = false;  // made, so drawn, before the label
  };
  const std::string covered = "Canvas/Panel/Label covered by Canvas/Panel/Button";
  const std::vector<Case> cases = {
      {"a button over its end",
       [&](GameObject*) {
         picture("Button", {50, 0}, {80, 60});
       },
       {covered}},
      {"a button over the whole text",
       [&](GameObject*) {
         picture("Button", {0, 0}, {200, 60});
       },
       {covered}},
      {"a button beside it",
       [&](GameObject*) {
         picture("Button", {150, 0}, {80, 60});
       },
       {}},
      {"its own background",
       [&](GameObject* l) {
         l->transform().SetParent(&picture("Back", {0, 0}, {240, 60})->transform());
       },
       {}},
      {"a button drawn before it",
       [&](GameObject*) {
         picture("Button", {50, 0}, {80, 60});
       },
       {},
       true},
      {"an inactive button",
       [&](GameObject*) {
         picture("Button", {50, 0}, {80, 60})->SetActive(false);
       },
       {}},
      {"a clear button",
       [&](GameObject*) {
         picture("Button", {50, 0}, {80, 60})->GetComponent<Image>()->SetAlpha(0);
       },
       {}},
      {"a button scrolled out of its list",
       [&](GameObject*) {
         GameObject* view = picture("View", {150, 0}, {80, 200});
         view->GetComponent<Image>()->SetAlpha(0);
         view->AddComponent<RectMask2D>();
         picture("Button", {-100, 0}, {80, 60}, view);  // at panel x 50, outside the view
       },
       {}},
      {"an icon whose clear part sits on the text",
       [&](GameObject*) {
         picture("Button", {40, 60}, {100, 100})->GetComponent<Image>()->SetSprite("Test/Heart");
       },
       {}},
      {"the opaque part of that icon",
       [&](GameObject*) {
         picture("Button", {40, 40}, {100, 100})->GetComponent<Image>()->SetSprite("Test/Heart");
       },
       {covered}},
      // Another part of the screen: a window laid over the label whole hides
      // it on purpose; one cutting through its text does not.
      {"a window over the whole screen",
       [&](GameObject*) {
         Box("Window", {360, 640}, {720, 1280});
       },
       {}},
      {"a window over half the text",
       [&](GameObject*) {
         Box("Window", {560, 640}, {400, 1280});
       },
       {"Canvas/Panel/Label covered by Canvas/Window"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.pictureFirst) c.add(nullptr);
    GameObject* label = Label("Label", {0, 0}, {240, 40}, "Short line", 28)->gameObject();
    if (!c.pictureFirst) c.add(label);
    EXPECT_EQ(Faults(), c.faults);
    e.DestroyImmediate(label);
    for (const char* name : {"Canvas/Panel/Button", "Canvas/Panel/Back", "Canvas/Panel/View", "Canvas/Window"})
      if (GameObject* o = e.FindAny(name)) e.DestroyImmediate(o);
  }
}

TEST_F(LayoutCheckTest, HiddenAndTransparentTextsAreNotLookedAt) {
  Text* hidden = Label("Hidden", {0, 0}, {100, 30}, "A long hidden line that would not fit", 40);
  hidden->gameObject()->SetActive(false);
  Text* clear = Label("Clear", {0, 0}, {100, 30}, "A long transparent line that would not fit", 40);
  clear->SetAlpha(0);
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace eng
