#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The ladybird hint panel ("UiLadyBird") under the level's UI root: the hint and a cancel
// button low on the screen, clear of the board's middle, sliding up as it opens.
void BuildLadybirdPanel(eng::GameObject& uiRoot);

}  // namespace content
