/*
 * Passes three requests from the state layer to the interface objects that serve them.
 */
#include "ui/PanelUiLink.h"

#include <memory>

#include "content/Records.h"
#include "engine/log/Log.h"
#include "ui/ADManager.h"
#include "ui/AudioController.h"
#include "ui/ItemInfoPanel.h"

namespace yh {

void PanelUiLink::PlayEffect(const std::string& name) { AudioController::PlayEffect(name); }

void PanelUiLink::ItemInfo(const ItemData& item) {
  // The panel gets its own heap copy, so the caller's item may go as soon as this returns.
  if (ItemInfoPanel* panel = ItemInfoPanel::Instance())
    panel->ItemInfo(std::make_shared<ItemData>(item));
  else
    Log::Warning("没有物品详情面板，无法显示物品 " + std::to_string(item.index));
}

void PanelUiLink::ShowVideo(std::function<void()> onWatched) { ADManager::Instance().ShowRewardAd(std::move(onWatched)); }

}  // namespace yh
