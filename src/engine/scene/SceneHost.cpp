/*
 * Keeps registered hosts in joining order, so Current answers with the latest one left;
 * registering twice neither duplicates nor moves a host, and destruction removes it.
 */
#include "engine/scene/SceneHost.h"

#include <algorithm>
#include <vector>

namespace yh {

namespace {

std::vector<SceneHost*>& LiveHosts() {
  static std::vector<SceneHost*> hosts;
  return hosts;
}

}  // namespace

SceneHost::~SceneHost() { Unregister(); }

void SceneHost::Register() {
  auto& live = LiveHosts();
  if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
}

void SceneHost::Unregister() { std::erase(LiveHosts(), this); }

SceneHost* SceneHost::Current() {
  auto& live = LiveHosts();
  return live.empty() ? nullptr : live.back();
}

}  // namespace yh
