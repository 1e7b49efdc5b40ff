#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ListableHintView;

// Builds the listable hint's card under `parent`, hidden and bound: a dark card across the lower
// part of the screen with the line's text, its counter, back and forward arrows, a Next / Done
// button and a close button, and the highlight border (kept under the card until a tour puts it
// on an element).
class ListableHintViewBuilder {
public:
    static ListableHintView& Build(engine::Scene& scene, engine::SceneObject& parent);
};

} // namespace PVA::GUI
