#pragma once
// The finishing paths of the puzzle panels: what a player does inside a
// panel, in several taps, drags or holds, to solve its puzzle once the
// panel is ready for it (the chain cut, the board opened, the keys in).
// The prover plays each as one move; lines that cannot be played in the
// panel's current state make the path unavailable there. A line naming
// `{item}` stands for each item the panel takes (one path per item owned).
// Single taps and item uses inside panels the prover finds by itself.
#include <string>
#include <vector>

namespace yh {

// The paths of the panel whose template (and root node) is `panelName`.
const std::vector<std::vector<std::string>>& FinishingPaths(const std::string& panelName);

}  // namespace yh
