#pragma once
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace eng {

class Engine;
class Text;

// One text that does not fit: its laid-out box leaves its frame (the nearest
// visible picture it sits on, or the screen), or it overlaps another text on
// the same frame, or a picture painted after it covers part of its text.
struct LayoutFault {
  std::string text;   // the label's object path
  std::string other;  // the frame or the overlapped label's path
  std::string what;   // "leaves its frame" / "overlaps" / "covered by"
  RectF box;          // screen pixels, origin top-left
  RectF otherBox;
  std::string Describe() const;
};

// Where the lines of a label land on screen, in reference pixels (origin
// top-left): measured as they are drawn, placed in the label's rect by its
// alignment. Empty for a label with nothing to show.
RectF LaidOutTextBox(const Text& text);

// Checks every visible label of every live canvas. A frame must leave `margin`
// pixels free around the text; a visible picture painted later over a label's
// text (not the label's own frame or an ancestor's picture) is a fault. Labels in a scroll view whose frame is not
// wholly inside the view (scrolled partly out) are skipped.
std::vector<LayoutFault> CheckTextLayout(Engine& engine, float margin = 3.0f);

}  // namespace eng
