#pragma once

namespace engine {

class Scene;
class SceneObject;

// The layout pass over the whole scene: root canvases fitted to the screen, then layout inputs
// bottom-up and layout controllers top-down, the horizontal axis for the whole tree before the
// vertical one. On each object the self controllers (fitters) run before the groups.
class LayoutRebuilder {
public:
    static void Run(Scene& scene);
    // The same pass for one subtree, now (a forced immediate rebuild).
    static void ForceRebuildLayoutImmediate(SceneObject& root);
};

} // namespace engine
