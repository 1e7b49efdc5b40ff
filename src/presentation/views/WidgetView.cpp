#include "presentation/views/WidgetView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"

namespace PVA::GUI {

void WidgetView::RemapReferences(const engine::CloneMap& map)
{
    BackgroundImage = map.MapComponent(BackgroundImage.Get());
    BackgroundImageSource = map.MapComponent(BackgroundImageSource.Get());
    Title = map.MapComponent(Title.Get());
    Block = map.Map(Block.Get());
    BlockButton = map.MapComponent(BlockButton.Get());
}

void WidgetView::Enable(bool enable)
{
    if (engine::Text* title = Title.Get()) {
        title->Owner().SetActive(enable);
    }
}

void WidgetView::OnTransformChildrenChanged()
{
    if (engine::SceneObject* block = Block.Get(); block && block->Parent() == &Owner()) {
        block->SetAsLastSibling();
    }
}

void WidgetView::Dispose()
{
    if (!Disposed()) {
        DestroyOwnObject();
    }
    SetDisposed(true);
}

} // namespace PVA::GUI
