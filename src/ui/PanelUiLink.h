#pragma once
// The state's way up to the player interface (UiLink): the item popup goes to
// the live ItemInfoPanel, the rewarded-video request to the ad gate, sounds to
// the audio controller. Register it with GameManager::SetUi at start-up.
#include "engine/core/Lifetime.h"
#include "state/Links.h"

namespace yh {

class PanelUiLink : public UiLink {
 public:
  void PlayEffect(const std::string& name) override;
  void ItemInfo(const ItemData& item) override;
  void ShowVideo(std::function<void()> onWatched) override;
  LifeRef Life() const { return life_.Ref(); }

 private:
  Lifetime life_;
};

}  // namespace yh
