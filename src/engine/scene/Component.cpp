#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace yh {

Engine* Component::GetEngine() const {
  if (node_)
    if (Engine* e = node_->GetEngine()) return e;
  return Engine::Current();
}

bool Component::IsActiveAndEnabled() const {
  return enabled && node_ && !IsDestroyed() && !node_->IsDestroyed() && node_->ActiveInHierarchy();
}

}  // namespace yh
