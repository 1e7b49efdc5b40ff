#pragma once

#include "engine/reactive/Disposable.h"
#include "presentation/controls/ValueTrackFacade.h"

#include <memory>
#include <optional>

namespace PVA::Core::Models {
class SliderModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class SliderView;

// The facade of a slider: the thumb and the filled part follow the value, and in view mode a
// finger on the slider picks a whole number in the range, snapped to the tick marks, which goes
// to the model and, as a Slide action, to the desktop.
class SliderFacade : public ValueTrackFacade {
public:
    using ValueTrackFacade::ValueTrackFacade;

    void Draw(Core::Models::GridPropType prop) override;
    void InitializeLayout() override;
    void AlignLayoutWithValue(std::optional<int> value = std::nullopt, std::optional<Core::Models::Orientation> orientation = std::nullopt,
                              std::optional<Core::Models::Range> range = std::nullopt) override;
    // The value under a screen point; a changed one is written and sent.
    void SetPinPositionUnderFinger(engine::Vector2 screenPoint);
    void StartSliding();
    void EndSliding();
    bool IsSliding() const;
    void Dispose() override;

    // The whole number a finger at `fraction` of the track picks, inside [Min, Max].
    static int ValueAtFraction(float fraction, Core::Models::Range range);
    // `value` on the nearest of `ticks` evenly spaced marks (ties to the even mark), inside [Min, Max].
    static int SnapToTicks(int value, int ticks, Core::Models::Range range);

protected:
    void Initialize() override;
    TrackLook Look() const override;

private:
    SliderView* View() const;
    void Commit(int value);
    void SlideFrame();
    static SliderView* SliderViewOf(ControlView* view);
    static Core::Models::SliderModel* SliderModelOf(Core::Models::ControlModel* model);

    // Cast once (a facade keeps its view and its model): draws and slides ask for them.
    SliderView* sliderView_ = SliderViewOf(GetControlView());
    Core::Models::SliderModel* sliderModel_ = SliderModelOf(Control().get());

    engine::Subscription slideJob_;
    std::optional<engine::Vector2> cachedUserInputPos_;
    std::shared_ptr<engine::Tween> thumbPositionTweener_;
    std::shared_ptr<engine::Tween> trackSizeTweener_;
    // The draws of the initialisation before the track's layout do not align: each would start
    // tweens that the layout's own draw, within the same frame, stops and starts again.
    bool alignsOnDraw_ = false;
};

} // namespace PVA::GUI
