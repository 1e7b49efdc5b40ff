#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"

#include <optional>
#include <string>

namespace pva_test {

// The last component of that kind on an object that is shown, over the whole scene.
template <class T>
T* ShownComponent(const engine::Scene& scene)
{
    T* found = nullptr;
    for (auto* root : scene.Roots()) {
        root->ForEachInHierarchy([&found](engine::SceneObject& object) {
            if (auto* component = object.GetComponent<T>(); component && object.ActiveInHierarchy()) {
                found = component;
            }
        });
    }
    return found;
}

// The centre of the last shown text under `root` that reads `text`, where a finger would touch it.
inline std::optional<engine::Vector2> ShownTextCentre(engine::SceneObject& root, const std::string& text)
{
    std::optional<engine::Vector2> found;
    root.ForEachInHierarchy([&](engine::SceneObject& object) {
        const auto* label = object.GetComponent<engine::Text>();
        if (label && label->Enabled() && object.ActiveInHierarchy() && label->GetText() == text) {
            const auto corners = object.Transform().GetWorldCorners();
            found = (corners[0] + corners[2]) / 2;
        }
    });
    return found;
}

} // namespace pva_test
