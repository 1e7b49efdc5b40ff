/*
 * Gives a control view a track part that is initialised, disposed and remapped along with it;
 * SliderView derives from it to add a thumb.
 */
#pragma once

#include "presentation/views/ControlView.h"

namespace PVA::GUI {

class TrackPropertyView;

// A progress bar's view: a track with tick marks.
class ProgressBarView : public ControlView {
public:
    using ControlView::ControlView;
    ProgressBarView(const ProgressBarView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ProgressBarView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    // The defaulted copy carries this handle over, so a clone needs RemapReferences to reach its
    // own track.
    engine::Handle<TrackPropertyView> TrackProp;

    void Initialize() override;
    engine::SceneObject* GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const override;
    void Dispose() override;
};

} // namespace PVA::GUI
