#pragma once

#include "presentation/facades/ControlFacade.h"
#include "presentation/controls/IValueSliderFacade.h"

#include <memory>

namespace engine {
class Tween;
} // namespace engine

namespace PVA::GUI {

class ProgressBarView;
class TrackPropertyView;

// What the slider and progress-bar facades share: the track laid out for the orientation, its
// tick marks, and the model's value, range and orientation with their defaults.
class ValueTrackFacade : public ControlFacade, public IValueSliderFacade {
public:
    using ControlFacade::ControlFacade;

    // Track widths from the theme, already in canvas units; unset keeps the template's.
    struct TrackLook {
        std::optional<float> backgroundWidth;
        std::optional<float> foregroundWidth;
        std::optional<float> roundCornerMultiplier;
        std::optional<engine::Vector2> thumbSize;
    };

    void Draw(Core::Models::GridPropType prop) override;

    // The model's Track values: 0, Min 0 Max 1 and Horizontal when missing.
    int ModelValue() const;
    Core::Models::Range ModelRange() const;
    Core::Models::Orientation ModelOrientation() const;

protected:
    TrackPropertyView* Track() const;
    virtual TrackLook Look() const = 0;
    // Lays the track's background and filled part out along the orientation.
    void LayOutTrack(Core::Models::Orientation orientation);
    // The track's length along the orientation.
    float TrackLength(Core::Models::Orientation orientation) const;
    // Resizes the filled part to `length` along the orientation.
    std::shared_ptr<engine::Tween> FillTo(float length, Core::Models::Orientation orientation, double seconds);

private:
    // The view's kind, cast once (a facade keeps its view): the track is asked for on every draw.
    static ProgressBarView* ProgressViewOf(ControlView* view);
    ProgressBarView* progressView_ = ProgressViewOf(GetControlView());
};

} // namespace PVA::GUI
