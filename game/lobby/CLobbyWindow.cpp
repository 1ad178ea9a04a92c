/*
 * Carries out the opening and closing of one lobby window, driven by the fields set in its
 * content. The controller calls Open and Close and passes itself in, so sounds, notices and
 * scrolling go back through it, while derived windows add their steps in the virtual hooks. The
 * open_ flag and the switchedOff_ list together decide which buttons take presses.
 */
#include "game/lobby/CLobbyWindow.h"

#include "engine/anim/Animator.h"
#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "game/lobby/CMenuSelectManager.h"

namespace grumo {

ENG_REGISTER(CLobbyWindow)

void CLobbyWindow::Reflect(TypeBuilder<CLobbyWindow>& t) {
  using W = CLobbyWindow;
  t.field("_windowName", &W::_windowName)
      .field("_stacked", &W::_stacked)
      .field("_openSound", &W::_openSound)
      .field("_closeSound", &W::_closeSound)
      .field("_activateOnOpen", &W::_activateOnOpen)
      .field("_deactivateOnClose", &W::_deactivateOnClose)
      .field("_openMessages", &W::_openMessages)
      .field("_openTrigger", &W::_openTrigger)
      .field("_closeTrigger", &W::_closeTrigger)
      .field("_closeNoticesOnOpen", &W::_closeNoticesOnOpen)
      .field("_checkNoticesOnClose", &W::_checkNoticesOnClose)
      .field("_scrollToTop", &W::_scrollToTop);
}

// A window that is active when the lobby loads registers here; the controller
// collects the inactive ones of its scene itself when it wakes and starts.
void CLobbyWindow::Awake() {
  if (CMenuSelectManager* menu = CMenuSelectManager::InstanceOrNull()) menu->RegisterWindow(this);
}

// A main window is there from the start, hidden until it is opened.
void CLobbyWindow::Start() {
  // The open_ test keeps a window that was opened before its Start ran from losing its buttons
  // again.
  if (!_activateOnOpen && !open_) SetButtonsLive(false);
}

std::string CLobbyWindow::CheckContent() const {
  if (_windowName.empty()) return "_windowName is empty";
  for (const std::string* s : {&_openSound, &_closeSound})
    if (!s->empty() && !CMenuSelectManager::IsSoundName(*s))
      return "unknown sound \"" + *s + "\" (buttonSound1, buttonSound2, successSound, failSound or \"\")";
  return {};
}

void CLobbyWindow::Trigger(const std::string& trigger) {
  if (auto* a = gameObject()->GetComponent<Animator>()) a->SetTrigger(trigger);
  else Log::Info("MenuSelectManager: " + gameObject()->name + " has no animator for \"" + trigger + "\"");
}

void CLobbyWindow::SetButtonsLive(bool live) {
  if (live) {
    // Only buttons this window switched off come back on; one that was already off before closing
    // stays off. With an empty list, as on a second Open in a row, nothing changes.
    for (const Handle<Button>& b : switchedOff_)
      if (Button* button = b.get()) button->SetInteractable(true);
    switchedOff_.clear();
    return;
  }
  std::vector<Button*> buttons;
  gameObject()->GetComponentsInChildren<Button>(buttons, true);
  // Skipping buttons that are already off also makes a repeated Close harmless: it finds nothing
  // new to add, and the list from the first Close is kept.
  for (Button* button : buttons)
    if (button->interactable()) {
      button->SetInteractable(false);
      switchedOff_.emplace_back(button);
    }
}

void CLobbyWindow::Open(CMenuSelectManager& menu) {
  open_ = true;
  // This comes before the messages and OnRefresh, so a button they switch off for the current
  // state stays off.
  SetButtonsLive(true);
  menu.PlaySound(_openSound);
  if (_activateOnOpen) gameObject()->SetActive(true);
  for (const std::string& op : _openMessages) gameObject()->SendMessage(op);
  OnRefresh(menu);
  if (!_openTrigger.empty()) Trigger(_openTrigger);
  if (_closeNoticesOnOpen) menu.AllNoticeClose();
  if (RectTransform* scroll = _scrollToTop.get()) menu.SetScrollInit(scroll);
  // Runs last, so a derived window sees all the opening steps done, but its name is not yet in the
  // controller's list.
  OnOpened(menu);
}

void CLobbyWindow::Close(CMenuSelectManager& menu) {
  open_ = false;
  SetButtonsLive(false);
  menu.PlaySound(_closeSound);
  if (!_closeTrigger.empty()) Trigger(_closeTrigger);
  // The trigger has to be set first, while the object is still active.
  if (_deactivateOnClose) gameObject()->SetActive(false);
  if (_checkNoticesOnClose) menu.AllNoticeCheck();
  OnClosed(menu);
}

}  // namespace grumo
