#pragma once
#include "engine/core/Component.h"
#include "engine/ui/BoundCall.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

class Text;

// A field for a whole number. Tapping it gives it the focus, which brings up
// the on-screen numeric keypad (and takes keyboard digits, Backspace and
// Enter); Enter, the keypad's OK or a press elsewhere ends the edit and runs
// onEndEdit. Its text is shown by `textComponent` (a child Text made on start
// when none is set) and, while empty, `placeholder`.
class InputField : public Component, public PointerHandler {
  ENG_COMPONENT(InputField)
 public:
  const std::string& text() const { return text_; }
  // Keeps only what a whole number may hold: digits, one leading minus.
  void SetText(const std::string& t);
  bool isFocused() const { return focused_; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool i) { interactable_ = i; }
  Text* textComponent() const;

  void ActivateInputField();
  void DeactivateInputField();
  // Editing (keypad keys and the keyboard go through these).
  void Type(char c);
  void Backspace();
  void Submit();

  void CancelClick() { clickEligible_ = false; }
  void Start() override;
  void Update(float dt) override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  friend class UiSystem;
  static void Reflect(TypeBuilder<InputField>& t);
  void SetFocused(bool f);  // called by the UI system
  void Refresh();

  std::string text_;
  int characterLimit_ = 10;
  bool interactable_ = true;
  Handle<Text> textComponent_;
  Handle<GameObject> placeholder_;
  std::vector<BoundCall> onEndEdit_, onValueChanged_;
  bool focused_ = false;
  bool clickEligible_ = false;
  float caretTime_ = 0;
};

}  // namespace eng
