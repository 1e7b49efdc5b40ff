/*
 * Swaps a copied thumbnail's component handles for their counterparts in the clone map; Model is a
 * shared pointer and needs no remapping.
 */
#include "menus/presets/LayoutPresetView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/Image.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

void LayoutPresetView::RemapReferences(const engine::CloneMap& map)
{
    Image = map.MapComponent(Image.Get());
    Text = map.MapComponent(Text.Get());
    OnTouchDown = map.MapComponent(OnTouchDown.Get());
}

} // namespace PVA::GUI
