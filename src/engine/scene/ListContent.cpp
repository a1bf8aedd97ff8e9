/*
 * Hands back the cached child while it lives; otherwise finds or creates it and refreshes the
 * cache.
 */
#include "engine/scene/ListContent.h"

namespace yh {

Node* ListContent(Node* list, NodeRef& cache) {
  if (Node* c = cache.Get()) return c;
  if (!list) return nullptr;
  Node* c = list->FindPath("Content");
  if (!c) {
    c = list->CreateChild("Content");
    c->size = list->size;
  }
  cache = NodeRef(c);
  return c;
}

}  // namespace yh
