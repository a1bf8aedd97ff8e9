#include "engine/anim/TweenManager.h"

namespace yh {

struct TweenManager::Impl {};

TweenManager::TweenManager() : impl_(std::make_unique<Impl>()) {}
TweenManager::~TweenManager() = default;
void TweenManager::Update(float) {}
void TweenManager::KillAll(bool) {}

}  // namespace yh
