#pragma once
// One tappable thing on a map or a small map (a door, a drawer, a person, a
// move arrow), made from a NormalEventData record. It shows itself only
// while the story state meets the record's conditions, and a tap runs
// either the plain outcome (a dialogue group) or the activation (moves of
// other objects, dialogue, state writes, then a map change, a mini-game
// panel or a new automatic-event search), chosen by the record and the item
// in hand.
//
// Template nodes (both "MapEventObj" and "SmallMapEventObj"): the object's
// own node carries this component; a child "EventButton" carries the Button,
// a clear Image as its tap area and the CanvasGroup whose alpha fades;
// "EventButton/Icon" carries the picture.
#include <memory>

#include "content/Records.h"
#include "engine/scene/Component.h"
#include "ui/BusyAuthority.h"

namespace yh {

class Button;
class CanvasGroup;
class FieldReader;
class Image;
struct SetSwitchEvent;
struct SetVariableEvent;

class EventObj : public Component {
 public:
  // Fields read from the template: "isArrow", "isSmallMapEvent".
  static std::unique_ptr<Component> Create(FieldReader& fields);

  int EventIndex = 0;
  std::shared_ptr<const NormalEventData> eventData;
  Button* eventButton = nullptr;
  Image* icon = nullptr;
  bool isArrow = false;  // not read by the code
  bool isFirst = true;   // the first show or hide is immediate
  bool isSmallMapEvent = false;

  void Init(std::shared_ptr<const NormalEventData> data);
  bool CheckSwitch();
  bool CheckVariable();
  void CheckState();
  void UpdateSelfState(const SetSwitchEvent& message);
  void UpdateSelfState(const SetVariableEvent& message);
  void ShowSelf();
  void HideSelf();
  using Component::OnClick;  // the pointer form stays reachable beside the button's
  void OnClick();
  void NormalEvent();
  void ActivationEvent();
  void OnEventMove();
  void ShowWord();
  void RewardEvent();

  // Whether the object shows (its button is switched on).
  bool IsShown() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  CanvasGroup* ButtonGroup() const;
  int listener_ = 0;
  bool fading_ = false;
  void EndFadeHold();
  BusyHold busy_{"event"};  // a fade, or a tap's steps until the stage takes over
  bool inInit_ = false;  // Init's own checks: a hide then is immediate  // a fade of ours runs and will clear the busy flag
};

}  // namespace yh
