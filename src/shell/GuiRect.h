#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace PVA::GUI {

// A new child rectangle of a code-built view: anchors, pivot, anchored position and size delta.
class GuiRect {
public:
    static engine::SceneObject& Create(engine::Scene& scene, const char* name, engine::SceneObject& parent, engine::Vector2 anchorMin,
                                       engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size)
    {
        auto& object = scene.CreateObject(name, &parent);
        auto& rect = object.Transform();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return object;
    }
};

} // namespace PVA::GUI
