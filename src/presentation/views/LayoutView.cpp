/*
 * Switches a layout's title on or off and ends the view together with its scene object.
 */
#include "presentation/views/LayoutView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"

namespace PVA::GUI {

void LayoutView::RemapReferences(const engine::CloneMap& map)
{
    Title = map.MapComponent(Title.Get());
}

void LayoutView::Enable(bool enable)
{
    if (engine::Text* title = Title.Get()) {
        // Only the title's object changes; the layout's own active state is untouched.
        title->Owner().SetActive(enable);
    }
}

void LayoutView::Dispose()
{
    DestroyOwnObject();
    SetDisposed(true);
}

} // namespace PVA::GUI
