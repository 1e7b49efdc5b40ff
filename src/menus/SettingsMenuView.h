#pragma once

#include "engine/scene/Handle.h"
#include "shell/MenuLayerViewParts.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class UiInputField;

// The settings sheet: a full-width panel that slides in from the right with the screen-dimming
// delay's entry on it.
struct SettingsMenuView {
    engine::ObjectHandle DropdownRect;
    engine::Handle<UiInputField> FadeTimeInputField;
    MenuLayerViewParts LayerParts;

    // Hidden, under the parent's top edge, as wide as the parent; its rows start `topInset` down,
    // clear of the action bar.
    static SettingsMenuView Build(engine::Scene& scene, engine::SceneObject& parent, float topInset);
};

} // namespace PVA::GUI
