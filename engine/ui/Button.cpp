/*
 * Turns pointer presses and releases into bound calls and listener callbacks, and keeps the target
 * graphic's tint in step with the state. In each phase the bound calls run before the listeners.
 * As any of them may destroy the button, a Handle to it is checked before members are touched
 * again.
 */
#include "engine/ui/Button.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER(Button)

void Button::Reflect(TypeBuilder<Button>& t) {
  t.accessor<bool>(
       "interactable", [](const Button& b) { return b.interactable(); },
       [](Button& b, bool i) { b.SetInteractable(i); })
      .field("onClick", &Button::onClick_)
      .field("onPress", &Button::onPress_)
      .field("onRelease", &Button::onRelease_)
      .field("normalColor", &Button::normalColor_)
      .field("pressedColor", &Button::pressedColor_)
      .field("disabledColor", &Button::disabledColor_)
      .field("targetGraphic", &Button::targetGraphic_)
      .property("pressed", [](const Button& b) { return b.pressed(); })
      .op("Click", &Button::ClickOp);
}

Graphic* Button::target() const {
  if (Graphic* g = targetGraphic_.get()) return g;
  return gameObject()->GetComponent<Graphic>();
}

// Disabled wins over pressed, and pressed over normal.
void Button::ApplyTint() {
  if (Graphic* g = target()) g->SetTint(!interactable_ ? disabledColor_ : pressed_ ? pressedColor_ : normalColor_);
}

std::string Button::Who() const { return "Button '" + gameObject()->Path() + "'"; }

void Button::SetInteractable(bool i) {
  interactable_ = i;
  // Dropping the press makes OnPointerUp return early, so a button disabled while held runs
  // neither onRelease nor onClick.
  if (!i) pressed_ = false;
  ApplyTint();
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

bool Button::Click() {
  if (!interactable_) return false;
  Handle<Button> self(this);
  RunBoundCalls(gameObject()->engine(), onClick_, Who());
  if (!self.get()) return true;  // destroyed by its own call
  // Copied because a listener may add listeners or destroy the button, either of which would
  // invalidate the member being looped over.
  auto listeners = clickListeners_;
  for (auto& f : listeners) f();
  return true;
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable_) return;
  pressed_ = true;
  clickEligible_ = true;
  ApplyTint();
  Handle<Button> self(this);
  RunBoundCalls(gameObject()->engine(), onPress_, Who());
  if (!self.get()) return;
  auto listeners = pressListeners_;
  for (auto& f : listeners) f();
}

void Button::OnPointerUp(const PointerEvent& e) {
  if (!pressed_) return;
  pressed_ = false;
  ApplyTint();
  // The click is decided before the release calls run, since they may move the button.
  bool click = clickEligible_ && interactable_;
  clickEligible_ = false;
  if (click) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    click = rt && rt->ContainsScreenPoint(e.screen);
  }
  Handle<Button> self(this);
  RunBoundCalls(gameObject()->engine(), onRelease_, Who());
  if (!self.get()) return;
  auto listeners = releaseListeners_;
  for (auto& f : listeners) f();
  // Click tests interactable_ again, so a release call that disables the button also stops the
  // click.
  if (click && self.get()) Click();
}

}  // namespace eng
