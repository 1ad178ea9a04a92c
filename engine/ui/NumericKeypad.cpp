/*
 * Builds an on-screen number pad out of ordinary canvas objects and turns its key presses into
 * edits of the focused input field. Each key's click listener passes its label to one dispatcher,
 * which asks the UI system for the focused field at that moment, so the pad itself stores no
 * field. The finished pad is left inactive, and its root must be activated to show it.
 */
#include "engine/ui/NumericKeypad.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng {

ENG_REGISTER(NumericKeypad)

void NumericKeypad::Reflect(TypeBuilder<NumericKeypad>& t) { t.op("Key", &NumericKeypad::Key); }

namespace {
const char* const kBackspace = "\xE2\x86\x90";  // U+2190, an arrow NanumGothic has
}

// A key pressed while no field has the focus is dropped. The arrow label is three bytes in UTF-8,
// so it has to be matched as a string before the one-byte case; other longer strings are ignored.
void NumericKeypad::Key(const std::string& key) {
  InputField* f = gameObject()->engine().EnsureSubsystem<UiSystem>().focusedField();
  if (!f) return;
  if (key == "OK") f->Submit();
  else if (key == kBackspace || key == "back") f->Backspace();
  else if (key.size() == 1) f->Type(key[0]);
}

GameObject* NumericKeypad::Build(Engine& engine) {
  GameObject* root = engine.CreateObject("NumericKeypad");
  root->AddComponent<Canvas>()->SetSortOrder(32000);
  root->AddComponent<RectTransform>();
  auto* pad = root->AddComponent<NumericKeypad>();

  GameObject* panel = engine.CreateObject("Panel", root);
  auto* prt = panel->AddComponent<RectTransform>();
  prt->SetAnchors({0, 0}, {1, 0});
  prt->SetPivot({0.5f, 0});
  prt->SetSizeDelta({0, kHeight});
  prt->SetAnchoredPosition({0, 0});
  panel->AddComponent<Image>()->SetColor({0.88f, 0.89f, 0.92f, 1});

  const char* labels[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", kBackspace, "0", "OK"};
  const float gap = 12;
  // Three columns need four gaps and four rows need five: with a height of 460 and gaps of 12, a
  // key is (460 - 60) / 4 = 100 high.
  const float kw = (kReferenceWidth - 4 * gap) / 3, kh = (kHeight - 5 * gap) / 4;
  // The listeners capture a handle and test it on each click, so they do not rely on a raw pointer
  // staying valid.
  Handle<NumericKeypad> self(pad);
  for (int i = 0; i < 12; ++i) {
    int col = i % 3, row = i / 3;
    std::string label = labels[i];
    GameObject* key = engine.CreateObject(i == 9 ? "Key_back" : "Key_" + label, panel);
    auto* rt = key->AddComponent<RectTransform>();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({kw, kh});
    rt->SetAnchoredPosition({gap + col * (kw + gap), -(gap + row * (kh + gap))});
    bool ok = label == "OK";
    key->AddComponent<Image>()->SetColor(ok ? Color{0.22f, 0.52f, 0.93f, 1} : Color{1, 1, 1, 1});
    key->AddComponent<Button>()->AddClickListener([self, label] {
      if (NumericKeypad* p = self.get()) p->Key(label);
    });
    GameObject* cap = engine.CreateObject("Label", key);
    auto* crt = cap->AddComponent<RectTransform>();
    crt->SetAnchors({0, 0}, {1, 1});
    crt->SetSizeDelta({0, 0});
    crt->SetAnchoredPosition({0, 0});
    auto* t = cap->AddComponent<Text>();
    t->SetText(label);
    t->SetFontSize(44);
    t->SetBold(true);
    t->SetColor(ok ? Color{1, 1, 1, 1} : Color{0.15f, 0.16f, 0.2f, 1});
  }
  engine.DontDestroyOnLoad(root);
  root->SetActive(false);
  return root;
}

}  // namespace eng
