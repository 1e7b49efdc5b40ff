/*
 * Hit tests reuse the scene's draw order instead of walking the tree: scanning from the end
 * reports the graphic drawn last first.
 */
#include "engine/scene/GraphicRaycaster.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Scene.h"

namespace engine {

void GraphicRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& out)
{
    const Canvas* canvas = Owner().GetComponent<Canvas>();
    if (!canvas || !IsActiveAndEnabled()) {
        return;
    }
    const DrawList& order = GetScene().GraphicOrder();
    for (int i = static_cast<int>(order.items.size()) - 1; i >= 0; --i) {
        const GraphicEntry& e = order.items[static_cast<std::size_t>(i)];
        // The entry's drawn flag is not consulted, so a graphic hidden by its mask can still be
        // hit.
        if (e.canvas != canvas || !e.graphic->RaycastTarget()) {
            continue;
        }
        if (!e.graphic->Transform().ContainsScreenPoint(screen) || !e.graphic->Raycast(screen)) {
            continue;
        }
        out.push_back({&e.graphic->Owner(), e.graphic, this, i, e.sortingLayer, e.sortingOrder, screen});
    }
}

} // namespace engine
