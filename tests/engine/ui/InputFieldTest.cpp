/*
 * Checks a numeric field that is edited by taps on the on-screen keypad, by key codes and by code.
 * The field takes key input while it has the focus and reports the end of an edit through a call
 * bound to onEndEdit. A confirm button beside it shows whether a tap elsewhere both ends the edit
 * and reaches its target.
 */
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NumericKeypad.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace eng {
namespace {

// Counts the ends of edits that content binds to the field.
class EditWatcher : public Component {
  ENG_COMPONENT(EditWatcher)
 public:
  int ends = 0;
  void Ended() { ++ends; }

 private:
  static void Reflect(TypeBuilder<EditWatcher>& t) { t.op("Ended", &EditWatcher::Ended); }
};
ENG_REGISTER(EditWatcher)

class InputFieldTest : public test::UiFixture {
 protected:
  InputFieldTest() {
    GameObject* go = Box("Code", {360, 900}, {400, 90});
    field = go->AddComponent<InputField>();
    GameObject* ok = Box("Confirm", {360, 760}, {200, 80});
    ok->AddComponent<Button>()->AddClickListener([this] { ++confirms; });
    watcher = e.CreateObject("Watcher")->AddComponent<EditWatcher>();
    // Bound the way content binds it: [target, call, args].
    EXPECT_TRUE(
        field->Type().FindField("onEndEdit")->set(*field, Value::List{Value::List{"Watcher", "Ended", Value::List{}}}));
    Frame();
  }
  // Taps a key of the on-screen keypad like a finger would.
  void Key(const std::string& name) {
    GameObject* k = e.FindAny("NumericKeypad/Panel/" + name);
    // On failure this leaves just the helper, not the calling test, and keeps the next line from
    // using a null pointer.
    ASSERT_NE(k, nullptr) << name;
    Tap(k->GetComponent<RectTransform>()->ScreenCenter());
  }

  InputField* field;
  EditWatcher* watcher;
  int confirms = 0;
};

TEST_F(InputFieldTest, TapFocusesAndTheKeypadTypesDigits) {
  Tap(Screen({360, 900}));
  ASSERT_TRUE(field->isFocused());
  ASSERT_NE(ui().keypad(), nullptr);
  EXPECT_TRUE(ui().keypad()->activeInHierarchy());
  // 0, 0, 7, 4 and one step back leave 007: leading zeros stay, because the digits are kept as
  // typed.
  for (const char* k : {"Key_0", "Key_0", "Key_7", "Key_4"}) Key(k);
  Key("Key_back");
  EXPECT_EQ(field->text(), "007");
  // Typing and deleting do not end the edit; the OK key does, exactly once.
  EXPECT_EQ(watcher->ends, 0);
  Key("Key_OK");
  EXPECT_EQ(watcher->ends, 1);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(ui().keypad()->activeInHierarchy());
  EXPECT_EQ(field->textComponent()->text(), "007");  // shown without the caret once done
}

TEST_F(InputFieldTest, KeyboardDigitsBackspaceAndEnter) {
  field->ActivateInputField();
  // The letter is refused and backspace removes the 0, so the text goes 1, 19, 19, 190, 19, 195.
  for (int key : {SDLK_1, SDLK_KP_9, SDLK_a, SDLK_KP_0, SDLK_BACKSPACE, SDLK_5}) ui().KeyDown(key);
  EXPECT_EQ(field->text(), "195");
  ui().KeyDown(SDLK_RETURN);
  EXPECT_FALSE(field->isFocused());
  ui().KeyDown(SDLK_3);  // not focused: ignored
  EXPECT_EQ(field->text(), "195");
}

struct TextCase {
  const char* in;
  const char* out;
};

class InputFieldText : public InputFieldTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(InputFieldText, HoldsOnlyAWholeNumber) {
  field->SetText(GetParam().in);
  EXPECT_EQ(field->text(), GetParam().out);
}

// A minus sign counts just once and in front, so "5-" gives 5 and "--1" gives -1. Other characters
// are dropped without rejecting the rest, and 14 digits are cut to the first 10.
INSTANTIATE_TEST_SUITE_P(Texts, InputFieldText,
                         ::testing::Values(TextCase{"12a3", "123"}, TextCase{"-5", "-5"}, TextCase{"5-", "5"},
                                           TextCase{"--1", "-1"}, TextCase{" 4 2 ", "42"},
                                           TextCase{"12345678901234", "1234567890"}, TextCase{"", ""}));

TEST_F(InputFieldTest, PressingElsewhereEndsTheEditAndStillReachesTheButtonThere) {
  field->ActivateInputField();
  ui().KeyDown(SDLK_8);
  // The field ends at y 855 and the button spans 720 to 800, so this tap is outside the field.
  Tap(Screen({360, 760}));  // the confirm button, above the keypad
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(watcher->ends, 1);
  EXPECT_EQ(confirms, 1);
  EXPECT_EQ(field->text(), "8");
}

TEST_F(InputFieldTest, TextIsSettableAndClearedByCode) {
  field->ActivateInputField();
  // Setting the text from code leaves the focus alone, so an edit in progress can go on.
  field->SetText("");
  EXPECT_TRUE(field->isFocused());
  // Goes through the reflected field, as content does, and must have the same effect as SetText.
  ASSERT_TRUE(field->Type().FindField("text")->set(*field, Value("31")));
  EXPECT_EQ(field->text(), "31");
  field->gameObject()->SetActive(false);  // a closed window gives up the focus
  EXPECT_FALSE(field->isFocused());
  // The UI must forget the field as well, or later keys would still have a hidden field to go to.
  EXPECT_EQ(ui().focusedField(), nullptr);
}

}  // namespace
}  // namespace eng
