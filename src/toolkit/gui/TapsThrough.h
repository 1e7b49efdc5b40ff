#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::GUI {

// Whether a panel and everything on it takes taps, or lets them through to what lies under it:
// a menu that is closing lets them through while it fades or slides out, since a tap right after
// a choice is meant for what is under the menu, not for the row just chosen.
void SetTakesTaps(engine::SceneObject& panel, bool takes);

} // namespace PVA::GUI
