#pragma once
// The engine demo shown until the game scenes exist: Chinese text, images,
// running tweens, a masked scrolling list, a camera view and a button that
// reacts. Built in code; the game's title scene will replace it.
namespace yh {
class Engine;
void BuildDemo(Engine& engine);
}  // namespace yh
