#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/ripple/UIBorder.h"

namespace KitSupport {

// A panel framed by a border whose four edge images are anchored to the panel's edges, wired
// before the panel comes to life, as a view template is.
inline PVA::GUI::UIBorder& FramedPanel(engine::Scene& scene, engine::SceneObject& parent, engine::Vector2 position,
                                       engine::Vector2 size)
{
    auto& panel = scene.CreateObject("Framed", &parent);
    panel.Transform().SetAnchoredPosition(position);
    panel.Transform().SetSizeDelta(size);
    panel.SetActive(false);
    auto& border = panel.AddComponent<PVA::GUI::UIBorder>();
    // Each edge pivots on its own side, so it grows inwards and the four meet at the corners.
    auto edge = [&](engine::Vector2 min, engine::Vector2 max, engine::Vector2 pivot) -> engine::Image& {
        auto& object = scene.CreateObject("Edge", &panel);
        object.Transform().SetAnchorMin(min);
        object.Transform().SetAnchorMax(max);
        object.Transform().SetPivot(pivot);
        object.Transform().SetSizeDelta({0, 0});
        return object.AddComponent<engine::Image>();
    };
    border._topBorder = edge({0, 1}, {1, 1}, {0.5f, 1});
    border._botBorder = edge({0, 0}, {1, 0}, {0.5f, 0});
    border._leftBorder = edge({0, 0}, {0, 1}, {0, 0.5f});
    border._rightBorder = edge({1, 0}, {1, 1}, {1, 0.5f});
    panel.SetActive(true);
    return border;
}

} // namespace KitSupport
