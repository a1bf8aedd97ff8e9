#pragma once
// Small platform facts the application asks SDL for.
#include <string>

namespace yh {

// The per-user folder for saves and logs (created if missing), ending
// without a slash; "" when the platform has none.
std::string DefaultDataDir();

}  // namespace yh
