/*
 * Extends the progress bar view with a thumb that is found by property, remapped on a clone and
 * disposed with the view.
 */
#pragma once

#include "presentation/controlviews/ProgressBarView.h"

namespace PVA::GUI {

class ThumbPropertyView;

// A slider's view: a progress bar's track and a thumb.
class SliderView final : public ProgressBarView {
public:
    using ProgressBarView::ProgressBarView;
    SliderView(const SliderView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SliderView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Handle<ThumbPropertyView> ThumbProp;

    engine::SceneObject* GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const override;
    // Initialize has no counterpart here: the inherited one prepares the track, and the thumb's
    // own is empty.
    void Dispose() override;
};

} // namespace PVA::GUI
