#pragma once

#include <vector>

namespace engine {

class Scene;
class SceneObject;

// The layout pass over the whole scene: root canvases fitted to the screen, then layout inputs
// bottom-up and layout controllers top-down, the horizontal axis for the whole tree before the
// vertical one. On each object the self controllers (fitters) run before the groups.
class LayoutRebuilder {
public:
    static void Run(Scene& scene);
    // Only the subtrees around the changed objects: each from the highest ancestor reached through
    // parents that control their children's layout.
    static void Run(Scene& scene, const std::vector<SceneObject*>& changed);
    // Whether a component of the object lays out its children or itself.
    static bool ControlsLayout(const SceneObject& object);
    // The same pass for one subtree, now (a forced immediate rebuild).
    static void ForceRebuildLayoutImmediate(SceneObject& root);
};

} // namespace engine
