/*
 * Ties the track component to the life of the view: Initialize sets up the base and then the
 * track, and Dispose takes them down in reverse. A missing track is skipped in both. The Track
 * property resolves to the scene object that holds the track component, and other properties fall
 * to ControlView.
 */
#include "presentation/controlviews/ProgressBarView.h"

#include "engine/scene/CloneMap.h"
#include "presentation/controlviews/TrackPropertyView.h"

namespace PVA::GUI {

void ProgressBarView::RemapReferences(const engine::CloneMap& map)
{
    ControlView::RemapReferences(map);
    TrackProp = map.MapComponent(TrackProp.Get());
}

void ProgressBarView::Initialize()
{
    ControlView::Initialize();
    if (TrackPropertyView* track = TrackProp.Get()) {
        track->Initialize();
    }
}

engine::SceneObject* ProgressBarView::GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const
{
    if (property == Core::Models::PropertyType::Track) {
        TrackPropertyView* track = TrackProp.Get();
        return track ? &track->Owner() : nullptr;
    }
    return ControlView::GetTargetObject(property, attribute);
}

void ProgressBarView::Dispose()
{
    if (TrackPropertyView* track = TrackProp.Get()) {
        track->Dispose();
    }
    ControlView::Dispose();
}

} // namespace PVA::GUI
