/*
 * Adds a thumb to what ProgressBarView does, calling the base for everything else. Dispose drops
 * the thumb's callbacks first, and only then are the track's ticks and the base view taken down. A
 * slider without a thumb yields null for the Thumb property.
 */
#include "presentation/controlviews/SliderView.h"

#include "engine/scene/CloneMap.h"
#include "presentation/controlviews/ThumbPropertyView.h"

namespace PVA::GUI {

void SliderView::RemapReferences(const engine::CloneMap& map)
{
    ProgressBarView::RemapReferences(map);
    ThumbProp = map.MapComponent(ThumbProp.Get());
}

engine::SceneObject* SliderView::GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const
{
    if (property == Core::Models::PropertyType::Thumb) {
        ThumbPropertyView* thumb = ThumbProp.Get();
        return thumb ? &thumb->Owner() : nullptr;
    }
    return ProgressBarView::GetTargetObject(property, attribute);
}

void SliderView::Dispose()
{
    if (ThumbPropertyView* thumb = ThumbProp.Get()) {
        thumb->Dispose();
    }
    ProgressBarView::Dispose();
}

} // namespace PVA::GUI
