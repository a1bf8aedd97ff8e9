#pragma once
// Places another template under its node when created, so that a scene can
// contain a shared piece (the mask, a panel) that is authored once:
//   { "type": "TemplateSlot", "template": "MaskManager" }
// A template that fails to build is logged by the registry and leaves the
// slot empty; the scene around it still builds.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace yh {

class TemplateSlot : public Component {
 public:
  std::string templateName;
  void Awake() override;
  Node* Content() const { return content_.Get(); }

 private:
  NodeRef content_;
};

}  // namespace yh
