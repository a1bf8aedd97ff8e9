#pragma once
// Where text sits in its rectangle: the Text widget's setting and the
// layout's (engine/text/TextLayout.h).
namespace yh {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

}  // namespace yh
