#pragma once
// The game's few compile-time constants.
namespace yh {

struct Const {
  // Seconds for the typing effect of a skippable dialogue line and of a mask text.
  static constexpr float txtspeed = 1.0f;
  // Hit-point icons the main panel fills.
  static constexpr int maxHp = 5;
  // The diary's lock code, compared with the three entered digits read as a
  // number. The story hides it in the diary pages and the password box.
  static constexpr int diaryPassword = 126;
  // Chapter one's first map; while the player is on it with no panel open,
  // the automatic-event search opens the prologue instead.
  static constexpr int startMapIndex = 1000;
};

}  // namespace yh
