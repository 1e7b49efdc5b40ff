/*
 * Moves an element into a scroll view's content in one pass: measure it, size the view and the
 * content to it, reparent it, pin it to the corner and scroll up.
 */
#include "toolkit/gui/scalers/ScrollEmbeder.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"

#include <algorithm>

namespace PVA::GUI {

void ScrollEmbeder::RemapReferences(const engine::CloneMap& map)
{
    Scroll = map.MapComponent(Scroll.Get());
    ToEmbed = map.Map(ToEmbed.Get());
}

void ScrollEmbeder::EmbedElement()
{
    engine::ScrollRect* scroll = Scroll.Get();
    engine::SceneObject* element = ToEmbed.Get();
    engine::SceneObject* content = scroll ? scroll->Content() : nullptr;
    if (!element || !content) {
        return;
    }
    // Measured before the reparenting and anchor changes below, which could alter the rectangle.
    const engine::Vector2 size = element->Transform().GetRect().Size();
    // An element of 400 by 900 gives a view of 460 by 700 and a content height of 900, so the rest
    // scrolls.
    scroll->Transform().SetSizeDelta({size.x + 60, std::min(size.y, 700.0f)});
    content->Transform().SetSizeDelta({content->Transform().SizeDelta().x, size.y});
    element->SetParent(content, true);
    element->Transform().SetAnchorMin({0, 1});
    element->Transform().SetAnchorMax({0, 1});
    element->Transform().SetPivot({0, 1});
    element->Transform().SetAnchoredPosition({0, 0});
    scroll->SetVerticalNormalizedPosition(1);
}

} // namespace PVA::GUI
