#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/BoundCall.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

class Graphic;

// A pressable control. While interactable: a press runs onPress and tints the
// target graphic, a release runs onRelease (wherever the finger is), and a
// release inside the button's rect runs onClick. Not interactable: nothing
// runs and the graphic shows the disabled tint.
class Button : public Component, public PointerHandler {
  ENG_COMPONENT(Button)
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool i);
  bool pressed() const { return pressed_; }

  // Runs onClick now (automation, keyboard); false when not interactable.
  bool Click();
  void AddClickListener(std::function<void()> f) { clickListeners_.push_back(std::move(f)); }
  void AddPressListener(std::function<void()> f) { pressListeners_.push_back(std::move(f)); }
  void AddReleaseListener(std::function<void()> f) { releaseListeners_.push_back(std::move(f)); }
  std::vector<BoundCall>& onClick() { return onClick_; }
  std::vector<BoundCall>& onPress() { return onPress_; }
  std::vector<BoundCall>& onRelease() { return onRelease_; }

  // The press turned into a scroll: its release will not click.
  void CancelClick() { clickEligible_ = false; }

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  static void Reflect(TypeBuilder<Button>& t);
  bool ClickOp() { return Click(); }
  Graphic* target() const;
  void ApplyTint();
  std::string Who() const;

  bool interactable_ = true;
  std::vector<BoundCall> onClick_, onPress_, onRelease_;
  Color normalColor_{1, 1, 1, 1};
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
  Handle<Graphic> targetGraphic_;
  bool pressed_ = false;
  bool clickEligible_ = false;
  std::vector<std::function<void()>> clickListeners_, pressListeners_, releaseListeners_;
};

}  // namespace eng
