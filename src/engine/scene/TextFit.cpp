/*
 * Combines a text widget's own settings, its box and the reader's options into one laid-out text,
 * so that size and shrinking follow the same rules wherever the layout is asked for.
 */
#include "engine/scene/TextFit.h"

#include "engine/lang/ReadingOptions.h"
#include "engine/lang/Strings.h"
#include "engine/scene/Widgets.h"

namespace yh {

TextSettings LayoutSettings(const Text& text, Vec2 box) {
  TextSettings st;
  st.width = box.x;
  st.height = box.y;
  // At fontSize 32, a scale of 1.5 lays out a reading text at 48.
  st.fontSize = text.fontSize * (text.readingScale ? ReadingOptions::Current().TextScale() : 1.0f);
  st.alignment = text.alignment;
  st.lineSpacing = text.lineSpacing;
  st.richText = text.richText;
  st.bold = text.bold;
  st.vertical = text.vertical;
  return st;
}

bool ShrinksToFit(const Text& text) {
  (void)text;
  return !Strings::Instance().IsSource() || ReadingOptions::Current().textSize != TextSizeStep::Middle;
}

TextLayoutResult LayoutForDrawing(const Text& text, Vec2 box, const FontMetrics& font, float* usedSize) {
  return LayoutTextToFit(text.text, LayoutSettings(text, box), font, ShrinksToFit(text), usedSize);
}

}  // namespace yh
