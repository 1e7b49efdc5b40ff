#include "shell/NavigationDrawerView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/Button.h"

namespace PVA::GUI {

void NavigationDrawerView::RemapReferences(const engine::CloneMap& map)
{
    MenuRect = map.Map(MenuRect.Get());
    Background = map.MapComponent(Background.Get());
    ScreenBlocker = map.MapComponent(ScreenBlocker.Get());
    BlockerImage = map.MapComponent(BlockerImage.Get());
}

} // namespace PVA::GUI
