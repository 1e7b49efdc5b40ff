#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Handle.h"
#include "presentation/controlviews/LabelView.h"

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

// A label view whose two state properties are drawn by attribute type, with a switch at its
// left edge (a track and a round knob) that shows which state is on.
class ToggleSwitchView final : public LabelView {
public:
    using LabelView::LabelView;
    ToggleSwitchView(const ToggleSwitchView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToggleSwitchView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::SceneObject* GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const override;
    // The knob at the track's right end on an accent track, or at its left end on a plain one.
    void ShowOn(bool on);
    bool ShowsOn() const { return on_; }
    // Sizes the switch to a control of that height (canvas units): a short control gets a smaller
    // knob, so the state's word keeps its room beside the track; the word starts past the track.
    void FitToHeight(float height);

    // The knob's side in a tall control, and the room left of the track.
    float KnobMax = 0;
    float SwitchPadding = 0;

    engine::Handle<engine::Image> SwitchTrack;
    engine::ObjectHandle SwitchKnob;
    engine::Color TrackOnColor;
    engine::Color TrackOffColor;

private:
    bool on_ = false;
};

} // namespace PVA::GUI
