#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace grumo {

using namespace eng;

class CMenuSelectManager;

// One lobby window, on the window's own object: the name the lobby controller
// opens and closes it by, and the steps it takes when it does. A window with
// steps of its own derives from it (CTripWindow, CToolWindow, ...) and adds
// them in OnRefresh / OnOpened / OnClosed.
//
// Opening: open sound; activate; each open message sent to this object in
// order; OnRefresh; open trigger; notice badges put away; text area back to
// its top; OnOpened; then the controller lists a stacked name.
// Closing: close sound; close trigger; deactivate; notices asked for;
// OnClosed; then the controller drops the first listed occurrence.
class CLobbyWindow : public Component {
  ENG_COMPONENT(CLobbyWindow)
 public:
  std::string _windowName;
  // Listed in the controller's open-window list, so the back key closes it.
  bool _stacked = true;
  // The controller's sound played on opening and closing: "buttonSound1",
  // "buttonSound2", "successSound", "failSound", or "" for none.
  std::string _openSound = "buttonSound1";
  std::string _closeSound = "buttonSound2";
  // Pop-ups are activated when opened; main windows stay active and are
  // shown and hidden by their animation alone.
  bool _activateOnOpen = true;
  bool _deactivateOnClose = false;
  // Sent to this object when it opens, in order (components without the
  // operation ignore it).
  std::vector<std::string> _openMessages;
  // Animation triggers; "" for none.
  std::string _openTrigger = "Open";
  std::string _closeTrigger = "Close";
  // Opening puts the notice badges away; closing asks every list for them.
  bool _closeNoticesOnOpen = false;
  bool _checkNoticesOnClose = false;
  // A text area put back at its top when the window opens.
  Handle<RectTransform> _scrollToTop;

  void Awake() override;
  void Start() override;
  std::string CheckContent() const override;

  // Run by the controller's OpenWindow / CloseWindow for this name.
  void Open(CMenuSelectManager& menu);
  void Close(CMenuSelectManager& menu);

  // Fires an animation trigger on this object (logged when it has no animator).
  void Trigger(const std::string& trigger);

 protected:
  virtual void OnRefresh(CMenuSelectManager&) {}  // after the open messages
  virtual void OnOpened(CMenuSelectManager&) {}   // after the trigger and the badges
  virtual void OnClosed(CMenuSelectManager&) {}   // after the closing steps

 private:
  static void Reflect(TypeBuilder<CLobbyWindow>& t);
  // A closed window takes no presses, also while its closing animation plays
  // and while a main window stays active behind the map: the buttons it
  // switched off are switched on again when it opens.
  void SetButtonsLive(bool live);
  std::vector<Handle<Button>> switchedOff_;
  bool open_ = false;
};

}  // namespace grumo
