#pragma once
// The few things the player interface reads from or asks of the stage, in
// one place: the game-wide busy flag, the hint number of an open mini-game
// panel, the item in hand and the dialogue box. Each is a no-op (busy false,
// no hint, nothing in hand) while no stage is running, so panels work on
// their own in tests and tools.
#include <memory>

namespace yh {

class Button;
struct TipsData;

namespace stage_access {
bool Busy();
int GamePanelTips();  // -1: none
int SelectItemIndex();  // -1: nothing in hand
void UnSelectItem();  // drops the item in hand; every slot hears UnSelectItem
void ShowText(int dialogGroup);
void SetTargetTips(std::shared_ptr<const TipsData> tips);
Button* BackgroundButton();  // the map's background button, or nullptr
}  // namespace stage_access

}  // namespace yh
