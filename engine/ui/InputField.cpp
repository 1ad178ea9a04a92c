/*
 * Edits a short integer text and mirrors it into a Text label. Changes to the text, whether typed,
 * erased or set by property, go through SetText, which filters them and runs onValueChanged. Focus
 * is requested from UiSystem and arrives through SetFocused, which runs onEndEdit when it is lost.
 * Refresh derives the label and the placeholder from the text, focus and caret time, so it must
 * follow a change to any of these.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/content/RefTraits.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng {

ENG_REGISTER(InputField)

void InputField::Reflect(TypeBuilder<InputField>& t) {
  t.accessor<std::string>(
       "text", [](const InputField& f) { return f.text(); }, [](InputField& f, const std::string& s) { f.SetText(s); })
      .field("characterLimit", &InputField::characterLimit_)
      .field("interactable", &InputField::interactable_)
      .field("textComponent", &InputField::textComponent_)
      .field("placeholder", &InputField::placeholder_)
      .field("onEndEdit", &InputField::onEndEdit_)
      .field("onValueChanged", &InputField::onValueChanged_)
      .property("isFocused", [](const InputField& f) { return f.isFocused(); })
      .op("ActivateInputField", &InputField::ActivateInputField)
      .op("DeactivateInputField", &InputField::DeactivateInputField)
      .op("Submit", &InputField::Submit);
}

Text* InputField::textComponent() const { return textComponent_.get(); }

// Builds a centred label filling the field when none was assigned, then shows the current text,
// which may have been set before a label existed.
void InputField::Start() {
  if (!textComponent_.get()) {
    GameObject* label = gameObject()->engine().CreateObject("Text", gameObject());
    auto* rt = label->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({-24, 0});
    rt->SetAnchoredPosition({0, 0});
    auto* t = label->AddComponent<Text>();
    t->SetFontSize(40);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetWrap(false);
    textComponent_ = Handle<Text>(t);
  }
  Refresh();
}

// Keeps digits and a leading minus and drops the rest. With a limit of 3, "-1a23" becomes "-12":
// the letter is skipped without counting, the minus counts. A limit of 0 or less means none.
void InputField::SetText(const std::string& raw) {
  std::string t;
  for (char c : raw) {
    if (characterLimit_ > 0 && static_cast<int>(t.size()) >= characterLimit_) break;
    if ((c >= '0' && c <= '9') || (c == '-' && t.empty())) t += c;
  }
  // Unchanged text ends here, so a rejected key runs no calls, and a handler that sets the same
  // text again does not recurse.
  if (t == text_) return;
  text_ = std::move(t);
  Refresh();
  RunBoundCalls(gameObject()->engine(), onValueChanged_, "InputField '" + gameObject()->Path() + "'");
}

void InputField::Type(char c) { SetText(text_ + c); }

void InputField::Backspace() {
  if (!text_.empty()) SetText(text_.substr(0, text_.size() - 1));
}

void InputField::Submit() { DeactivateInputField(); }

void InputField::ActivateInputField() {
  if (!interactable_ || !gameObject()->activeInHierarchy()) return;
  gameObject()->engine().EnsureSubsystem<UiSystem>().Focus(this);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // UiSystem granted the focus, so it is asked to end it; the flag is cleared directly only when
  // there is no UiSystem.
  if (auto* ui = gameObject()->engine().GetSubsystem<UiSystem>()) ui->Unfocus();
  else SetFocused(false);
}

void InputField::SetFocused(bool f) {
  // Repeated calls with the same state stop here, so onEndEdit runs once per loss of focus.
  if (f == focused_) return;
  focused_ = f;
  // Restarting the clock makes the caret visible at once.
  caretTime_ = 0;
  Refresh();
  if (!f) RunBoundCalls(gameObject()->engine(), onEndEdit_, "InputField '" + gameObject()->Path() + "'");
}

void InputField::Refresh() {
  // The caret shows in the first half of each period: at 0.4 it is on, at 0.7 off, at 1.2 on
  // again. It is added to the label only, never to text_.
  bool caret = focused_ && std::fmod(caretTime_, 1.0f) < 0.5f;
  if (Text* t = textComponent()) t->SetText(caret ? text_ + "|" : text_);
  if (GameObject* p = placeholder_.get()) p->SetActive(text_.empty() && !focused_);
}

void InputField::Update(float dt) {
  if (!focused_) return;
  bool before = std::fmod(caretTime_, 1.0f) < 0.5f;
  caretTime_ += dt;
  // The label is rewritten only when the caret flips, not on each frame.
  if ((std::fmod(caretTime_, 1.0f) < 0.5f) != before) Refresh();
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnPointerDown(const PointerEvent&) { clickEligible_ = interactable_; }

void InputField::OnPointerUp(const PointerEvent& e) {
  bool click = clickEligible_;
  // Cleared before use, so one press can activate the field at most once.
  clickEligible_ = false;
  auto* rt = gameObject()->GetComponent<RectTransform>();
  if (click && rt && rt->ContainsScreenPoint(e.screen)) ActivateInputField();
}

}  // namespace eng
