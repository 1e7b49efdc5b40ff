#include "presentation/controlviews/RadioButtonGroupView.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace PVA::GUI {

void RadioButtonGroupView::SetScrollContentLocalPos(engine::Vector3 position)
{
    PanelView::SetScrollContentLocalPos(position);
    KeepContentAtTop();
}

void RadioButtonGroupView::SetScrollContentSizeDelta(engine::Vector2 size)
{
    PanelView::SetScrollContentSizeDelta(size);
    KeepContentAtTop();
}

void RadioButtonGroupView::KeepContentAtTop()
{
    engine::SceneObject* content = ScrollContent.Get();
    if (!content) {
        return;
    }
    // The content is centred on the group: a taller content is moved down by its overhang.
    const float overhang = (content->Transform().SizeDelta().y - Owner().Transform().SizeDelta().y) / 2;
    const engine::Vector3 position = content->Transform().LocalPosition();
    PanelView::SetScrollContentLocalPos({position.x, overhang > 0 ? -overhang : 0, position.z});
}

} // namespace PVA::GUI
