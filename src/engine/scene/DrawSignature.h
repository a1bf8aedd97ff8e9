#pragma once
// A fingerprint of everything the renderer reads from a tree: which nodes
// are drawn and in what order, their transforms and sizes, and each widget's
// drawn fields (colour, sprite, fill, text and how much of it shows, camera
// sources, masks, group alpha). Two equal signatures draw the same picture
// into the same viewport, so the frame loop skips a frame whose signature
// matches the last one drawn. What the renderer never reads (names, hit-test
// flags, inactive subtrees, components' own state) is left out, so a frame in
// which only logic ran keeps the old signature.
#include <cstdint>

namespace yh {

class Node;

std::uint64_t DrawSignature(const Node& root);

}  // namespace yh
