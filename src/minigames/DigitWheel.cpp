/*
 * Maps endless list positions to dial digits; the label an item shows and the digit reported on a
 * snap both go through DialDigit with the same count, so they agree.
 */
#include "minigames/DigitWheel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/WheelList.h"
#include "engine/scene/Widgets.h"

namespace yh {

int DialDigit(int position, int count) {
  if (count < 1) return 0;
  // C++ `%` keeps the sign of the dividend, so the count is added before a second modulo: position
  // -3 on ten digits gives -3, then 7, then 7.
  return ((position % count) + count) % count;
}

bool SetUpDigitWheel(WheelList* wheel, int count, std::function<void(int digit)> onDigit, const char* what) {
  if (!wheel) {
    Log::Error(std::string(what) + "：缺少密码轮");
    return false;
  }
  wheel->SetFactory([wheel, count](Node& content, int index) -> Node* {
    Engine* engine = wheel->GetEngine();
    Node* item = engine ? engine->Templates().Instantiate("ItemPrefab1", &content) : nullptr;
    if (!item) return nullptr;
    int digit = DialDigit(index, count);
    item->SetName("Digit" + std::to_string(digit));
    if (Text* label = item->GetInChildren<Text>()) label->text = std::to_string(digit);
    return item;
  });
  wheel->onSnapped = [wheel, count, onDigit = std::move(onDigit)](int index) {
    if (wheel->ItemAt(index) && onDigit) onDigit(DialDigit(index, count));
  };
  return true;
}

}  // namespace yh
