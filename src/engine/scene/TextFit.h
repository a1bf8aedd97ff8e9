#pragma once
// How a text widget is laid out in its node's rectangle under the reader's
// options: the renderer draws this layout, the content checker and the
// screen tests measure the same one.
//
// A reading text (Text::readingScale) is drawn at the chosen text size. Once
// the size or the language differs from the defaults, a text that would run
// out of its box shrinks until it fits instead (a translation is longer, a
// larger size wider); at the defaults every text is laid out as it always was.
#include <string_view>

#include "engine/text/TextLayout.h"

namespace yh {

class Text;

TextSettings LayoutSettings(const Text& text, Vec2 boxSize);
bool ShrinksToFit(const Text& text);
TextLayoutResult LayoutForDrawing(const Text& text, Vec2 boxSize, const FontMetrics& font, float* usedSize = nullptr);

}  // namespace yh
