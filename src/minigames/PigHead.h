#pragma once
// The pig's-head offering on the altar: the player wipes the dust off with the rag and takes the belly band that was under it.
//
// The band cannot be taken while dust covers it (its button is not
// interactable until the wiping ends). The rag's path is the template's list
// of points ("RagPoints", in child order).
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;

class PigHead : public PanelBase {
 public:
  static constexpr int kSwitchWiped = 344;
  static constexpr int kSwitchTaken = 345;
  static constexpr int kSwitchDustEvent = 335;  // written off with the band
  static constexpr int kSwitchAfterBand = 358;  // written on with the band
  static constexpr int kItemRag = 121;
  static constexpr int kItemBand = 17;
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressBand = 23;
  static constexpr float kStepSeconds = 0.5f;


  Node* RagObj = nullptr;
  Image* Rag = nullptr;
  Button* BellyBand = nullptr;
  std::vector<Node*> ragObjTrans;
  Button* dustImg = nullptr;

  void AwakePanel() override;
  void OnDestroy() override;

  void OnDustClick();
  void RagAnim();
  void GetBellyBand();

 private:
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
