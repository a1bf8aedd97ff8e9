#pragma once
// The moving child both list widgets scroll: the node's child "Content",
// created at the list's size when the template has none, and remembered.
#include "engine/scene/Node.h"

namespace yh {

Node* ListContent(Node* list, NodeRef& cache);

}  // namespace yh
